/*
 * Polls a condition for up to 60 seconds and runs Qt's event loop between the checks.
 */
#include "support/uWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(60s);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    // processEvents leaves out deferred deletes, so objects given to deleteLater are destroyed
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

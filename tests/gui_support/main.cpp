#include <gtest/gtest.h>

#include <QApplication>

#include "platform/uCanvas.h"
#include "platform/uTone.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // These warn of what an unseen window cannot do, and of the missing notification area.
  qputenv("QT_LOGGING_RULES", "default.warning=false;qt.core.qobject.connect=false");
  const QApplication application(argc, argv);
  ApplyProgramLook();
  ToneRequest = [](int) {};
  return RUN_ALL_TESTS();
}

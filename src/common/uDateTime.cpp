#include "common/uDateTime.h"

std::string DateToStr(const QDateTime& moment) {
  return moment.toString(u"dd.MM.yyyy").toStdString();
}

std::string TimeToStr(const QDateTime& moment) {
  return moment.toString(u"HH:mm.ss").toStdString();
}

std::string RunHeaderLine() {
  const QDateTime now = QDateTime::currentDateTime();
  return "--- " + DateToStr(now) + ' ' + TimeToStr(now) + " ---\n";
}

// Dates and times as logs and recordings give them, whatever the locale. Any thread.
#pragma once

#include <QDateTime>

#include <string>

// "10.12.2026"
std::string DateToStr(const QDateTime& moment);
// "14:03.27"
std::string TimeToStr(const QDateTime& moment);

// The line with which a recording marks the start of a run: "--- 10.12.2026 14:03.27 ---\n".
std::string RunHeaderLine();

#include "elements/uLineLog.h"

#include "common/uConversions.h"
#include "common/uDateTime.h"
#include "common/uStringScan.h"
#include "common/uThreadedTimer.h"
#include "formula/uBinding.h"

TCell TakeCell(const TBinding& input) {
  if (input.IsNumeric()) return input.GetValueLocked();
  return input.GetStringLocked();
}

std::string CellText(const TCell& cell) {
  const double* const number = std::get_if<double>(&cell);
  return number ? FloatToStrSettings(*number) : OnOneLine(std::get<std::string>(cell));
}

void TLineStamps::RestartStamps() {
  lineNumber_ = 0;
  elapsed_ = 0;
  ResumeStamps();
}

void TLineStamps::PauseStamps() { elapsed_ = GetTickCount64() - startTick_; }

void TLineStamps::ResumeStamps() { startTick_ = GetTickCount64() - elapsed_; }

std::int64_t TLineStamps::SampleTime() const {
  if (!timestamp_) return 0;
  if (timeMode_ == TStampMode::Relative) return GetTickCount64() - startTick_;
  return QDateTime::currentMSecsSinceEpoch();
}

std::string TLineStamps::NextStamps(std::int64_t sampleTime, std::string_view separator) {
  ++lineNumber_;
  std::string stamps;
  if (ordinal_) stamps.append(std::to_string(lineNumber_)).append(separator);
  if (timestamp_) stamps.append(TimeText(sampleTime)).append(separator);
  return stamps;
}

std::string TLineStamps::TimeText(std::int64_t sampleTime) const {
  if (timeMode_ == TStampMode::Relative) {
    const std::int64_t hundredths = (sampleTime + 5) / 10;
    return FormatDecimals(FloatToStrSettings(static_cast<double>(hundredths) / 100), 2, true);
  }
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(sampleTime);
  const std::string date = timeMode_ == TStampMode::DateTime ? DateToStr(moment) + '/' : "";
  return date + TimeToStr(moment);
}

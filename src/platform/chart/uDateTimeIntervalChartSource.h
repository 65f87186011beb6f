// Marks at round local times, for an axis that counts the seconds since 1970. GUI thread only.
#pragma once

#include <QDateTime>

#include <map>

#include "platform/chart/uChartSource.h"

enum class TDateTimeStep { Millisecond, Second, Minute, Hour, Day, Week, Month, Year };

// The fields are dd, mm, yyyy, hh, nn (the minute), ss, s and zzz. Every other character, and
// whatever stands between double quotes, is copied.
QString FormatDateTime(const QString& format, const QDateTime& time);

class TDateTimeIntervalChartSource final : public TCustomChartSource {
 public:
  // Takes the round step that comes nearest to IntervalCount intervals.
  std::vector<TChartMark> ValuesInRange(TChartRange range) const override;

  void SetFormat(TDateTimeStep step, const QString& format) { formats_[step] = format; }

 private:
  std::map<TDateTimeStep, QString> formats_;
};

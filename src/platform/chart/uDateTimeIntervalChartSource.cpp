#include "platform/chart/uDateTimeIntervalChartSource.h"

#include <algorithm>

namespace {

using enum TDateTimeStep;

constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kYear = 365 * kDay;
constexpr int kMonthsPerYear = 12;

// The years 1 to 9999.
constexpr TChartRange kCalendar{-62'135'500'000, 253'402'200'000};

struct TStep {
  TDateTimeStep unit;
  int count;
  qint64 milliseconds;  // a rough figure for months and years
};

TStep NearestStep(double milliseconds) {
  static const struct {
    TDateTimeStep unit;
    qint64 length;
    std::vector<int> counts;
  } kUnits[] = {
      {Millisecond, 1, {1, 2, 5, 10, 20, 50, 100, 200, 500}},
      {Second, kSecond, {1, 2, 5, 10, 15, 30}},
      {Minute, kMinute, {1, 2, 5, 10, 15, 30}},
      {Hour, kHour, {1, 2, 3, 6, 12}},
      {Day, kDay, {1, 2, 3}},
      {Week, 7 * kDay, {1, 2}},
      {Month, kYear / kMonthsPerYear, {1, 2, 4, 6}},
      {Year, kYear, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
  };
  const auto misfit = [milliseconds](const TStep& step) {
    return std::abs(std::log(static_cast<double>(step.milliseconds) / milliseconds));
  };
  TStep best{Millisecond, 1, 1};
  for (const auto& [unit, length, counts] : kUnits) {
    for (const int count : counts) {
      const TStep step{unit, count, count * length};
      if (misfit(step) < misfit(best)) best = step;
    }
  }
  return best;
}

qint64 RoundedDown(qint64 value, qint64 step) { return value - (value % step + step) % step; }

// The last round time that is not after `time`.
QDateTime RoundTime(const QDateTime& time, const TStep& step) {
  if (step.unit < Day) {
    const qint64 local = time.toMSecsSinceEpoch() + time.offsetFromUtc() * kSecond;
    return time.addMSecs(RoundedDown(local, step.milliseconds) - local);
  }
  const QDate date = time.date();
  if (step.unit < Month) {  // Julian day 0 is a Monday
    const qint64 day = RoundedDown(date.toJulianDay(), step.milliseconds / kDay);
    return QDate::fromJulianDay(day).startOfDay();
  }
  const QDate newYear(date.year(), 1, 1);
  if (step.unit == Year) return newYear.addYears(-(date.year() % step.count)).startOfDay();
  return newYear.addMonths((date.month() - 1) / step.count * step.count).startOfDay();
}

QDateTime NextTime(const QDateTime& time, const TStep& step) {
  if (step.unit < Day) return time.addMSecs(step.milliseconds);
  if (step.unit < Month) return time.date().addDays(step.milliseconds / kDay).startOfDay();
  return time.date().addMonths(step.count * (step.unit == Year ? kMonthsPerYear : 1)).startOfDay();
}

double Seconds(const QDateTime& time) {
  return static_cast<double>(time.toMSecsSinceEpoch()) / kSecond;
}

}  // namespace

QString FormatDateTime(const QString& format, const QDateTime& time) {
  const QDate date = time.date();
  const QTime clock = time.time();
  const std::pair<QStringView, int> fields[] = {
      {u"dd", date.day()},    {u"mm", date.month()},   {u"yyyy", date.year()},
      {u"hh", clock.hour()},  {u"nn", clock.minute()}, {u"ss", clock.second()},
      {u"s", clock.second()}, {u"zzz", clock.msec()},
  };
  QString text;
  bool quoted = false;
  for (QStringView rest = format; !rest.empty();) {
    const auto field =
        std::ranges::find_if(fields, [rest](const auto& f) { return rest.startsWith(f.first); });
    qsizetype taken = 1;
    if (rest.front() == '"') {
      quoted = !quoted;
    } else if (quoted || field == std::end(fields)) {
      text += rest.front();
    } else {
      taken = field->first.size();
      text += QString::number(field->second).rightJustified(taken, '0');
    }
    rest = rest.sliced(taken);
  }
  return text;
}

std::vector<TChartMark> TDateTimeIntervalChartSource::ValuesInRange(TChartRange range) const {
  if (!range.IsUsable() || !kCalendar.Contains(range.min) || !kCalendar.Contains(range.max)) {
    return {};
  }
  const TStep step = NearestStep(range.Span() * kSecond / std::min(IntervalCount, kMaxMarks / 2));
  const auto format = formats_.find(step.unit);

  std::vector<TChartMark> marks;
  QDateTime time =
      RoundTime(QDateTime::fromMSecsSinceEpoch(std::llround(range.min * kSecond)), step);
  for (; time.isValid() && Seconds(time) <= range.max && marks.size() < kMaxMarks;
       time = NextTime(time, step)) {
    const QString text = format == formats_.end() ? "" : FormatDateTime(format->second, time);
    marks.push_back({Seconds(time), text.toStdString()});
  }
  return marks;
}

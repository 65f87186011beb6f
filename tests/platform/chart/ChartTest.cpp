/*
 * Checks how chart data becomes pixels, marks and zoomed ranges. The trace tests let a trace ink a
 * series into a mask, paint the mask on a white image and probe single pixels. Other tests compare
 * mask drawing, point search and time marks with known results. The chart tests send mouse and
 * wheel events to a widget and read back the ranges it shows.
 */
#include <QtTest/qtest_widgets.h>
#include <gmock/gmock.h>

#include <QRandomGenerator>

#include "platform/chart/uChart.h"
#include "platform/chart/uDateTimeIntervalChartSource.h"
#include "platform/chart/uPixelMask.h"

namespace {

using testing::ElementsAreArray;

QImage Picture(const TPixelMask& mask, QSize size, QPoint at = {}) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  mask.Paint(picture, at, qRgb(0, 0, 0));
  return picture;
}

// A plot of 101 x 101 pixels over 0..100, with y counted upwards like the values.
struct TPlot {
  explicit TPlot(const std::vector<TChartPoint>& points) {
    for (const TChartPoint point : points) series.points.Add(point);
  }
  QImage Draw() {
    const QSize size(101, 101);
    const QPoint margin(TSeriesTrace::kMargin, TSeriesTrace::kMargin);
    // The ink has a margin around the plot, so painting at -margin puts the plot's own corner at
    // pixel (0, 0).
    return Picture(trace.Ink(series, size, {0, 100}, {0, 100}), size, -margin);
  }
  bool Inked(QPoint at) { return Draw().pixelColor(at.x(), 100 - at.y()) == Qt::black; }

  TLineSeries series;
  TSeriesTrace trace;
};

TEST(SeriesTrace, DrawsWhatBelongsInThePlot) {
  // From far below to far above is a span of 3.4e308, more than a double can hold, yet the line
  // must cross the plot at x = 50. Past a corner, the line y = x + 110 is already at 110 where x =
  // 0, so it misses the plot although its bounding box overlaps it.
  const struct {
    const char* name;
    std::vector<TChartPoint> points;
    std::vector<QPoint> inked;
    std::vector<QPoint> blank;
  } kCases[] = {
      {"line and markers", {{10, 10}, {90, 50}}, {{50, 30}, {10, 12}}, {{50, 32}, {10, 13}}},
      {"NaN leaves a gap",
       {{10, 5}, {30, 5}, {50, NAN}, {70, 5}, {90, 5}},
       {{20, 5}, {80, 5}},
       {{40, 5}, {60, 5}}},
      {"so does infinity", {{10, 5}, {50, INFINITY}, {90, 5}}, {{10, 5}}, {{10, 50}, {50, 5}}},
      {"both ends outside", {{-1e6, 40}, {1e6, 40}}, {{0, 40}, {100, 40}}, {{50, 41}}},
      {"far above", {{20, 50}, {80, 1e308}}, {{20, 100}}, {{21, 100}, {80, 100}}},
      {"far off in both", {{0, 0}, {1e308, 5e307}}, {{100, 50}, {50, 25}}, {{50, 50}}},
      {"from far below to far above",
       {{0, -1.7e308}, {100, 1.7e308}},
       {{50, 0}, {50, 100}},
       {{0, 0}, {100, 100}}},
      {"past a corner", {{-60, 50}, {50, 160}}, {}, {{0, 100}, {0, 50}, {50, 100}}},
      {"x goes back", {{500, 20}, {600, 20}, {50, 20}, {50, 80}}, {{90, 20}, {50, 60}}, {{40, 20}}},
      {"x is NaN", {{NAN, 1}, {20, 20}, {40, 20}, {NAN, 1}}, {{30, 20}}, {{10, 20}}},
  };
  for (const auto& c : kCases) {
    TPlot plot(c.points);
    for (const QPoint at : c.inked) EXPECT_TRUE(plot.Inked(at)) << c.name << ' ' << at.x();
    for (const QPoint at : c.blank) EXPECT_FALSE(plot.Inked(at)) << c.name << ' ' << at.x();
  }
}

TEST(SeriesTrace, KeepsASpikeOfOneSample) {
  std::vector<TChartPoint> points;
  // A thousand samples share each pixel column, and the spike at x = 50.001 is just one of them.
  for (int i = 0; i < 100'000; ++i) points.push_back({i / 1000.0, i == 50'001 ? 90.0 : 10.0});
  TPlot plot(points);
  EXPECT_TRUE(plot.Inked({50, 50}) && plot.Inked({50, 90}));
  EXPECT_FALSE(plot.Inked({49, 50}) || plot.Inked({51, 50}));
}

TEST(SeriesTrace, WidensTheLineOrLeavesItOut) {
  TPlot plot({{10, 50}, {90, 50}});
  for (const int width : {2, 7, 50}) {
    plot.series.lineWidth = width;
    int inked = 0;
    for (int y = 0; y <= 100; ++y) inked += plot.Inked({50, y});
    EXPECT_EQ(inked, width);
  }
  // The markers keep their reach of 2 pixels although lineWidth is still 50.
  plot.series.lineVisible = false;
  EXPECT_TRUE(plot.Inked({10, 52}));
  EXPECT_FALSE(plot.Inked({50, 50}) || plot.Inked({10, 53}));
}

TEST(SeriesTrace, LooksAlikeWhetherDrawnAtOnceOrAsThePointsComeAndGo) {
  QRandomGenerator random(1);
  TPlot growing({});
  for (int i = 1; i <= 150; ++i) {
    // x runs from -70 to 166 and jumps back after 60 points, so the line leaves the plot, returns
    // and breaks the ascending order, with a gap at every 17th point.
    growing.series.points.Add({i % 60 * 4.0 - 70, i % 17 == 0 ? NAN : random.bounded(200.0) - 50});
    if (i % 70 == 0) growing.series.points.DeleteOldest(30);
    const auto points = growing.series.points.All();
    // The growing plot draws with the same trace each time, while the other starts from nothing
    // with the same points.
    ASSERT_EQ(growing.Draw(), TPlot({points.begin(), points.end()}).Draw()) << i;
  }
}

TEST(PixelMask, SkippingFilledAreasLosesNoPixelOfAScribble) {
  const QSize size(70, 128);
  QRandomGenerator random(1);
  TPixelMask scribble(size);
  TPixelMask oneByOne(size);
  for (int i = 0; i < 2000; ++i) {
    const QPoint from(random.bounded(size.width()), random.bounded(size.height()));
    const QPoint to(random.bounded(size.width()), random.bounded(size.height()));
    scribble.Line(from, to);
    // A line alone in an empty mask meets no filled area to skip, and discs of size 1 add just its
    // own pixels.
    TPixelMask single(size);
    single.Line(from, to);
    oneByOne.AddDiscs(single, 1);
  }
  EXPECT_EQ(Picture(scribble, size), Picture(oneByOne, size));
}

TEST(ListChartSource, SearchesOnlyWhileXAscends) {
  TListChartSource points;
  for (const double x : {9, 0, 1, 2, 3, 4, 5, 6}) points.Add({x, 0});
  // The 9 in front breaks the order, so all 8 points come back. Without it 2, 3 and 4 remain: the
  // one inside the range and a neighbour on each side.
  EXPECT_EQ(points.Covering({2.5, 3.5}).size(), 8u);
  points.DeleteOldest(1);
  EXPECT_EQ(points.Covering({2.5, 3.5}).size(), 3u);
}

TEST(DateTimeMarks, StandAtRoundLocalTimes) {
  using enum TDateTimeStep;
  TDateTimeIntervalChartSource source;
  source.SetFormat(Millisecond, R"(s"."zzz)");
  source.SetFormat(Second, R"(nn"."ss)");
  source.SetFormat(Hour, R"(dd"." hh":"00)");
  source.SetFormat(Week, R"("dd "dd.mm.)");
  source.SetFormat(Month, "mm.yyyy");
  source.SetFormat(Year, "yyyy");
  const double start = QDateTime({2024, 1, 31}, {22, 59, 3}).toSecsSinceEpoch();
  constexpr double kDay = 86'400;
  // The first mark may lie before the start: 20 seconds from 22:59:03 give steps of 5 that begin
  // at 59.00. Weeks are marked on Mondays, hence 29.01. for a start on the 31st.
  const std::pair<double, std::vector<std::string>> kCases[] = {
      {0.45, {"3.000", "3.100", "3.200", "3.300", "3.400"}},
      {20, {"59.00", "59.05", "59.10", "59.15", "59.20"}},
      {kDay, {"31. 18:00", "01. 00:00", "01. 06:00", "01. 12:00", "01. 18:00"}},
      {30 * kDay, {"dd 29.01.", "dd 05.02.", "dd 12.02.", "dd 19.02.", "dd 26.02."}},
      {300 * kDay, {"01.2024", "03.2024", "05.2024", "07.2024", "09.2024", "11.2024"}},
      {8000 * kDay, {"2020", "2025", "2030", "2035", "2040", "2045"}},
      {1e300, {}},
  };
  for (const auto& [span, labels] : kCases) {
    std::vector<std::string> texts;
    for (const TChartMark& mark : source.ValuesInRange({start, start + span})) {
      texts.push_back(mark.text);
    }
    EXPECT_THAT(texts, ElementsAreArray(labels));
  }
}

class ChartTools : public testing::Test {
 protected:
  ChartTools() {
    // At this size one pixel of the plot equals one unit of either axis.
    chart_.resize(109, 109);
    for (const int axis : {0, 1}) chart_.EditAxis(axis).range = {0, 100};
  }

  // Points are values of the chart as it is without a zoom.
  QPoint Pixel(QPoint value) const {
    return chart_.PlotRect().bottomLeft() + QPoint(value.x(), -value.y());
  }
  void Drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(&chart_, button, keys, Pixel(from));
    QTest::mouseRelease(&chart_, button, keys, Pixel(to));
  }
  void Wheel(int steps, QPoint at, Qt::KeyboardModifiers keys) {
    QWheelEvent event(Pixel(at), {}, {}, {0, 120 * steps}, {}, keys, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&chart_, &event);
  }
  std::string Shown() const {
    const TChartRange x = chart_.ShownRange(0);
    const TChartRange y = chart_.ShownRange(1);
    return QString("%1..%2 %3..%4").arg(x.min).arg(x.max).arg(y.min).arg(y.max).toStdString();
  }

  TChart chart_{nullptr, 1, 1};
};

TEST_F(ChartTools, ARectangleZoomsInAndOnlyAClickZoomsOut) {
  Drag(Qt::LeftButton, {20, 90}, {70, 40});
  EXPECT_EQ(Shown(), "20..70 40..90");
  // Pixels 50 to 100 now span the upper half of 20..70, which is 45..70, and pixels 0 to 50 the
  // lower half of 40..90, which is 40..65.
  Drag(Qt::LeftButton, {100, 0}, {50, 50});
  EXPECT_EQ(Shown(), "45..70 40..65");
  // A rectangle without height does not zoom in, nor does it count as a click.
  Drag(Qt::LeftButton, {10, 50}, {90, 50});
  Drag(Qt::RightButton, {10, 50}, {10, 50});
  EXPECT_EQ(Shown(), "45..70 40..65");
  // A move of one pixel is still a click.
  Drag(Qt::LeftButton, {10, 50}, {11, 50});
  EXPECT_FALSE(chart_.IsZoomed());
}

TEST_F(ChartTools, TheRightButtonPans) {
  // The content follows the pointer 10 to the left and 20 up, so x gains 10 and y loses 20. With
  // Ctrl only x moves.
  Drag(Qt::RightButton, {50, 50}, {40, 70});
  EXPECT_EQ(Shown(), "10..110 -20..80");
  Drag(Qt::RightButton, {50, 50}, {40, 70}, Qt::ControlModifier);
  EXPECT_EQ(Shown(), "20..120 -20..80");
}

TEST_F(ChartTools, TheWheelZoomsAroundThePointerWhileCtrlIsHeld) {
  Wheel(1, {20, 40}, {});
  EXPECT_FALSE(chart_.IsZoomed());
  Wheel(1, {20, 40}, Qt::ControlModifier);
  // A step keeps three quarters of the range and the value under the pointer in place: 20 - 20 *
  // 0.75 = 5 and 20 + 80 * 0.75 = 80.
  EXPECT_EQ(Shown(), "5..80 10..85");
  Wheel(-1, {20, 40}, Qt::ControlModifier);
  EXPECT_FALSE(chart_.IsZoomed());
  // 0.75 to the power of 3000 is below the smallest double, so the zoom has to stop before the
  // range collapses.
  for (int i = 0; i < 3000; ++i) Wheel(1, {20, 40}, Qt::ControlModifier);
  EXPECT_TRUE(chart_.ShownRange(0).IsUsable());
}

}  // namespace

/*
 * Tests the time chart and the XY chart from their saved keys and value ranges up to the points
 * they draw. Values arrive as frames: the XY chart adds a point for each x, while the time chart
 * samples its sources as long as the terminal is connected. Both collect points aside until
 * Update, or a refresh of the elements, moves them into the curves, so the tests trigger that
 * before they look. Commands on the control channel take the same way through another thread and
 * the event loop, and must keep their place among the values.
 */
#include <thread>

#include "elements/charts/uKMTimeChart.h"
#include "elements/charts/uKMXYChart.h"
#include "gui_support/uAppTest.h"

// Stands outside the unnamed namespace because GoogleTest finds it through the namespace of its
// argument.
void PrintTo(const TChartRange& range, std::ostream* out) {
  *out << range.min << ".." << range.max;
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TPoints = std::vector<TChartPoint>;

class Charts : public TAppTest {
 protected:
  static std::string Keys(const TKMChart& chart) {
    // Trimming drops the last line break, which would otherwise give an empty key at the end.
    QStringList keys = QString::fromStdString(Saved(chart)).trimmed().split('\n');
    for (QString& line : keys) line = line.section(' ', 0, 0);
    return keys.join(' ').toStdString();
  }
  // Returns a copy, so a list taken earlier can be compared after the chart has changed.
  static TPoints Points(const TKMChart& chart, int curve = 1) {
    const auto points = chart.Chart().Series(curve).points.All();
    return {points.begin(), points.end()};
  }
  // Axis 0 is the X axis; the Y axes count from 1.
  static std::vector<std::string> Labels(const TKMChart& chart, int axis, TChartRange range) {
    std::vector<std::string> labels;
    for (const TChartMark& mark : chart.Chart().Axis(axis).marks->ValuesInRange(range)) {
      labels.push_back(mark.text);
    }
    return labels;
  }
  static TChartRange Window(const TKMChart& chart) { return chart.Chart().Axis(0).range; }

  // Takes the frames in another thread, and lets the commands among them run.
  static void Command(const std::vector<std::string>& frames) {
    // Joined at once, so the frames outlive the thread and all have been taken before the events
    // run. The commands therefore run later than the last frame, which is what the tests on their
    // order rely on.
    std::jthread([&] {
      for (const std::string& frame : frames) Terminal().Receive(frame, nullptr, true);
    }).join();
    bool ran = false;
    // The timer keeps the event loop turning for 30 ms, in which the commands get their turn; the
    // refresh after it brings the points up to date.
    QTimer::singleShot(30, [&] { ran = true; });
    ASSERT_TRUE(WaitUntil([&] { return ran; }));
    AllElements().RefreshDirtyElements();
  }
  static bool ReceiveLossLit() {
    // The label changes when the flags are shown, so it would be out of date without this call.
    ShowLossFlags();
    return Find("LabelNotifyRecvLoss").isEnabled();
  }
};

TEST_F(Charts, WriteTheKeysInUseInOrder) {
  const auto axis = [](const char* number) {
    return QString(
               " axis%1Titel axis%1ShowLabel axis%1Left axis%1YMin axis%1YMax axis%1YSpacing"
               " axis%1Decimal axis%1FixDecimal axis%1color axis%1ScaleFont axis%1TitelFont")
        .arg(number)
        .toStdString();
  };
  // Sources, colours and strengths are written for the curves in use, and the axis block for the
  // axes in use. The axis of each curve comes last, after the axes it refers to.
  EXPECT_EQ(Keys(Add<TKMTimeChart>("curveQty 2\naxisQty 2")),
            "KMTIMECHART disabled denom curveQty source1 source2 curve1Color curve2Color "
            "curve1Strength curve2Strength unit position size showName showUnit dutycycle "
            "useTimeDate controlSource font bckGndColor curveBackColor frameColor framewidth "
            "xAxisTitle showXAchsLabel scaleTMin scaleTMax spacingX axisXDecimal axisXFixDecimal "
            "xAxisColor xAxisLabelFont xAxisTitleFont axisQty" +
                axis("1") + axis("2") + " curve1axis curve2axis");
  EXPECT_EQ(Keys(Add<TKMXYChart>()),
            "KMXYCHART disabled denom sourceX curveQty sourceY1 curve1Color curve1Strength unit "
            "position size showName showUnit controlSource font bckGndColor curveBackColor "
            "frameColor framewidth xAxisTitle showXAchsLabel scaleXMin scaleXMax spacingX "
            "axisXDecimal axisXFixDecimal lineVisible xAxisColor xAxisLabelFont xAxisTitleFont "
            "axisQty" +
                axis("1") + " curve1axis");
}

TEST_F(Charts, KeepTheirRangesUsable) {
  // A bound that passes the other one moves it along and keeps the span of 10: a minimum of 15
  // gives 15 to 25, and a maximum of -5 after that gives -15 to -5. A bound of 1e308 is refused
  // here without spoiling the next key, hence 0 to 50. From -1e308 to 1e308 the span itself would
  // overflow a double. 1e19 is beyond a 64-bit signed integer and must still work.
  const std::pair<const char*, TChartRange> kCases[] = {
      {"axis1YMin 15", {15, 25}},
      {"axis1YMin 15\naxis1YMax -5", {-15, -5}},
      {"axis1YMin 1e308", {0, 10}},
      {"axis1YMax -1e308", {0, 10}},
      {"axis1YMin -1e308\naxis1YMax 1e308", {-1e308, 10}},
      {"axis1YMin 1e308\naxis1YMax 50", {0, 50}},
      {"axis1YMin 1e19\naxis1YMax 2e19", {1e19, 2e19}},
  };
  for (const auto& [keys, range] : kCases) {
    EXPECT_EQ(Add<TKMXYChart>(keys).Chart().ShownRange(1), range) << keys;
  }
}

TEST_F(Charts, BindCurvesOnlyToAxesInUse) {
  // Curve 3 asks for axis 5 of three and gets axis 1. The bindings hold for curves 2 and 3 as
  // well, although one curve is in use.
  auto& chart = Add<TKMXYChart>("axisQty 3\ncurve1axis 3\ncurve2axis 2\ncurve3axis 5");
  EXPECT_EQ(chart.GetCurveAxis(1), 3);
  EXPECT_EQ(chart.GetCurveAxis(3), 1);
  // Taking away axis 3 moves curve 1 to axis 1 for good: more axes later do not bring the old
  // binding back, while curve 2 keeps axis 2.
  chart.SetAxisQty(2);
  chart.SetAxisQty(6);
  EXPECT_EQ(chart.GetCurveAxis(1), 1);
  EXPECT_EQ(chart.GetCurveAxis(2), 2);
}

TEST_F(Charts, AlignAndLabelTheirMarks) {
  const char* const keys =
      "axis1YMin 1\naxis1YMax 11\naxis1YSpacing 2\naxis1Decimal 1\naxis1FixDecimal true";
  const auto& timeChart = Add<TKMTimeChart>(keys);
  // A spacing of 2 divides the span of 10 into steps of 5. The time chart counts them from the
  // minimum, 1, 6 and 11, the XY chart from zero, 0, 5 and 10.
  EXPECT_THAT(Labels(timeChart, 1, {1, 11}), ElementsAre("1.0", "6.0", "11.0"));
  // Steps of 0.125 need three decimals, so the labels get more than the one that was set; the next
  // mark, 1.25, is past the end.
  EXPECT_THAT(Labels(timeChart, 1, {1, 1.2}), ElementsAre("1.000", "1.125"));
  EXPECT_THAT(Labels(Add<TKMXYChart>(keys), 1, {1, 11}), ElementsAre("0.0", "5.0", "10.0"));
}

TEST_F(Charts, MakeRoomForTheCaption) {
  const auto& chart = Add<TKMXYChart>("denom \"U\"\nunit \"mV\"\nshowName true\nshowUnit true");
  // The caption takes the border of 6, its own height and a gap of 5. Without it the chart keeps 6
  // on each side: 300 - 12 = 288 by 200 - 12 = 188.
  const int top = 6 + Find<TLabel>({}, chart).height() + 5;
  EXPECT_THAT(Captions(chart), ElementsAre("U in mV"));
  EXPECT_EQ(chart.Chart().geometry(), QRect(6, top, 288, 200 - top - 7));
  EXPECT_EQ(Add<TKMXYChart>().Chart().geometry(), QRect(6, 6, 288, 188));
}

TEST_F(Charts, TellWhetherTheSourcesInUseCompiled) {
  using enum TCompileState;
  // Sources beyond the curves in use do not count, so the broken source2 of a chart with one curve
  // leaves it idle. One that compiles is enough beside an empty one, and one that fails spoils the
  // whole. The XY chart may have an x without a y, but not a y without an x.
  const std::pair<const TKMChart*, TCompileState> kCases[] = {
      {&Add<TKMTimeChart>("source2 \"(\""), Idle},
      {&Add<TKMTimeChart>("curveQty 2\nsource2 \"#1\""), Compiled},
      {&Add<TKMTimeChart>("curveQty 2\nsource1 \"#1\"\nsource2 \"(\""), Failed},
      {&Add<TKMXYChart>(), Idle},
      {&Add<TKMXYChart>("sourceX \"#1\""), Compiled},
      {&Add<TKMXYChart>("sourceY1 \"#1\""), Failed},
  };
  AllElements().CompileAndInit();
  for (const auto& [chart, state] : kCases)
    EXPECT_EQ(chart->CompileState(), state) << Saved(*chart);
}

class XYChart : public Charts {
 protected:
  // The chart below is a member with an initializer, so it already exists when the constructor
  // body connects.
  XYChart() { Connect(); }

  TKMXYChart& chart_ =
      Add<TKMXYChart>("sourceX \"#1\"\ncurveQty 2\nsourceY1 \"#2*2\"\ncontrolSource \"#7\"");
};

TEST_F(XYChart, AddsAPointForEachXUntilTheValueReset) {
  // The points come with #1 and take the value #2 has at that moment: 2*2 = 4 for both x=5 and
  // x=3. The later #2F9 adds none. The second curve has no source, so its y is 0.
  Receive("#2F1;#2F2;#1F5;#1F3;#2F9;");
  EXPECT_EQ(Points(chart_), (TPoints{{5, 4}, {3, 4}}));
  EXPECT_EQ(Points(chart_, 2), (TPoints{{5, 0}, {3, 0}}));
  const QRect plot = chart_.Chart().PlotRect().translated(chart_.Chart().pos());
  // On an axis from 0 to 10 the line at y=4 runs two fifths of the height above the bottom.
  EXPECT_EQ(Pixel(chart_, plot.left() + plot.width() / 4, plot.bottom() - plot.height() * 2 / 5),
            chart_.GetCurveColor(1));

  AllElements().ResetValues();
  // Brings no new x, so any point found now would be one that outlived the reset.
  Receive("");
  EXPECT_THAT(Points(chart_), IsEmpty());
}

TEST_F(XYChart, NeverGrowsWithoutBounds) {
  for (int i = 1; i <= 100'500; ++i) {
    chart_.SetValue(i);
    // Hands the values over in batches of 500, so that few are waiting at a time.
    if (i % 500 == 0) chart_.Update();
  }
  // At about 100,000 points the oldest 5000 go in one step: 100,500 - 5000 = 95,500, and the first
  // left is 5001. Dropping old points is not a loss of received data, but too many waiting
  // commands are, as the next step shows.
  EXPECT_EQ(Points(chart_).size(), 95'500u);
  EXPECT_EQ(Points(chart_).front().x, 5001);
  EXPECT_FALSE(ReceiveLossLit());

  Command(std::vector<std::string>(5000, "#7Syspacing;"));
  EXPECT_TRUE(ReceiveLossLit());
}

TEST_F(XYChart, RunsCommandsInOrderEachWithItsNumber) {
  // All frames are in before the first command runs, so each must carry its own number and not the
  // last one, -1. In turn they give x 0 to 100, then 150 to 250, y from -4, then to 3.9. The
  // spacing 3.9 is cut to 3 and -1 is raised to 1. Case and further letters do not matter, but "
  // xmin" with its space is ignored.
  Command({"#7F100;", "#7SXMax;", "#7F150;", "#7Sxminimum;", "#7F-4;", "#7SYMIN;", "#7F3,9;",
           "#7Symax;", "#7Sxspacing;", "#7F-1;", "#7Syspacing;", "#7S xmin;"});
  // Neither number may be taken: 1e308 is no usable minimum, and 4294967298 is 2^32 + 2, which
  // would turn into a spacing of 2 if it were cut to 32 bits.
  Command({"#7F1e308;", "#7Sxmin;", "#7F4294967298;", "#7Sxspacing;"});
  EXPECT_EQ(Window(chart_), (TChartRange{150, 250}));
  EXPECT_EQ(chart_.Chart().ShownRange(1), (TChartRange{-4, 3.9}));
  EXPECT_EQ(chart_.GetAxisSpacing(0), 3);
  EXPECT_EQ(chart_.GetAxisSpacing(1), 1);
}

TEST_F(XYChart, ClearsExactlyThePointsThatCameBeforeTheCommand) {
  for (const char* command : {"#7SClear;", "#7SRESET now;"}) {
    // One point is in the curve already and the next is still waiting when the command comes; both
    // must go, while the 3 that follows it stays.
    Receive("#1F1;");
    Command({"#1F2;", command, "#1F3;"});
    EXPECT_EQ(Points(chart_), (TPoints{{3, 0}})) << command;
  }
}

class TimeChart : public Charts {
 protected:
  // Refreshes until the newest point is later than `time`.
  bool RunPast(double time) {
    return WaitUntil([&] {
      // Samples reach the curve through Update, so waiting without it would see no new points.
      chart_.Update();
      return !Points(chart_).empty() && Points(chart_).back().x > time;
    });
  }

  // Each test connects for itself, since sampling starts with the connection.
  TKMTimeChart& chart_ = Add<TKMTimeChart>(
      "curveQty 2\nsource1 \"#1\"\nsource2 \"#1+1\"\ndutycycle 0\ncontrolSource \"#7\"");
};

TEST_F(TimeChart, SamplesOnlyWhileConnectedAndGoesOnWhereItStopped) {
  Connect();
  Receive("#1F4;");
  ASSERT_TRUE(WaitUntil([&] { return RunPast(0) && Points(chart_).back().y == 4; }));
  // Both curves are sampled at the same time, so the values 4 and 4+1 share one x.
  EXPECT_EQ(Points(chart_, 2).back(), (TChartPoint{Points(chart_).back().x, 5}));

  Terminal().Disconnect();
  // Takes over the samples still waiting, so that whatever is added afterwards must have come
  // while disconnected.
  chart_.Update();
  const TPoints before = Points(chart_);
  Command({"#1F6;"});
  EXPECT_EQ(Points(chart_), before);

  Connect();
  ASSERT_TRUE(RunPast(before.back().x));
  // The time runs on across the break; starting at zero again would break the order.
  EXPECT_TRUE(std::ranges::is_sorted(Points(chart_), {}, &TChartPoint::x));
}

TEST_F(TimeChart, MovesItsWindowByWholeSpansUnlessZoomed) {
  // A power of two, so its multiples are exact in a double and the remainder below can be compared
  // with 0.
  constexpr double kSpan = 0.125;
  chart_.SetAxisMax(0, kSpan);
  auto& plot = Find<TChart>({}, chart_);
  // Dragging a rectangle zooms in, and the window must then stay where it is while the time runs
  // past three spans.
  QTest::mousePress(&plot, Qt::LeftButton, {}, {100, 50});
  QTest::mouseRelease(&plot, Qt::LeftButton, {}, {150, 100});
  Connect();
  for (int spans = 1; spans <= 3; ++spans) {
    // The second call waits for one more point, so the chart has had an update after the span was
    // passed.
    ASSERT_TRUE(RunPast(spans * kSpan) && RunPast(Points(chart_).back().x));
  }
  EXPECT_EQ(Window(chart_), (TChartRange{0, kSpan}));

  // A click without dragging ends the zoom, and the next point moves the window to the span it
  // lies in.
  QTest::mouseClick(&plot, Qt::LeftButton);
  ASSERT_TRUE(RunPast(Points(chart_).back().x));
  EXPECT_GE(Window(chart_).min, 3 * kSpan);
  EXPECT_EQ(std::fmod(Window(chart_).min, kSpan), 0);
  EXPECT_EQ(Window(chart_).Span(), kSpan);
}

TEST_F(TimeChart, ClearKeepsTheTimeAndAResetRestartsIt) {
  Connect();
  ASSERT_TRUE(RunPast(0.05));
  const double cleared = Points(chart_).back().x;
  Command({"#7Sclear;"});
  ASSERT_TRUE(RunPast(0));
  // After a clear the first new point is no earlier than the last old one.
  EXPECT_GE(Points(chart_).front().x, cleared);

  std::int64_t resetAt = GetTickCount64();
  const auto startsAnew = [&] {
    // Time that started anew cannot be longer than the time since the reset. The start is taken
    // before the command, which makes this an upper limit, and it is captured by reference, so the
    // second reset below can renew it.
    return RunPast(0) && Points(chart_).front().x <= (GetTickCount64() - resetAt) / 1000.0;
  };
  Command({"#7Sreset;"});
  EXPECT_TRUE(startsAnew());

  {
    // The sampler comes to wait for the lock, with a tick of the old time.
    const auto lock = Terminal().LockChannels();
    // Gives the sampler time to reach the lock before the reset. Once the block ends it goes on,
    // and a point with its old tick would lie beyond the limit that startsAnew checks.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    resetAt = GetTickCount64();
    AllElements().ResetValues();
    EXPECT_THAT(Points(chart_), IsEmpty());
  }
  EXPECT_TRUE(startsAnew());
}

TEST_F(TimeChart, CanShowTheTimeOfDay) {
  chart_.SetUseTimeDate(true);
  const double before = QDateTime::currentSecsSinceEpoch();
  Connect();
  ASSERT_TRUE(RunPast(before));
  // The window starts at the present time and not at zero, with the usual span of 20 seconds.
  // Seconds since 1970 leave a double less precision for fractions, hence the tolerance.
  EXPECT_GE(Window(chart_).min, before);
  EXPECT_NEAR(Window(chart_).Span(), 20, 1e-3);
  // The labels show minutes and seconds, at full steps of five seconds.
  EXPECT_THAT(Labels(chart_, 0, Window(chart_)),
              testing::Each(testing::MatchesRegex("[0-5][0-9]\\.[0-5][05]")));
}

}  // namespace

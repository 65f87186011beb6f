// Measures the real program, and in the same run the floors that it is compared with.
// The panel has 100 numeric displays of the form "#100*2+1" and an in/out element, on a TCP server.
#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

#include "platform/chart/uChart.h"
#include "platform/uFiles.h"
#include "uLoopback.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Display i reads channel 100 + i, so the flood has to stay within channels 100 to 199 to feed
// every display.
constexpr int kDisplays = 100;
constexpr int kFirstChannel = 100;
constexpr int kFrames = 2'000'000;
// An odd count, so the median is a measured value: (7 - 1) * 50 / 100 picks index 3 of the sorted
// 0 to 6.
constexpr int kRounds = 7;
constexpr int kEchoes = 300;
constexpr auto kIdleTime = 10s;
constexpr double kProgressDialogMilliseconds = 200;
constexpr std::string_view kEchoRequest = "#900F1;";  // comes back on another channel

// Wall time on a steady clock, so time spent blocked in a socket call or a sleep counts too.
double Milliseconds(auto action) {
  const Clock::time_point start = Clock::now();
  action();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value that `percent` in 100 of the measurements stay within.
double Percentile(int percent, int count, auto measure) {
  // `measure` runs `count` times in sequence, and `count` must be at least 1. For 95 in 100 of 300
  // values the index is 299 * 95 / 100 = 284.
  std::vector<double> values(count);
  std::ranges::generate(values, measure);
  std::ranges::sort(values);
  return values[(count - 1) * percent / 100];
}

double Median(auto measure) { return Percentile(50, kRounds, measure); }

// Ties a process to a scope: it is started without waiting for it to be ready, and the destructor
// asks it to terminate and waits for its end, so that it does not disturb the next measurement.
class TChild {
 public:
  TChild(const QString& program, const QStringList& arguments) {
    process_.start(program, arguments);
  }
  ~TChild() {
    process_.terminate();
    process_.waitForFinished();
  }

  // Returns at the first output. The bare window prints and flushes one line after its first
  // paint, which makes this its sign of readiness.
  void AwaitOutput() { process_.waitForReadyRead(); }

  double ResidentMiB() const {
    QFile statm(QString("/proc/%1/statm").arg(process_.processId()));
    statm.open(QIODevice::ReadOnly);
    // The second field counts resident pages: 25,600 pages of 4,096 bytes are 100 MiB.
    return statm.readAll().split(' ').value(1).toDouble() * ::getpagesize() / (1 << 20);
  }

  // Processor time of all threads of the process since its start, so a caller needs the difference
  // of two readings.
  double CpuMilliseconds() const {
    clockid_t clock{};
    timespec used{};
    ::clock_getcpuclockid(static_cast<pid_t>(process_.processId()), &clock);
    ::clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
  }

 private:
  QProcess process_;
};

// A copy of the program beside its project, so that no settings file of the user's has a say.
class TPanel {
 public:
  TPanel() {
    QString project = QString("KMTCPSERVER\nip \"127.0.0.1\"\nport \"%1\"\nKMSHEET\n").arg(port_);
    // Display 37 reads channel 137 and sits at x=665, y=114, the same grid as the labels of the
    // bare window.
    for (int i = 0; i < kDisplays; ++i) {
      project += QString("KMNUMERICDISP\nsource \"#%1*2+1\"\nposition x=%2 y=%3\nsize x=90 y=36\n")
                     .arg(kFirstChannel + i)
                     .arg(i % 10 * 95)
                     .arg(i / 10 * 38);
    }
    project += "KMINOUT\ninSource \"#900\"\noutSource \"#901\"\nhideInRun true\n";
    if (!QFile::copy(KELMORA_PROGRAM, directory_.filePath("kelmora")) ||
        !TFileReplacer(directory_.filePath("panel.mora").toStdString())
             .Commit(project.toStdString())) {
      throw std::runtime_error("cannot write the panel");
    }
  }

  // The project name has to come first, as "-connect" has no effect without it. The process is
  // still starting when this returns, so Connect() has to retry.
  TChild Start() const {
    return {directory_.filePath("kelmora"), {directory_.filePath("panel.mora"), "-connect"}};
  }
  TFileDescriptor Connect() const { return ConnectTo(port_); }

 private:
  const QTemporaryDir directory_;
  // The temporary listener closes once its port number is known, which leaves the port for the
  // program to bind.
  const int port_ = PortOf(Listen());
};

// Frame 1234 is "#134F237.4;": channel 100 + 34, value 1234 % 997 = 237, then 4. TCP keeps the
// order, so the answer to the request at the end shows that all frames before it have been read.
std::string Flood() {
  std::string frames;
  for (int i = 0; i < kFrames; ++i) {
    frames += '#' + std::to_string(kFirstChannel + i % kDisplays) + 'F' + std::to_string(i % 997) +
              '.' + std::to_string(i % 10) + ';';
  }
  return frames.append(kEchoRequest);
}

// The least that anyone must do with the frames: read them, parse them and store the numbers.
void BareLoop(const TFileDescriptor& peer) {
  // Volatile, so that the compiler cannot drop stores that nobody reads. The index is not checked:
  // the senders here use only channels 100 to 199 and 900.
  static volatile double channels[1000];
  std::vector<char> buffer(1 << 16);
  char* end = buffer.data();
  while (true) {
    const ssize_t count = ::read(peer.Get(), end, buffer.data() + buffer.size() - end);
    if (count <= 0) return;
    end += count;
    char* frame = buffer.data();
    for (char* last; (last = static_cast<char*>(std::memchr(frame, ';', end - frame)));
         frame = last + 1) {
      int channel = 0;
      double value = 0;
      // The inner call starts behind the '#' and stops at the 'F', and the outer one starts behind
      // that: "#134F237.4;" gives 134 and 237.4.
      std::from_chars(std::from_chars(frame + 1, last, channel).ptr + 1, last, value);
      channels[channel] = value;
      // A lone ';' is enough of an answer, since AwaitFrame looks for nothing else.
      if (channels[channel] == 1 && channel == 900) WriteAll(peer, ";");
    }
    // Moves a frame that was cut off by the end of the read to the front, where the next read
    // completes it.
    end = std::copy(frame, end, buffer.data());
  }
}

// WriteAll blocks while the socket buffers are full, so a slow reader lengthens the time even
// before the answer is due.
double RoundTrip(const TFileDescriptor& socket, std::string_view frames) {
  return Milliseconds([&] {
    WriteAll(socket, frames);
    AwaitFrame(socket);
  });
}

// The empty string padded to 36 characters takes the place of the floor and ratio columns in the
// other overload, so the limits line up.
void Report(const char* what, double value, const char* unit, double limit) {
  std::printf("%-34s %8.2f %-4s %36s at most %g %s\n", what, value, unit, "", limit, unit);
}

void Report(const char* what, double value, const char* unit, double floor, double limit) {
  std::printf("%-34s %8.2f %-4s floor %7.2f %-4s ratio %5.2f %5s at most %g times\n", what, value,
              unit, floor, unit, value / floor, "", limit);
}

void MeasureStart(const TPanel& panel) {
  const auto timeToReady = [](auto start, auto await) {
    const Clock::time_point begin = Clock::now();
    TChild child = start();
    await(child);
    // The time is taken before `child` is destroyed, so shutting the process down is not part of
    // it.
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  };
  const double bare = Median([&] {
    return timeToReady([] { return TChild(BARE_WINDOW_PROGRAM, {}); },
                       [](TChild& c) { c.AwaitOutput(); });
  });
  const double ours = Median([&] {
    // Ready means that the port accepts a connection. ConnectTo tries about once a millisecond,
    // which bounds the precision.
    return timeToReady([&] { return panel.Start(); }, [&](TChild&) { panel.Connect(); });
  });
  Report("start to connected, less 200 ms", ours - kProgressDialogMilliseconds, "ms", bare, 4);
}

void MeasureRunning(const TPanel& panel) {
  const std::string flood = Flood();
  const TFileDescriptor listener = Listen();
  // Declared after `listener`, which it uses, and before `bareSocket`. The socket is thus closed
  // first, which ends BareLoop's read and lets the thread be joined.
  const std::jthread bareLoop([&] { BareLoop(Accept(listener)); });
  const TFileDescriptor bareSocket = ConnectTo(PortOf(listener));
  const double bareTime = Median([&] { return RoundTrip(bareSocket, flood); });

  const TChild program = panel.Start();
  const TFileDescriptor socket = panel.Connect();
  Report("2,000,000 frames", Median([&] { return RoundTrip(socket, flood); }), "ms", bareTime, 8);

  int echo = 0;
  const double latency = Percentile(95, kEchoes, [&] {
    // The pauses are 3.7, 7.4, 1.1 ms and so on: 100 different phases, each met three times in 300
    // echoes. The pause itself is not timed.
    std::this_thread::sleep_for(++echo * 3700us % 10ms);  // meets the transmit cycle in every phase
    return RoundTrip(socket, kEchoRequest);
  });
  Report("in/out round trip, 95 in 100", latency, "ms", 12);

  const double cpuBefore = program.CpuMilliseconds();
  const double idle = Milliseconds([] { std::this_thread::sleep_for(kIdleTime); });
  // Divides by the time that really passed, not by kIdleTime: 50 ms of processor time in 10,000 ms
  // are 0.5 %.
  Report("connected and idle, of a core", 100 * (program.CpuMilliseconds() - cpuBefore) / idle, "%",
         1);

  TChild bareWindow(BARE_WINDOW_PROGRAM, {});
  bareWindow.AwaitOutput();
  Report("resident memory", program.ResidentMiB(), "MiB", bareWindow.ResidentMiB(), 2);
}

// Ten noisy curves at their limit of points, drawn from scratch.
void MeasureChart() {
  constexpr int kCurves = 10;
  constexpr int kPoints = 100'000;
  // `shownPoints` is the width of the x axis, and x starts again at 0 after `pointsPerSweep`
  // points. With 200 and 200 each curve crosses the picture 500 times.
  const auto repaint = [](int shownPoints, int pointsPerSweep) {
    TChart chart(nullptr, kCurves, 1);
    chart.resize(800, 400);
    chart.EditAxis(TChart::kXAxis).range = {0, static_cast<double>(shownPoints)};
    chart.EditAxis(1).range = {-1, 2};
    // The default seed gives the same noise in every run, which keeps the results comparable.
    std::minstd_rand random;
    std::uniform_real_distribution noise(0.0, 0.5);
    for (int curve = 1; curve <= kCurves; ++curve) {
      TLineSeries& series = chart.EditSeries(curve);
      series.active = true;
      for (int i = 0; i < kPoints; ++i) {
        const double x = i % pointsPerSweep;
        series.points.Add({x, std::sin(curve + 20 * x / shownPoints) + noise(random)});
      }
    }
    QImage picture(chart.size(), QImage::Format_RGB32);
    return Median([&] {
      chart.EditAxis(1).range.max += 0.001;  // a new scale leaves nothing to reuse
      return Milliseconds([&] { chart.render(&picture); });
    });
  };
  Report("chart, 10 x 100,000 points", repaint(kPoints, kPoints), "ms", 40);
  Report("chart, 2,000 of each shown", repaint(2000, kPoints), "ms", 3);
  Report("chart, x going back and forth", repaint(200, 200), "ms", 150);
}

}  // namespace

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  const TPanel panel;
  MeasureStart(panel);
  MeasureRunning(panel);
  MeasureChart();
}

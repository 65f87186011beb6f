/*
 * File recorders write a line to record.dat for each value on their first input. The tests drive
 * them through the terminal and compare the whole file, in which the fixture has replaced the
 * dated run headers by a dash. They cover formats, appending over several runs, relative time and
 * the inputs in use. TProbeLosses shows whether the indicator for lost samples is lit, for a full
 * buffer, a file that cannot be opened and a full disk.
 */
#include <sys/resource.h>

#include <QScopeGuard>

#include <csignal>
#include <regex>

#include "common/uConversions.h"
#include "common/uProjectPaths.h"
#include "common/uThreadedTimer.h"
#include "elements/utilities/uKMClock.h"
#include "elements/utilities/uKMFileRec.h"
#include "gui_support/uAppTest.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

class FileRec : public TAppTest {
 protected:
  FileRec() { SetProjectDirectory(Path("")); }

  TKMFileRec& Recorder(const std::string& keys = "") {
    return Add<TKMFileRec>("source \"#1\"\n" + keys);
  }
  // With a "-" for each line that marks the start of a run.
  std::string Recorded() const {
    const std::regex header(R"(--- \d\d\.\d\d\.\d{4} \d\d:\d\d\.\d\d ---)");
    return std::regex_replace(ReadFile("record.dat"), header, "-");
  }
};

TEST_F(FileRec, WritesALineForEachValueOnTheFirstInput) {
  const struct {
    const char* keys;
    const char* file;
  } kCases[] = {
      {"", "-\n1 3.5\n2 open\n"},
      {"ordinal false\nfile \"\"", "-\n3.5\nopen\n"},
      {"channelQty 3\nsource3 \"#2*2\"\nsource4 \"#2\"", "-\n1 3.5  4\n2 open  6\n"},
      {"csvfile true\nchannelQty 2\nsource2 \"#2\"", "sep=;\n-\n1;3.5;2\n2;open;3\n"},
      {"writeBuffered false", "-\n1 3.5\n2 open\n"},
  };
  for (const auto& c : kCases) {
    auto& recorder = Recorder(c.keys);
    Connect();
    // Values on channel 2 write no line of their own; they are picked up with the next one on
    // channel 1. So the 9 never appears, and the second line has 3 * 2 = 6. An input without a
    // source leaves its column empty, hence the two blanks.
    Receive("#2F2;#1F3,5;#2F9;#2F3;#1Sopen;");
    EXPECT_EQ(Recorded(), c.file) << c.keys;
    Terminal().Disconnect();
    // All cases share one file, so the old recorder must not write in the next round.
    recorder.SetDisabled(true);
  }
}

TEST_F(FileRec, AppendsUntilTheResetAndMissesNoSampleAtEitherEnd) {
  Recorder("csvfile true");
  Connect();
  Receive("#1F1;");
  Connect();
  // Sent just before the end of the run and still recorded. The line break becomes a blank, so
  // that a sample stays on one line.
  Terminal().SendString(1, "two\nlines");
  Terminal().Disconnect();
  EXPECT_EQ(Recorded(), "sep=;\n-\n1;1\n-\n2;two lines\n");

  // After the reset the file starts anew, with its first line and the number 1.
  AllElements().ResetValues();
  Connect();
  Receive("#1F3;");
  EXPECT_EQ(Recorded(), "sep=;\n-\n1;3\n");
}

TEST_F(FileRec, GetsTheFirstValueOfAClockThatStartsBeforeIt) {
  // The clock is added first and sends as soon as the run starts. At this interval no second value
  // would come in time to hide the loss of the first.
  Add<TKMClock>("inSource \"5\"\noutSource \"#1\"\ninterval 1000");
  Recorder();
  Connect();
  EXPECT_TRUE(WaitUntil([&] { return Recorded() == "-\n1 5\n"; }));
}

TEST_F(FileRec, RelativeTimeGoesOnWhereTheLastRunStopped) {
  Recorder("ordinal false\ntimestamp true");
  Connect();
  const std::int64_t start = GetTickCount64();
  // Makes the first run last at least 50 ms, which the time in the second run has to include.
  ASSERT_TRUE(WaitUntil([&] { return GetTickCount64() >= start + 50; }));
  Connect();
  Receive("#1F7;");
  ASSERT_THAT(Recorded(), MatchesRegex("-\n-\n[0-9]+\\.[0-9]{2} 7\n"));
  // Skips the two headers, each a dash and a line break.
  const std::string line = Recorded().substr(4);
  EXPECT_GE(StrToFloatCheck(line.substr(0, line.find(' '))), 0.05);
}

TEST_F(FileRec, SamplesBeyondTheBufferOrWithoutAFileLightTheIndicator) {
  auto& recorder = Recorder();
  TProbeLosses losses;
  Connect();
  // Of these 102 samples 101 reach the file; the last one is lost and lights the indicator.
  for (int i = 0; i < 102; ++i) Terminal().Receive("#1F0;", nullptr, true);
  Terminal().Disconnect();
  EXPECT_THAT(Recorded(), EndsWith("\n101 0\n"));
  EXPECT_TRUE(losses.IsLit(TLoss::Receive));

  recorder.SetFile(Path("no/such.dat"));
  Connect();
  // Connecting puts the indicator out again, and a file that cannot be opened does not light it
  // until samples are lost.
  EXPECT_FALSE(losses.IsLit(TLoss::Receive));
  for (int i = 0; i < 102; ++i) Receive("#1F0;");
  EXPECT_TRUE(losses.IsLit(TLoss::Receive));
}

TEST_F(FileRec, AFullDiskLightsTheIndicatorAndLeavesWholeLines) {
  Recorder();
  TProbeLosses losses;
  Connect();
  {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Copies the limit before it is lowered and sets it back at the end of the block, so that the
    // third sample can be written.
    const QScopeGuard restore([limit] { ::setrlimit(RLIMIT_FSIZE, &limit); });
    // By default this signal, raised by a write beyond the limit, would end the process; ignored,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // Leaves room for 8 more bytes, as sizeof counts the final zero: the 5 of "1 11" with its line
    // break and 3 of the second line. That line is thus cut in the middle, and its remains must
    // not stay in the file.
    limit.rlim_cur = ReadFile("record.dat").size() + sizeof "1 11\n2 ";
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Receive("#1F11;#1F22;");
  }
  EXPECT_TRUE(losses.IsLit(TLoss::Receive));
  Receive("#1F33;");
  EXPECT_EQ(Recorded(), "-\n1 11\n3 33\n");
}

TEST_F(FileRec, SavesAndJudgesOnlyTheInputsInUse) {
  // The third formula is broken, but with a quantity of 2 it is neither saved nor compiled into
  // the result.
  auto& recorder = Recorder("channelQty 2\nsource2 \"#2\"\nsource3 \"#3+\"");
  EXPECT_THAT(Saved(recorder), HasSubstr("channelQty 2\nsource \"#1\"\nsource2 \"#2\"\nshowDenom"));
  AllElements().CompileAndInit();
  EXPECT_EQ(recorder.CompileState(), TCompileState::Compiled);
  recorder.SetChannelQty(3);
  EXPECT_EQ(recorder.CompileState(), TCompileState::Failed);
}

}  // namespace

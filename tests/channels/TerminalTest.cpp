/*
 * Exercises the channel store with probe inputs and probe ports in place of real elements and
 * devices. Received frames are stored in channels and handed to the inputs whose formulas read
 * them; sent values go to the connected ports and come back as a local echo. Further tests cover
 * the loss lights, the buffers, the saved comments and use from several threads.
 */
#include <thread>

#include "support/uEngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ChannelStore = TEngineTest;

TEST_F(ChannelStore, TakesOnlyWellFormedFrames) {
  const TProbeInput& input = Input("#7");
  // Up to three digits, leading zeros and either decimal separator are accepted. The first letter
  // behind the number decides the type, so 2F3 is plain text.
  for (const char* good : {"#7F12.5;", "#007F-1,5;", "#7S2F3;", "#07S;"}) {
    EXPECT_TRUE(Receive(good)) << good;
  }
  for (const char* bad : {"", "#", "#;", "#7;", "#F1;", "#7F1", "7F1;", "#7f1;", "#0007F1;",
                          "#-7F1;", "#7 F1;", "#7F;", "#7Fnan;"}) {
    EXPECT_FALSE(Receive(bad)) << bad;
  }
  EXPECT_THAT(input.Received(), ElementsAre("12.5", "-1.5", "2F3", ""));

  EXPECT_FALSE(Receive("#8F1;")) << "stored, but nobody listens";
  EXPECT_EQ(terminal.Channel(8).value, 1);
}

TEST_F(ChannelStore, StoresAHeldBackFrameSilently) {
  const TProbeInput& sum = Input("#1+#2");
  // The last argument holds the frame back: 10 is stored but the sum is not worked out until #2
  // arrives, which gives the single result 10 + 5 = 15.
  EXPECT_TRUE(terminal.Receive("#1F10;", nullptr, false));
  Receive("#2F5;");
  EXPECT_THAT(sum.Received(), ElementsAre("15"));
}

TEST_F(ChannelStore, HandsChannelZeroToTheConsole) {
  struct : TConsoleSink {
    // Returns true for any text that is not empty, which Receive passes on as its own result.
    bool AddString(std::string_view s) override { return !(text = s).empty(); }
    std::string text;
  } console;
  const TPlug plug = ConsoleSink.Plug(console);
  EXPECT_TRUE(Receive("#0SHello;"));
  EXPECT_EQ(console.text, "SHello");
  EXPECT_EQ(terminal.Channel(0).text, "");
}

TEST_F(ChannelStore, SendsOnlyWhileConnectedAndEchoesLocally) {
  auto& port = TKMPort::CreatePort<TProbePort>();
  const TProbeInput& input = Input("#5");
  EXPECT_FALSE(terminal.SendFloat(5, 1));

  terminal.Connect();
  SetDecimalSeparator(',');
  EXPECT_TRUE(terminal.SendFloat(5, 3.5));
  EXPECT_TRUE(terminal.SendFloatText(5, "1.50"));
  EXPECT_FALSE(terminal.SendFloatText(5, "abc"));
  EXPECT_TRUE(terminal.SendString(5, "a;b"));
  // The value refused before Connect and the text that is no number leave no echo. The text 1.50
  // goes out unchanged, but its echo is a number written with the chosen separator.
  EXPECT_THAT(input.Received(), ElementsAre("3,5", "1,5", "a;b"));
  EXPECT_THAT(port.TakeSent(), ElementsAre("#5F3,5;", "#5F1.50;", "#5Sa;b;"));
}

TEST_F(ChannelStore, FiltersChannelsFromFiftyOnInBothDirections) {
  auto& port = TKMPort::CreatePort<TProbePort>();
  port.SetFilterActive(true);
  port.SetFilterMin(100);
  port.SetFilterMax(200);
  terminal.Connect();
  // Channels below 50 pass whatever the bounds are: 49 passes although the minimum is 100, while
  // 50 and 201 do not.
  for (const auto& [channel, passes] :
       {std::pair{49, true}, {50, false}, {100, true}, {201, false}}) {
    EXPECT_EQ(terminal.Receive("#" + std::to_string(channel) + "F1;", &port, false), passes);
    EXPECT_EQ(terminal.SendFloat(channel, 1), passes);
  }
  EXPECT_THAT(port.TakeSent(), ElementsAre("#49F1;", "#100F1;"));
}

TEST_F(ChannelStore, ConnectsIfOneInterfaceOpensOrNoneIsEnabled) {
  auto& broken = TKMPort::CreatePort<TProbePort>();
  broken.opens = false;
  terminal.Connect();
  EXPECT_FALSE(terminal.Connected());

  // A disabled interface does not count as a failed one, so connecting succeeds with nothing open.
  broken.SetDisabled(true);
  terminal.Connect();
  EXPECT_TRUE(terminal.Connected());
  EXPECT_FALSE(terminal.SendFloat(1, 1)) << "nobody takes it";
  EXPECT_FALSE(losses.IsLit(TLoss::Connection));
  terminal.Disconnect();

  // Now one of two enabled interfaces opens, which is enough to be connected, but the light
  // reports the other.
  broken.SetDisabled(false);
  TKMPort::CreatePort<TProbePort>();
  terminal.Connect();
  EXPECT_TRUE(terminal.Connected());
  EXPECT_TRUE(losses.IsLit(TLoss::Connection));
}

TEST_F(ChannelStore, BuffersDropWhatDoesNotFitAndSaySo) {
  TFixedBuffer<int> fixed(100, TLoss::Receive);
  TExtendBuffer<int> growing(15, 100, TLoss::Send);
  // A fixed buffer of size 100 takes 99 values; the next one is lost.
  for (int i = 0; i < 99; ++i) fixed.Put(i);
  EXPECT_FALSE(losses.IsLit(TLoss::Receive));
  for (int i = 0; i < 150; ++i) {
    fixed.Put(i);
    growing.Put(i);
  }
  EXPECT_EQ(fixed.Swap().size(), 99u);
  // The oldest values are kept, so those from 101 on were dropped. Swap also empties the buffer,
  // as the next line shows.
  EXPECT_EQ(growing.Swap().back(), 100);
  EXPECT_THAT(growing.Swap(), IsEmpty());
  EXPECT_TRUE(losses.IsLit(TLoss::Receive));
  EXPECT_TRUE(losses.IsLit(TLoss::Send));
}

TEST_F(ChannelStore, KeepsCommentsOfChannelsOneTo999) {
  // Just one space separates number and comment, so the second one behind 12 is kept. Numbers out
  // of range, a leading space and a missing comment drop the line, and saving sorts by channel.
  LoadSections("KMCHANNELCOMMENT\n12  x y\n0 no\n1000 no\n 5 no\n7\n3 first\n",
               {&TTerminal::CommentSection()});
  std::string text;
  terminal.FileSet().Save(terminal, text);
  EXPECT_EQ(text, "KMCHANNELCOMMENT\n3 first\n12  x y\n");
}

TEST_F(ChannelStore, ServesSeveralThreadsWhileConnectingAndDisconnecting) {
  TKMPort::CreatePort<TProbePort>();
  TProbeInput& counter = Input("count()+null(#1)");
  std::atomic<bool> done = false;
  std::atomic<int> received = 0;
  {
    const auto work = [&] {
      while (!done) {
        received += Receive("#1F1;");
        terminal.SendString(2, "text");
        std::this_thread::yield();
      }
    };
    // Both threads are joined at the end of the block, so done must be set before it, and received
    // is final when it is compared.
    const std::jthread first(work), second(work);
    // Runs at least 50 rounds, and longer until 1000 frames were taken, so that the threads really
    // overlap.
    for (int round = 0; round < 50 || received < 1000; ++round) {
      terminal.Connect();
      terminal.SendFloat(3, round);
      terminal.Disconnect();
    }
    done = true;
  }
  EXPECT_EQ(counter.GetValueLocked(), received);
}

}  // namespace

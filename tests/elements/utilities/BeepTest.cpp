/*
 * Beep elements start and stop tones by channel values, and the fixture records the requests that
 * would otherwise go to the global ToneRequest. Requests runs the event loop and hands over what
 * has gathered, so each expectation covers just the time since the previous one. The tests check
 * which of several beeps is heard, the pulsed and impulse modes, and silence after a run.
 */
#include "elements/utilities/uKMBeep.h"
#include "gui_support/uAppTest.h"
#include "platform/uTone.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// As the console is asked for them.
constexpr int k500Hz = 2386;
// Half of k500Hz: the numbers are periods, so a higher tone has a smaller one.
constexpr int k1000Hz = 1193;
constexpr int kSilence = 0;

class Beep : public TAppTest {
 protected:
  // The recording function holds this fixture's address and must not stay installed after it is
  // gone.
  ~Beep() override { ToneRequest = silent_; }

  // Runs the event loop until there are that many, and takes them.
  std::vector<int> Requests(std::size_t count) {
    EXPECT_TRUE(WaitUntil([&] { return requests_.size() >= count; }));
    // Takes all requests so far, which may be more than the count waited for.
    return std::exchange(requests_, {});
  }

 private:
  std::vector<int> requests_;
  // Installs the recorder and keeps the former function in one step. It stands after requests_,
  // which must exist before anything can be recorded.
  const std::function<void(int)> silent_ =
      std::exchange(ToneRequest, [this](int period) { requests_.push_back(period); });
};

TEST_F(Beep, TheOneThatStartedLastIsHeard) {
  auto& low = Add<TKMBeep>("source \"#1\"");
  auto& high = Add<TKMBeep>("source \"#2\"\nfrequency 1000\nshowAnim false");
  Connect();
  Receive("#1F1;#2F1;");
  EXPECT_THAT(Requests(2), ElementsAre(k500Hz, k1000Hz));
  EXPECT_EQ(Pixel(low, 150, 10), kWhite);
  EXPECT_EQ(Pixel(high, 150, 10), kSilver);

  // When the second beep ends, the tone of the first, which is still on, is requested again.
  Receive("#1F2;#2F0;");
  EXPECT_THAT(Requests(1), ElementsAre(k500Hz));
  Receive("#2F1;");
  EXPECT_THAT(Requests(1), ElementsAre(k1000Hz));
  // This beep is covered by the other one, so its end requests nothing; the single silence below
  // proves it.
  Receive("#1F-1;");
  ASSERT_TRUE(WaitUntil([&] { return Pixel(low, 150, 10) == kSilver; }));
  Terminal().Disconnect();
  EXPECT_THAT(Requests(1), ElementsAre(kSilence));
}

TEST_F(Beep, OneValueKeepsAPulsedToneGoing) {
  Add<TKMBeep>("source \"#1\"\nmode pulsed\nonTime 0");
  Connect();
  Receive("#1F1;");
  std::vector<int> heard = Requests(5);
  // The tone goes on pulsing while the loop runs, so there may be more than five requests.
  heard.resize(5);
  EXPECT_THAT(heard, ElementsAre(k500Hz, kSilence, k500Hz, kSilence, k500Hz));
}

TEST_F(Beep, ValuesDuringAnImpulseGiveOneMore) {
  Add<TKMBeep>("source \"#1\"\nmode impuls\nonTime 0,1");
  Add<TKMBeep>("source \"#2\"\nmode impuls\nonTime 0,3\nfrequency 1000");
  Connect();
  Receive("#1F1;");
  // Starts the first impulse, so that the three values that follow fall into it.
  QCoreApplication::sendPostedEvents();
  Receive("#1F1;#1F1;#1F1;");
  EXPECT_THAT(Requests(4), ElementsAre(k500Hz, kSilence, k500Hz, kSilence));
  Receive("#2F1;");  // a third impulse would fall into this one
  EXPECT_THAT(Requests(2), ElementsAre(k1000Hz, kSilence));
}

TEST_F(Beep, NoToneOutlivesTheRun) {
  Add<TKMBeep>("source \"#1\"");
  Connect();
  Receive("#1F1;");
  Terminal().Disconnect();  // before the trigger has arrived
  Receive("#1F1;");
  QCoreApplication::sendPostedEvents();
  EXPECT_THAT(Requests(0), IsEmpty());

  Connect();
  Receive("#1F1;");
  EXPECT_THAT(Requests(1), ElementsAre(k500Hz));
  Restart();
  EXPECT_THAT(Requests(1), ElementsAre(kSilence));
}

}  // namespace

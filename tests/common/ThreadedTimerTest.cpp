/*
 * Records the elapsed time that a threaded timer passes to each call, and checks it against the
 * interval and the clock. Run() enables the timer, waits for the calls and disables it again, so
 * the tests look at the unguarded vector only while the timer is off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "common/uThreadedTimer.h"
#include "support/uWait.h"

namespace {

constexpr int kInterval = 5;

class ThreadedTimer : public testing::Test {
 protected:
  // Enables the timer for at least `count` more calls.
  void Run(int count) {
    const int target = calls + count;
    timer.SetInterval(kInterval);
    timer.SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return calls >= target; }));
    timer.SetEnabled(false);
  }

  std::vector<std::int64_t> elapsed;
  std::atomic<int> calls = 0;
  // Declared last, so the timer goes before the vector and the counter that its callback uses.
  TThreadedTimer timer{[this](std::int64_t milliseconds) {
    elapsed.push_back(milliseconds);
    // The first call takes 200 ms, or 40 intervals, so the timer falls behind and has calls to
    // make up for.
    if (++calls == 1) std::this_thread::sleep_for(std::chrono::milliseconds(40 * kInterval));
  }};
};

TEST_F(ThreadedTimer, CatchesUpButIsNeverEarly) {
  Run(30);
  for (int i = 0; i < calls; ++i) EXPECT_GE(elapsed[i], (i + 1) * kInterval);
  // Two calls less than one interval apart can only come from catching up.
  const auto backToBack = [](std::int64_t a, std::int64_t b) { return b - a < kInterval; };
  EXPECT_NE(std::ranges::adjacent_find(elapsed, backToBack), elapsed.end());
}

TEST_F(ThreadedTimer, CountsOnlyEnabledTimeSinceTheReset) {
  const std::int64_t start = GetTickCount64();
  Run(2);
  const int pause = 100;
  std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  Run(1);
  EXPECT_TRUE(std::ranges::is_sorted(elapsed));
  // The pause falls between two runs, so the time counted must be at least that much shorter than
  // the time gone by.
  EXPECT_LE(elapsed.back(), GetTickCount64() - start - pause);

  const std::int64_t reset = GetTickCount64();
  timer.Reset();
  Run(1);
  EXPECT_LE(elapsed.back(), GetTickCount64() - reset);
}

}  // namespace

/*
 * Checks that a flood of posts collapses into few runs of the callback and that a post dies with
 * its owner.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

#include "platform/uPostedCall.h"
#include "support/uWait.h"

namespace {

TEST(PostedCall, AFloodLeavesFewRunsAndTheLastOneSeesTheLastValue) {
  constexpr int kPosts = 1'000'000;
  std::atomic<int> value = 0;
  int seen = 0;
  int runs = 0;
  TPostedCall call([&] {
    seen = value;
    ++runs;
  });
  // Declared after call, so the thread is joined before call is destroyed.
  const std::jthread flood([&] {
    while (value < kPosts) {
      ++value;
      call.Post();
    }
  });
  EXPECT_TRUE(WaitUntil([&] { return seen == kPosts; }));
  EXPECT_LT(runs, kPosts / 100);
}

TEST(PostedCall, IsDroppedWithItsOwner) {
  bool ran = false;
  TPostedCall([&] { ran = true; }).Post();
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace

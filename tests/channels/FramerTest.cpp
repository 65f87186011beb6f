/*
 * Checks how a stream and single datagrams are cut into frames that run from '#' to ';'. The
 * stream framer carries an unfinished frame or a slash over to the next read, whereas a datagram
 * neither inherits nor leaves anything. Both hand each frame to a callback, which records it here.
 */
#include <gtest/gtest.h>

#include "channels/uFramer.h"

namespace {

using Texts = std::vector<std::string>;

// A frame that is not to be forwarded is listed with its '/'.
auto CollectInto(Texts& frames) {
  return [&frames](std::string_view frame, bool forward) {
    frames.push_back((forward ? "" : "/") + std::string(frame));
  };
}

// 3 + 251 + 1 = 255 characters still pass; one more and the frame is dropped.
const std::string kLongest = "#1S" + std::string(251, 'x') + ";";
const std::string kOverlong = "#1S" + std::string(252, 'x') + ";";

TEST(Framer, CutsAStream) {
  const struct {
    const char* name;
    Texts reads;
    Texts frames;
  } kCases[] = {
      {"noise around frames", {"x;#1F1;y#2F2;;"}, {"#1F1;", "#2F2;"}},
      {"a new # restarts the frame", {"#12F3#13F4;"}, {"#13F4;"}},
      {"split across two reads", {"#12F3", ".5;"}, {"#12F3.5;"}},
      {"a slash holds back one frame", {"/", "#1F1;#2F2;/x#3F3;"}, {"/#1F1;", "#2F2;", "#3F3;"}},
      {"a slash inside a cut frame", {"#1S/#2F2;"}, {"/#2F2;"}},
      {"control characters", {"#1Sa\r\nb\nc\td\xC3\xA4;"}, {"#1Sa\rb\ncd\xC3\xA4;"}},
      {"the longest frame", {kLongest}, {kLongest}},
      {"an overlong frame", {kOverlong + "#2F2;"}, {"#2F2;"}},
  };
  for (const auto& c : kCases) {
    Texts frames;
    TStreamFramer framer;
    for (const std::string& read : c.reads) framer.Feed(read, CollectInto(frames));
    EXPECT_EQ(frames, c.frames) << c.name;
  }
}

TEST(Framer, CutsEachDatagramOnItsOwn) {
  Texts frames;
  // #2F2 never gets its end, and the slash does not hold back #3F3.
  for (const char* datagram : {"#1F1;#2F2", ";/", "#3F3;"}) {
    EXPECT_EQ(FrameDatagram(datagram, CollectInto(frames)), datagram);
  }
  EXPECT_EQ(FrameDatagram(kOverlong + "#4F4;", CollectInto(frames)).size(), kMaxFrameLength);
  EXPECT_EQ(frames, (Texts{"#1F1;", "#3F3;"}));
}

}  // namespace

// Cuts received bytes into frames. A framer belongs to the thread that reads its connection.
//
// `onFrame(text, forward)` gets each frame from its '#' to its ';'. `forward` is false if a '/'
// stood right before it: such a frame is stored, but no element is told.
#pragma once

#include <array>
#include <string_view>

#include "channels/uFrame.h"

// Inside a frame only CR and a lone LF survive: of CR LF, the CR.
constexpr bool IsDroppedControlChar(char c, char lastStored) {
  if (static_cast<unsigned char>(c) >= ' ' || c == '\r') return false;
  return c != '\n' || lastStored == '\r';
}

// For serial lines and TCP, where a frame may arrive in any number of pieces.
class TStreamFramer {
 public:
  void Feed(std::string_view bytes, auto onFrame) {
    for (const char c : bytes) Take(c, onFrame);
  }

  // False if this byte made the frame overlong, which drops it.
  bool Take(char c, auto& onFrame) {
    const char previous = previous_;
    previous_ = c;
    if (c == '#') {
      forward_ = previous != '/';
      length_ = 0;
    } else if (length_ == 0 || IsDroppedControlChar(c, frame_[length_ - 1])) {
      return true;
    }

    frame_[length_++] = c;
    if (c == ';') {
      onFrame(std::string_view(frame_.data(), length_), forward_);
      length_ = 0;
    } else if (length_ == kMaxFrameLength) {
      length_ = 0;
      return false;
    }
    return true;
  }

 private:
  std::array<char, kMaxFrameLength> frame_;
  std::size_t length_ = 0;  // 0 between frames
  char previous_ = ' ';
  bool forward_ = true;
};

// For datagrams and HTTP replies, which stand alone. An overlong frame drops the rest; the result
// is the part that was looked at.
std::string_view FrameDatagram(std::string_view datagram, auto onFrame) {
  TStreamFramer framer;
  for (std::size_t i = 0; i < datagram.size(); ++i) {
    if (!framer.Take(datagram[i], onFrame)) return datagram.substr(0, i + 1);
  }
  return datagram;
}

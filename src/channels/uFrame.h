// The frame protocol: "#5F12.3;" puts a number on channel 5, and "#5Stext;" a text. Any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kChannelCount = 1000;
inline constexpr int kConsoleChannel = 0;
inline constexpr int kFirstFilteredChannel = 50;  // no interface holds back the channels below it
inline constexpr std::size_t kMaxFrameLength = 255;

enum class TFrameType : char { Number = 'F', Text = 'S' };

struct TFrame {
  int channel;
  TFrameType type;
  std::string_view payload;
};

// The payload points into `text`.
std::optional<TFrame> ParseFrame(std::string_view text);

// The payload goes in unchecked: a ';' or '#' in it cuts the frame short at the receiver.
std::string FormatFrame(const TFrame& frame);

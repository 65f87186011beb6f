#include "channels/uFrame.h"

#include "common/uStringScan.h"

namespace {

constexpr std::size_t kMaxChannelDigits = 3;

}  // namespace

std::optional<TFrame> ParseFrame(std::string_view text) {
  if (!text.starts_with('#') || !text.ends_with(';')) return std::nullopt;

  // The closing ';' is neither a digit nor a type letter, so the scan stays inside the text.
  int channel = 0;
  std::size_t at = 1;
  for (; at <= kMaxChannelDigits && IsDigit(text[at]); ++at)
    channel = channel * 10 + text[at] - '0';
  const auto type = static_cast<TFrameType>(text[at]);
  if (at == 1 || (type != TFrameType::Number && type != TFrameType::Text)) return std::nullopt;
  return TFrame{channel, type, text.substr(at + 1, text.size() - at - 2)};
}

std::string FormatFrame(const TFrame& frame) {
  std::string text = '#' + std::to_string(frame.channel);
  text += static_cast<char>(frame.type);
  text += frame.payload;
  text += ';';
  return text;
}

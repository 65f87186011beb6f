// Colours and fonts as plain values, the way project files hold them. They need no display.
#pragma once

#include <cstdint>
#include <string>

// 0xBBGGRR: red is in the low byte.
using TColor = std::uint32_t;

inline constexpr TColor kBlack = 0x000000;
inline constexpr TColor kWhite = 0xFFFFFF;
inline constexpr TColor kGrey = 0x808080;
inline constexpr TColor kSilver = 0xC0C0C0;
inline constexpr TColor kRed = 0x0000FF;
inline constexpr TColor kGreen = 0x008000;
inline constexpr TColor kLime = 0x00FF00;
inline constexpr TColor kYellow = 0x00FFFF;

struct TFont {
  static constexpr const char* kDefaultName = "default";
  static constexpr int kDefaultSize = 10;

  std::string name = kDefaultName;
  int size = kDefaultSize;  // in points
  TColor color = kBlack;
  bool bold = false;
  bool italic = false;
  bool strikeout = false;
  bool underline = false;

  bool operator==(const TFont&) const = default;
};

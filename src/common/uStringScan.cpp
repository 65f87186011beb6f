#include "common/uStringScan.h"

namespace {

std::size_t Offset(int position) { return static_cast<std::size_t>(std::max(position, 1) - 1); }

int Position(std::size_t offset) {
  return offset == std::string_view::npos ? 0 : static_cast<int>(offset) + 1;
}

bool ContinuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view CopyRange(std::string_view s, int from, int to) {
  s = s.substr(0, static_cast<std::size_t>(std::max(to, 0)));
  return s.substr(std::min(Offset(from), s.size()));
}

int PosFrom(std::string_view s, std::string_view sub, int from) {
  return Position(s.find(sub, Offset(from)));
}

int PosOfAny(std::string_view s, std::string_view set, int from) {
  return Position(s.find_first_of(set, Offset(from)));
}

int PosOfNone(std::string_view s, std::string_view set, int from) {
  return Position(s.find_first_not_of(set, Offset(from)));
}

std::string_view RunOf(std::string_view s, std::string_view set, int from) {
  const int end = PosOfNone(s, set, from);
  return end == 0 ? CopyFrom(s, from) : CopyRange(s, from, end - 1);
}

bool MatchAtCI(std::string_view s, std::string_view sub, int pos) {
  return std::ranges::equal(CopyFrom(s, pos).substr(0, sub.size()), sub, {},
                            [](char c) { return LowerCase(c); });
}

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

std::string LowerCase(std::string_view s) {
  std::string lower(s);
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

std::string CutToCharacters(std::string_view s, int count) {
  constexpr std::size_t kMaxBytesPerCharacter = 4;
  std::size_t end = 0;
  for (; count > 0 && end < s.size(); --count) {
    const std::size_t limit = std::min(end + kMaxBytesPerCharacter, s.size());
    ++end;
    while (end < limit && ContinuesCharacter(s[end])) ++end;
  }
  return std::string(s.substr(0, end));
}

std::string OnOneLine(std::string_view s) {
  std::string line;
  line.reserve(s.size());
  char previous = ' ';
  for (const char c : s) {
    if (c != '\n' || previous != '\r') line += c == '\r' || c == '\n' ? ' ' : c;
    previous = c;
  }
  return line;
}

std::string_view TakeLine(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

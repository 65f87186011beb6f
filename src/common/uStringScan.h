// Scanning and cutting of byte texts, for any thread. Positions count from 1 and 0 means "not
// found"; no position, however wild, reads outside the text.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kBlanks = " \t";

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The characters `from` to `to`, as far as the text has them.
std::string_view CopyRange(std::string_view s, int from, int to);
inline std::string_view CopyFrom(std::string_view s, int from) {
  return CopyRange(s, from, INT_MAX);
}

int PosFrom(std::string_view s, std::string_view sub, int from = 1);
int PosOfAny(std::string_view s, std::string_view set, int from = 1);
int PosOfNone(std::string_view s, std::string_view set, int from = 1);

// The characters from `from` on that are in `set`.
std::string_view RunOf(std::string_view s, std::string_view set, int from = 1);

// Whether `sub`, given in lower case, stands at `pos`, in whatever case.
bool MatchAtCI(std::string_view s, std::string_view sub, int pos = 1);

// Without the leading blanks and tabs.
inline std::string_view SkipBlanks(std::string_view s) {
  return s.substr(std::min(s.find_first_not_of(kBlanks), s.size()));
}

// Without the leading or the trailing blanks and control characters.
std::string_view TrimLeft(std::string_view s);
std::string_view TrimRight(std::string_view s);

std::string LowerCase(std::string_view s);

// The first `count` characters of a UTF-8 text.
std::string CutToCharacters(std::string_view s, int count);

// With a blank for each line break.
std::string OnOneLine(std::string_view s);

// Takes the first line, without its LF or CR LF, off the front of `text`.
std::string_view TakeLine(std::string_view& text);

#include "platform/uPoFile.h"

#include <sstream>

namespace {

char Unescaped(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c;
  }
}

// What stands between the first and the last quote of the line.
std::string QuotedText(std::string_view line) {
  std::string text;
  const std::size_t end = line.rfind('"');
  if (end == std::string_view::npos) return text;
  for (std::size_t at = line.find('"') + 1; at < end; ++at) {
    text += line[at] == '\\' ? Unescaped(line[++at]) : line[at];
  }
  return text;
}

}  // namespace

std::vector<TPoEntry> ReadPoEntries(std::string_view text) {
  std::vector<TPoEntry> entries;
  std::string* field = nullptr;  // the one that a line with only a quoted text continues
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("msgctxt ")) {
      field = &entries.emplace_back().key;
    } else if (field && line.starts_with("msgid ")) {
      field = &entries.back().source;
    } else if (field && line.starts_with("msgstr ")) {
      field = &entries.back().translation;
    } else if (!line.starts_with('"')) {
      field = nullptr;
    }
    if (field) *field += QuotedText(line);
  }
  return entries;
}

/*
 * Writes and reads sections: a keyword line followed by lines of key and value. LoadSections finds
 * a header, picks a set by keyword and passes it the remaining text by reference; the set's Load
 * takes its own lines off the front and stops at the next header. Each line goes to a custom
 * handler if there is one, otherwise through MatchEntry to an entry.
 */
#include "common/uFileSet.h"

#include "common/uStringScan.h"

namespace {

constexpr std::size_t kMaxKeyLength = 16;
constexpr std::string_view kIndexPlaceholder = "{}";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every keyword begins with a 'K', and no key does.
bool IsHeader(std::string_view text) { return text.starts_with('K'); }

}  // namespace

void TFLSet::SetCustomHandlers(TCustomSave save, TCustomLoad load) {
  customSave_ = save;
  customLoad_ = load;
}

TFLEintrag& TFLSet::Add(std::string_view key, int index, std::unique_ptr<TFLEintrag> entry) {
  std::string name(key);
  if (const std::size_t at = name.find(kIndexPlaceholder); at != std::string::npos) {
    name.replace(at, kIndexPlaceholder.size(), std::to_string(index));
  }
  // Cut after the index has been put in, so long keys can coincide: "temperatureLimit{}" with
  // index 1 becomes "temperatureLimit", as it does with index 2.
  entry->key = name.substr(0, kMaxKeyLength);
  entry->index = index;
  // The entry lives on the heap, so the returned reference stays valid while the vector grows.
  return *entries_.emplace_back(std::move(entry));
}

void TFLSet::Save(const TPersistent& object, std::string& out) const {
  WriteLine(out, keyword_);
  if (customSave_) customSave_(object, out);
  for (const auto& entry : entries_) {
    if (entry->isSaved && !entry->isSaved(object)) continue;
    WriteLine(out, entry->key + ' ' + entry->ValueToText(object));
  }
}

void TFLSet::Load(std::string_view& text) const {
  TPersistent* const object = Create();
  std::size_t expected = 0;
  while (!text.empty() && !IsHeader(text)) {
    const std::string_view line = TakeLine(text);
    // Without an object the lines are still consumed, which brings the text to the next header.
    if (!object) continue;
    // A load handler receives every line of the section, even those that Save wrote from entries.
    if (customLoad_) {
      customLoad_(*object, line);
    } else {
      MatchEntry(*object, line, expected);
    }
  }
}

void TFLSet::ValueCopy(TPersistent& target, const TPersistent& source) const {
  for (const auto& entry : entries_) entry->ValueCopy(target, source);
}

// Trying the expected entry first spares the search, and tells apart entries that share a key.
void TFLSet::MatchEntry(TPersistent& object, std::string_view line, std::size_t& expected) const {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return;
  const auto hasKey = [key = line.substr(0, blank)](const auto& e) { return e->key == key; };

  auto entry = entries_.begin() + static_cast<std::ptrdiff_t>(expected);
  // Entries that were not saved leave gaps: with a, b, c and no line for b, the line for c fails
  // at b, is found by the search, and `expected` becomes 3.
  if (entry == entries_.end() || !hasKey(*entry)) entry = std::ranges::find_if(entries_, hasKey);
  if (entry == entries_.end()) return;
  (*entry)->TextToValue(object, line.substr(blank + 1));
  expected = static_cast<std::size_t>(entry - entries_.begin()) + 1;
}

void WriteLine(std::string& out, std::string_view text) {
  // A line break inside a value must not survive, as its remainder would be read as a line of its
  // own.
  out += OnOneLine(TrimRight(text));
  out += '\n';
}

void LoadSections(std::string_view text, const TFLSetList& sets,
                  const std::function<void(std::size_t)>& onHeader) {
  // With the mark in front, the first header would not begin with 'K' and its section would be
  // lost.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    if (!IsHeader(line)) continue;
    if (onHeader) onHeader(text.size());
    // The first match wins, so a keyword that begins another one must come after it in `sets`.
    const auto set = std::ranges::find_if(
        sets, [line](const TFLSet* s) { return line.starts_with(s->Keyword()); });
    if (set != sets.end()) (*set)->Load(text);
  }
}

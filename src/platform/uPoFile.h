// Reads gettext PO texts whose entries carry their key as their context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TPoEntry {
  std::string key;          // msgctxt
  std::string source;       // msgid
  std::string translation;  // msgstr
};

// Leaves out the header, and any other entry without a context.
std::vector<TPoEntry> ReadPoEntries(std::string_view text);

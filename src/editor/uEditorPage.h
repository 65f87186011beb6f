// What the property editor shows for one kind of object: a list of rows that is no widget yet.
// Page<> in pages/uPage.h writes one. GUI thread only.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/uLists.h"
#include "common/uProperty.h"
#include "common/uText.h"
#include "platform/uStyle.h"

class TEEEintrag;
class TEEListing;

// A text, a fixed text, or a text with a fixed one behind it: kColour + " (={})".
class TCaption {
 public:
  TCaption(const TText& text, const char* suffix = "") : text_(&text), suffix_(suffix) {}
  TCaption(const char* fixed = "") : suffix_(fixed) {}

  // In the language of the moment, with the index in place of a "{}" in the fixed part.
  QString Text(int index) const {
    return (text_ ? Tr(*text_) : QString()) +
           QString(suffix_).replace("{}", QString::number(index));
  }

 private:
  const TText* text_ = nullptr;
  const char* suffix_;
};

inline TCaption operator+(const TText& text, const char* suffix) { return {text, suffix}; }

// An empty one always holds.
using TCondition = std::function<bool(const TPersistent&, int index)>;

// What a table row shows.
struct TValueTable {
  std::string title;
  TRealList x;
  TRealList y;
};

struct TRowSpec;

// What every row is made from.
struct TRowSetup {
  TEEListing& listing;
  const TRowSpec& spec;
  int index;
};

struct TRowSpec {
  std::function<TEEEintrag*(const TRowSetup&)> create;
  TCaption caption = {};
  std::optional<TColor> color = {};
  // Without one, the row serves the index with which its listing was opened.
  std::optional<int> index = {};
  TCondition shown = {};
  TCondition enabled = {};
  std::vector<TCondition> editsEnabled = {};  // from left to right
};

struct TEditorPage {
  const std::type_info* owner;
  std::vector<TRowSpec> rows;
};

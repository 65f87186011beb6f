// The line format of project and settings files: a section is a keyword on a line of its own and
// "key value" lines below it. A file set describes one kind of section. GUI thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/uFileEntries.h"

class TFLSet {
 public:
  // Gives the object that takes a section's lines, or null to have them skipped.
  using TFactory = TPersistent* (*)();
  using TCustomSave = void (*)(const TPersistent&, std::string& out);
  using TCustomLoad = void (*)(TPersistent&, std::string_view line);

  TFLSet(std::string_view keyword, TFactory factory) : keyword_(keyword), factory_(factory) {}

  // For a section that writes and reads its lines itself.
  void SetCustomHandlers(TCustomSave save, TCustomLoad load);

  // A "{}" in the key stands for the index.
  TFLEintrag& Add(std::string_view key, int index, std::unique_ptr<TFLEintrag> entry);

  std::string_view Keyword() const { return keyword_; }
  TPersistent* Create() const { return factory_(); }

  void Save(const TPersistent& object, std::string& out) const;
  // Takes the lines up to the next header off the front of `text`.
  void Load(std::string_view& text) const;
  void ValueCopy(TPersistent& target, const TPersistent& source) const;

 private:
  void MatchEntry(TPersistent& object, std::string_view line, std::size_t& expected) const;

  std::string_view keyword_;
  TFactory factory_;
  TCustomSave customSave_ = nullptr;
  TCustomLoad customLoad_ = nullptr;
  std::vector<std::unique_ptr<TFLEintrag>> entries_;
};

using TFLSetList = std::vector<const TFLSet*>;

// Appends `text` as one line, without trailing blanks and control characters.
void WriteLine(std::string& out, std::string_view text);

// Hands each section of `text` to the first set whose keyword begins its header, and skips the
// others. `onHeader` learns how many bytes are left.
void LoadSections(std::string_view text, const TFLSetList& sets,
                  const std::function<void(std::size_t)>& onHeader = {});

// Builds a file set so that it reads like a table. See BindProperty for the accessors.
//
//   Section<TLamp>("KMLAMP", &TLamp::Create)
//       .Text("source", &TLamp::GetSource, &TLamp::SetSource)
//       .Real("limit", &TLamp::GetLimit, &TLamp::SetLimit).SavedIf(&TLamp::HasLimit)
//       .Family({1, 10}, &TLamp::GetColorQty, [](auto& each) {
//         each.Colour("color{}", &TLamp::GetColor, &TLamp::SetColor);
//       });
template <class Owner>
class Section {
 public:
  struct TIndexRange {
    int first;
    int last;
  };

  Section(std::string_view keyword, TFLSet::TFactory factory) : set_(keyword, factory) {}
  operator TFLSet() { return std::move(set_); }

  Section& Integer(std::string_view key, auto get, auto set) { return Value<int>(key, get, set); }
  Section& Real(std::string_view key, auto get, auto set) { return Value<double>(key, get, set); }
  Section& Flag(std::string_view key, auto get, auto set) { return Value<bool>(key, get, set); }
  Section& Colour(std::string_view key, auto get, auto set) { return Value<TColor>(key, get, set); }
  Section& Font(std::string_view key, auto get, auto set) { return Value<TFont>(key, get, set); }
  Section& Text(std::string_view key, auto get, auto set) {
    return Value<std::string>(key, get, set);
  }
  Section& Choice(std::string_view key, std::vector<std::string_view> items, auto get, auto set) {
    return Add(key, std::make_unique<TFLEEnum>(std::move(items), Bind<int>(get, set)));
  }
  Section& Point(std::string_view key, auto getX, auto setX, auto getY, auto setY) {
    return Add(key, std::make_unique<TFLEIntXY>(Bind<int>(getX, setX), Bind<int>(getY, setY)));
  }

  // Adds a run of keys that several sections share: `keys` is called with this section.
  Section& With(auto keys) {
    keys(*this);
    return *this;
  }

  // The entry added last is written only while `condition` holds for the object.
  Section& SavedIf(auto condition) {
    last_->isSaved = [condition](const TPersistent& object) -> bool {
      return std::invoke(condition, static_cast<const Owner&>(object));
    };
    return *this;
  }

  // Repeats `keys` for each index of the range. Only the first `count(object)` of them are written.
  Section& Family(TIndexRange range, auto count, auto keys) {
    for (index_ = range.first; index_ <= range.last; ++index_) {
      inUse_ = [count, before = index_ - range.first](const TPersistent& object) {
        return before < std::invoke(count, static_cast<const Owner&>(object));
      };
      keys(*this);
    }
    inUse_ = nullptr;
    return *this;
  }

  // The same, with all of them written.
  Section& Family(TIndexRange range, auto keys) {
    for (index_ = range.first; index_ <= range.last; ++index_) keys(*this);
    return *this;
  }

 private:
  template <class V>
  static TProperty<V> Bind(auto get, auto set) {
    return BindProperty<V, Owner>(get, set);
  }

  template <class V>
  Section& Value(std::string_view key, auto get, auto set) {
    return Add(key, std::make_unique<TFLEValue<V>>(Bind<V>(get, set)));
  }

  Section& Add(std::string_view key, std::unique_ptr<TFLEintrag> entry) {
    last_ = &set_.Add(key, index_, std::move(entry));
    last_->isSaved = inUse_;
    return *this;
  }

  TFLSet set_;
  TFLEintrag* last_ = nullptr;
  int index_ = 0;
  std::function<bool(const TPersistent&)> inUse_;
};

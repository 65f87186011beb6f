/*
 * Converts property values to the text of one line and back, and copies them between objects. The
 * ToText overloads write and the TextTo functions read, with text positions that count from 1 and
 * use 0 for "not found". TFLEValue ties both to a property: ValueToText goes through the virtual
 * Format and TextToValue through the virtual Parse, so the enumeration replaces just these two.
 * The coordinate pair has two properties and does its own conversion. A failed Parse leads to no
 * setter call.
 */
#include "common/uFileEntries.h"

#include <utility>

#include "common/uConversions.h"
#include "common/uStringScan.h"

namespace {

struct TStyleWord {
  std::string_view word;
  bool TFont::*flag;
};

// One table serves both directions through member pointers. Its order is the order in which the
// words are written; reading accepts them in any order, and no word may contain another, as they
// are found by substring search.
constexpr TStyleWord kStyleWords[] = {{"bold", &TFont::bold},
                                      {"italic", &TFont::italic},
                                      {"strikeout", &TFont::strikeout},
                                      {"underline", &TFont::underline}};

std::string ToText(int value) { return std::to_string(value); }
std::string ToText(double value) { return FloatToStrComma(value); }
std::string ToText(bool value) { return BoolToStr(value); }
std::string ToText(TColor value) { return ColorToText(value); }
// The closing quote also keeps trailing blanks of the value, which WriteLine would otherwise trim
// off the line.
std::string ToText(const std::string& value) { return '"' + value + '"'; }

std::string ToText(const TFont& font) {
  std::string text =
      "name=" + ToText(font.name) + " size=" + ToText(font.size) + " color=" + ToText(font.color);
  std::string_view lead = " style=";
  for (const auto& [word, flag] : kStyleWords) {
    // The first style found gets " style=" in front, later ones a comma: bold and italic give "
    // style=bold,italic". With no flag set, the whole part is left out.
    if (font.*flag) text.append(std::exchange(lead, ",")).append(word);
  }
  return text;
}

std::optional<std::string> TextToString(std::string_view text) {
  if (!text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
  // Strips just the outer quotes: for "abc" the size is 5, so characters 2 to 4 are taken. Quotes
  // inside the value need no escape.
  return std::string(CopyRange(text, 2, static_cast<int>(text.size()) - 1));
}

// What stands between `label` and the next `end`; empty if either is missing.
std::string_view Between(std::string_view text, std::string_view label, std::string_view end) {
  const int position = PosFrom(text, label);
  if (position == 0) return {};
  const int from = position + static_cast<int>(label.size());
  // In name="Sans" size=10 color=... the label "size=" is at 13, so `from` is 18; the blank at 20
  // ends the range 18 to 19, which is "10".
  return CopyRange(text, from, PosOfAny(text, end, from) - 1);
}

// Parts that are missing or malformed keep the defaults of a new TFont, not the values of the
// object being loaded. A missing style part clears all four flags.
TFont TextToFont(std::string_view text) {
  TFont font;
  if (const auto name = Between(text, "name=\"", "\""); !name.empty()) font.name = name;
  font.size = StrToIntCheck(Between(text, "size=", " ")).value_or(font.size);

  // Unlike the size, these two may end the line.
  const std::string closed = std::string(text) + ' ';
  font.color = TextToColor(Between(closed, "color=", " ")).value_or(font.color);
  const std::string_view style = Between(closed, "style=", " ");
  for (const auto& [word, flag] : kStyleWords) font.*flag = PosFrom(style, word) != 0;
  return font;
}

// Takes "x=-10" and the one character behind it off the front of `text`.
std::optional<int> TakeCoordinate(std::string_view& text, char name) {
  if (!text.starts_with(name)) return std::nullopt;
  text = CopyFrom(text, 3);
  const int sign = text.starts_with('-') ? 1 : 0;
  // For "-10 y=5" the sign counts 1 and the digits from position 2 count 2, so `length` is 3. The
  // text then continues at position 5, with "y=5" ready for the next call.
  const int length = sign + static_cast<int>(RunOf(text, kDigits, 1 + sign).size());
  const std::optional<int> number = StrToIntCheck(CopyRange(text, 1, length));
  text = CopyFrom(text, length + 2);
  return number;
}

}  // namespace

template <class Value>
std::string TFLEValue<Value>::ValueToText(const TPersistent& object) const {
  return Format(property_.get(object, index));
}

template <class Value>
void TFLEValue<Value>::TextToValue(TPersistent& object, std::string_view text) const {
  if (const std::optional<Value> value = Parse(text)) property_.set(object, index, *value);
}

template <class Value>
void TFLEValue<Value>::ValueCopy(TPersistent& target, const TPersistent& source) const {
  // Copies the value itself, without a detour through text, and uses the same index on both
  // objects.
  property_.set(target, index, property_.get(source, index));
}

template <class Value>
std::string TFLEValue<Value>::Format(const Value& value) const {
  return ToText(value);
}

template <class Value>
std::optional<Value> TFLEValue<Value>::Parse(std::string_view text) const {
  if constexpr (std::is_same_v<Value, int>) return StrToIntCheck(text);
  if constexpr (std::is_same_v<Value, double>) return StrToFloatCheck(text);
  if constexpr (std::is_same_v<Value, bool>) return StrToBool(text);
  if constexpr (std::is_same_v<Value, TColor>) return TextToColor(text);
  if constexpr (std::is_same_v<Value, std::string>) return TextToString(text);
  if constexpr (std::is_same_v<Value, TFont>) return TextToFont(text);
}

// The member templates are defined in this source file, so each value type needs an instantiation
// here; a type without one fails to link elsewhere.
template class TFLEValue<int>;
template class TFLEValue<double>;
template class TFLEValue<bool>;
template class TFLEValue<TColor>;
template class TFLEValue<std::string>;
template class TFLEValue<TFont>;

TFLEEnum::TFLEEnum(std::vector<std::string_view> items, TProperty<int> property)
    : TFLEInteger(std::move(property)), items_(std::move(items)) {}

std::string TFLEEnum::Format(const int& value) const {
  // An index outside the list gives an empty text. The line then holds the key alone, which
  // TFLSet::MatchEntry skips, so loading leaves the value as it was.
  return value >= 0 && value < std::ssize(items_) ? std::string(items_[value]) : "";
}

std::optional<int> TFLEEnum::Parse(std::string_view text) const {
  // Upper and lower case are treated alike, and the position in the list is the value: with
  // system, point, komma, the text "Point" gives 1. Reordering the items changes what stored
  // values mean to the program.
  const auto item =
      std::ranges::find(items_, LowerCase(text), [](std::string_view s) { return LowerCase(s); });
  if (item == items_.end()) return std::nullopt;
  return static_cast<int>(item - items_.begin());
}

std::string TFLEIntXY::ValueToText(const TPersistent& object) const {
  return "x=" + ToText(x_.get(object, index)) + " y=" + ToText(y_.get(object, index));
}

void TFLEIntXY::TextToValue(TPersistent& object, std::string_view text) const {
  const std::optional<int> x = TakeCoordinate(text, 'x');
  const std::optional<int> y = TakeCoordinate(text, 'y');
  // Both numbers are parsed before either is set, so a damaged pair never changes just one
  // coordinate.
  if (!x || !y) return;
  x_.set(object, index, *x);
  y_.set(object, index, *y);
}

void TFLEIntXY::ValueCopy(TPersistent& target, const TPersistent& source) const {
  x_.set(target, index, x_.get(source, index));
  y_.set(target, index, y_.get(source, index));
}

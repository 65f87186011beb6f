// The entries of a file set: one key each, and the text form of its value. GUI thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/uProperty.h"
#include "platform/uStyle.h"

class TFLEintrag {
 public:
  virtual ~TFLEintrag() = default;

  virtual std::string ValueToText(const TPersistent& object) const = 0;
  // A text that does not convert changes nothing.
  virtual void TextToValue(TPersistent& object, std::string_view text) const = 0;
  virtual void ValueCopy(TPersistent& target, const TPersistent& source) const = 0;

  std::string key;
  int index = 0;
  // An entry for which this says no is not written, but it is still read and copied.
  std::function<bool(const TPersistent&)> isSaved;
};

// An entry of a single value.
template <class Value>
class TFLEValue : public TFLEintrag {
 public:
  explicit TFLEValue(TProperty<Value> property) : property_(std::move(property)) {}

  std::string ValueToText(const TPersistent& object) const override;
  void TextToValue(TPersistent& object, std::string_view text) const override;
  void ValueCopy(TPersistent& target, const TPersistent& source) const override;

 protected:
  virtual std::string Format(const Value& value) const;
  virtual std::optional<Value> Parse(std::string_view text) const;

 private:
  TProperty<Value> property_;
};

using TFLEInteger = TFLEValue<int>;         // -12
using TFLEReal = TFLEValue<double>;         // 1,5
using TFLEBool = TFLEValue<bool>;           // true
using TFLEColor = TFLEValue<TColor>;        // $00C0C0C0
using TFLEString = TFLEValue<std::string>;  // "text"
using TFLEFont = TFLEValue<TFont>;          // name="Sans" size=10 color=$00000000 style=bold,italic

// An index, written as the name of its item.
class TFLEEnum final : public TFLEInteger {
 public:
  TFLEEnum(std::vector<std::string_view> items, TProperty<int> property);

 private:
  std::string Format(const int& value) const override;
  std::optional<int> Parse(std::string_view text) const override;

  std::vector<std::string_view> items_;
};

// x=10 y=-5
class TFLEIntXY final : public TFLEintrag {
 public:
  TFLEIntXY(TProperty<int> x, TProperty<int> y) : x_(std::move(x)), y_(std::move(y)) {}

  std::string ValueToText(const TPersistent& object) const override;
  void TextToValue(TPersistent& object, std::string_view text) const override;
  void ValueCopy(TPersistent& target, const TPersistent& source) const override;

 private:
  TProperty<int> x_;
  TProperty<int> y_;
};

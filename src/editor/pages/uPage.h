// Writes an editor page so that it reads like a table. See BindProperty for the accessors; the
// indexed ones get the index of their family, or that of the row that opened their sub-listing.
//
//   Page<TLamp>()
//       .Header(kTitle)
//       .Name(&TLamp::GetShowName, &TLamp::SetShowName)
//       .Real(kLimit, &TLamp::GetLimit, &TLamp::SetLimit).ShownIf(&TLamp::HasLimit)
//       .Family({1, 10}, &TLamp::GetColorQty, [](auto& each) {
//         each.Colour(kColour + " (={})", &TLamp::GetColor, &TLamp::SetColor);
//       })
//       .SubListing(kMore, Page<TLamp>().Title(kMore).Line()...)
//       .Footer(140, kDescription);
//
// A page needs no change handlers. After each write all rows read their values again, the
// conditions are asked again, and edit mode follows the element's looks and bounds.
#pragma once

#include "editor/pages/uCaptions.h"
#include "editor/pages/uRowSpecs.h"
#include "elements/uKMElementBasis.h"

template <class Owner>
class Page {
 public:
  using TIndexRange = typename Section<Owner>::TIndexRange;

  operator TEditorPage() const { return {&typeid(Owner), rows_}; }

  // Structure.

  Page& Title(TCaption caption) { return Add(TitleRow(caption, true)); }
  Page& SubTitle(TCaption caption) { return Add(TitleRow(caption, false)); }
  Page& Line() { return Add(LineRow()); }
  Page& Description(int height, const TText& text) { return Add(DescriptionRow(height, text)); }
  Page& SubListing(TCaption caption, TEditorPage subPage) {
    return Add(SubListingRow(caption, std::move(subPage)));
  }
  // The title is asked for first, so its getter may load the values.
  Page& Table(auto getTitle, auto getX, auto getY) {
    return Add(TableRow([=](TPersistent& object) -> TValueTable {
      auto& owner = static_cast<Owner&>(object);
      return {std::invoke(getTitle, owner), std::invoke(getX, owner), std::invoke(getY, owner)};
    }));
  }

  // Texts. With a second pair of accessors they get a "show" check box; a caption of its own may
  // follow.

  Page& Text(TCaption caption, auto... accessors) {
    return AddText(caption, TTextRole::Plain, accessors...);
  }
  Page& Input(auto... accessors) {
    return AddText(kInputRowCaption, TTextRole::Input, accessors...);
  }
  Page& Output(auto... accessors) {
    return AddText(kOutputRowCaption, TTextRole::Output, accessors...);
  }
  // An input with a colour swatch and a sub-listing.
  Page& Curve(TCaption caption, auto getSource, auto setSource, auto getColor, auto setColor,
              TEditorPage subPage) {
    return Add(CurveRow(caption, Bind<std::string>(getSource, setSource),
                        Bind<TColor>(getColor, setColor), std::move(subPage)));
  }
  Page& FileToSave(TCaption caption, auto get, auto set) {
    return Add(FileRow(caption, TFileRole::Save, Bind<std::string>(get, set)));
  }
  Page& FileToOpen(TCaption caption, auto get, auto set) {
    return Add(FileRow(caption, TFileRole::Open, Bind<std::string>(get, set)));
  }
  Page& Picture(TCaption caption, auto get, auto set) {
    return Add(FileRow(caption, TFileRole::Picture, Bind<std::string>(get, set)));
  }

  // Numbers. A pair has one caption and two short labels, a double two captions.

  Page& Integer(TCaption caption, auto get, auto set) {
    return Add(NumberRow(caption, Bind<int>(get, set)));
  }
  Page& Real(TCaption caption, auto get, auto set) {
    return Add(NumberRow(caption, Bind<double>(get, set)));
  }
  Page& IntegerPair(TCaption caption, TCaption label1, auto get1, auto set1, TCaption label2,
                    auto get2, auto set2) {
    return Add(PairRow(caption, label1, Bind<int>(get1, set1), label2, Bind<int>(get2, set2)));
  }
  // The pair of reals, "Min" and "Max".
  Page& Range(TCaption caption, auto getMin, auto setMin, auto getMax, auto setMax) {
    return Add(
        PairRow(caption, "Min", Bind<double>(getMin, setMin), "Max", Bind<double>(getMax, setMax)));
  }
  Page& IntegerDouble(TCaption caption1, auto get1, auto set1, TCaption caption2, auto get2,
                      auto set2) {
    return Add(DoubleRow(caption1, Bind<int>(get1, set1), caption2, Bind<int>(get2, set2)));
  }
  Page& RealDouble(TCaption caption1, auto get1, auto set1, TCaption caption2, auto get2,
                   auto set2) {
    return Add(DoubleRow(caption1, Bind<double>(get1, set1), caption2, Bind<double>(get2, set2)));
  }

  // Other values.

  Page& Flag(TCaption caption, TCaption flagCaption, auto get, auto set) {
    return Add(FlagRow(caption, flagCaption, Bind<bool>(get, set)));
  }
  Page& Choice(TCaption caption, std::vector<TCaption> items, auto get, auto set) {
    return Add(ChoiceRow(caption, std::move(items), Bind<int>(get, set)));
  }
  Page& Colour(TCaption caption, auto get, auto set) {
    return Add(ColourRow(caption, Bind<TColor>(get, set)));
  }
  Page& Font(TCaption caption, auto get, auto set) {
    return Add(FontRow(caption, Bind<TFont>(get, set)));
  }

  // About the row added last. A condition takes the owner, or the owner and the index.

  Page& ShownIf(auto condition) { return Set(&TRowSpec::shown, Condition(condition)); }
  Page& EnabledIf(auto condition) { return Set(&TRowSpec::enabled, Condition(condition)); }
  // For the two edits of a pair. A plain true or false will do as a condition.
  Page& EditsEnabledIf(auto first, auto second) {
    return Set(&TRowSpec::editsEnabled, std::vector{Condition(first), Condition(second)});
  }
  Page& Captioned(TCaption caption) { return Set(&TRowSpec::caption, caption); }
  Page& Tinted(TColor color) { return Set(&TRowSpec::color, color); }
  Page& Indexed(int index) { return Set(&TRowSpec::index, index); }

  // Runs of rows.

  // `rows` is called with this page.
  Page& With(auto rows) {
    rows(*this);
    return *this;
  }
  // Repeats `rows` for each index of the range. Only the first `count(owner)` of them are shown.
  Page& Family(TIndexRange range, auto count, auto rows) {
    for (int index = range.first; index <= range.last; ++index) {
      const std::size_t first = rows_.size();
      rows(*this);
      for (std::size_t i = first; i < rows_.size(); ++i) {
        rows_[i].index = index;
        rows_[i].shown = Condition([count, before = index - range.first](const Owner& owner) {
          return before < std::invoke(count, owner);
        });
      }
    }
    return *this;
  }

  // The rows that most elements have.

  // The title with the check box that enables the element, and a line.
  Page& Header(TCaption title) { return Add(ActivationRow(title)).Line(); }
  // The description, and a line.
  Page& Footer(int height, const TText& text) { return Description(height, text).Line(); }
  Page& Name(auto... show) { return Text(kNameCaption, &E::GetDenom, &E::SetDenom, show...); }
  Page& Position(TCaption xLabel = "X =", TCaption yLabel = "Y =") {
    return IntegerPair(kPositionCaption, xLabel, &E::GetPosX, &E::SetPosX, yLabel, &E::GetPosY,
                       &E::SetPosY);
  }
  Page& Size() {
    return IntegerPair(kSizeCaption, kWidthCaption, &E::GetSizeX, &E::SetSizeX, kHeightCaption,
                       &E::GetSizeY, &E::SetSizeY);
  }
  // Position and size between two lines.
  Page& Bounds() { return Line().Position().Size().Line(); }
  Page& Decimals(TCaption decimals = kDecimalCaption, TCaption fixed = kFixedDecimalCaption) {
    return Integer(decimals, &Owner::GetDecimal, &Owner::SetDecimal)
        .Flag(fixed, "", &Owner::GetFixedDecimal, &Owner::SetFixedDecimal);
  }
  Page& HideInRun(TCaption caption, TCaption flagCaption) {
    return Flag(caption, flagCaption, &E::GetHideInRun, &E::SetHideInRun);
  }
  Page& SendAnimation(TCaption caption = kAnimationCaption) {
    return Flag(caption, kShowCaption, &Owner::GetShowAnim, &Owner::SetShowAnim);
  }
  Page& Font() { return Font(kFontCaption, &Owner::GetFont, &Owner::SetFont); }
  Page& Background() {
    return Colour(kBackColorCaption, &Owner::GetBckGndColor, &Owner::SetBckGndColor);
  }
  // Its colour and its width.
  Page& Frame() {
    return Colour(kFrameColorCaption, &Owner::GetFrameColor, &Owner::SetFrameColor)
        .Integer(kFrameWidthCaption, &Owner::GetFrameWidth, &Owner::SetFrameWidth);
  }

 private:
  using E = TKMElement;

  template <class V>
  static TProperty<V> Bind(auto get, auto set) {
    return BindProperty<V, Owner>(get, set);
  }

  template <class C>
  static TCondition Condition(C condition) {
    return [condition]([[maybe_unused]] const TPersistent& object,
                       [[maybe_unused]] int index) -> bool {
      if constexpr (std::is_same_v<C, bool>) {
        return condition;
      } else if constexpr (std::is_invocable_v<C, const Owner&>) {
        return std::invoke(condition, static_cast<const Owner&>(object));
      } else {
        return std::invoke(condition, static_cast<const Owner&>(object), index);
      }
    };
  }

  Page& AddText(TCaption caption, TTextRole role, auto get, auto set) {
    return Add(TextRow(caption, role, Bind<std::string>(get, set)));
  }
  Page& AddText(TCaption caption, TTextRole role, auto get, auto set, auto getShow, auto setShow,
                std::optional<TCaption> showCaption = {}) {
    if (!showCaption) showCaption = role == TTextRole::Plain ? kShowCaption : kShowRowCaption;
    return Add(TextRow(caption, role, Bind<std::string>(get, set), *showCaption,
                       Bind<bool>(getShow, setShow)));
  }

  Page& Add(TRowSpec row) {
    rows_.push_back(std::move(row));
    return *this;
  }

  Page& Set(auto TRowSpec::*field, auto value) {
    rows_.back().*field = std::move(value);
    return *this;
  }

  std::vector<TRowSpec> rows_;
};

/*
 * Turns the description of a row into a TRowSpec, which holds a caption and a function that
 * creates the widget later. The functions for the kinds of row choose the widget class and pass
 * their arguments to Spec, or to TextSpec if the row has the looks of a text role. No widget
 * exists until a listing calls the stored function with its TRowSetup, so pages can be built
 * without a window.
 */
#include "editor/pages/uRowSpecs.h"

#include "editor/rows/uStructureRows.h"
#include "editor/rows/uValueRows.h"
#include "elements/uKMElementBasis.h"

namespace {

// The result keeps the arguments, so a row may refer to them.
template <class Row>
TRowSpec Spec(TCaption caption, auto... arguments) {
  // The lambda is not mutable, so the row gets the stored arguments as const lvalues and the same
  // spec can create several rows. A row that keeps a reference to an argument must not outlive
  // this function object. The new row is a child of the listing's widget, which deletes it.
  return {[... arguments = std::move(arguments)](const TRowSetup& setup) -> TEEEintrag* {
            return new Row(setup, arguments...);
          },
          caption};
}

// Puts the mark of the role in front of the other arguments, so the constructor of Row must take
// it directly after the setup.
template <class Row>
TRowSpec TextSpec(TCaption caption, TTextRole role, auto... arguments) {
  // In the order of TTextRole.
  static constexpr struct {
    const char* mark;
    // Empty for plain texts, so that the row keeps the background it has anyway.
    std::optional<TColor> color;
  } kLooks[] = {{"", {}}, {"=", 0xFEEDDC}, {">>", 0xDCFEDF}};
  // The role is the index: Input is 1 and gives the mark "=" with 0xFEEDDC. A new role needs an
  // entry here at the same place.
  const auto& look = kLooks[static_cast<int>(role)];
  TRowSpec spec = Spec<Row>(caption, look.mark, std::move(arguments)...);
  spec.color = look.color;
  return spec;
}

}  // namespace

TRowSpec TitleRow(TCaption caption, bool bold) { return Spec<TEEETitel>(caption, bold); }

// The element stores "disabled" but the box shows "active", so both accessors negate. They are
// bound to TKMElement, so the page's object has to be one.
TRowSpec ActivationRow(TCaption caption) {
  return Spec<TEEETitelActive>(
      caption, BindProperty<bool, TKMElement>(
                   [](const TKMElement& element) { return !element.GetDisabled(); },
                   [](TKMElement& element, bool active) { element.SetDisabled(!active); }));
}

TRowSpec LineRow() { return Spec<TEEELinie>({}); }

// std::cref stores a reference and not a copy, so the text must live as long as the spec and its
// rows. The pages pass constants of namespace scope.
TRowSpec DescriptionRow(int height, const TText& text) {
  return Spec<TEEEBeschreibung>({}, height, std::cref(text));
}

TRowSpec SubListingRow(TCaption caption, TEditorPage subPage) {
  return Spec<TEEESubLister>(caption, std::move(subPage));
}

TRowSpec TableRow(std::function<TValueTable(TPersistent&)> table) {
  return Spec<TEEEArrayViewer>({}, std::move(table));
}

TRowSpec TextRow(TCaption caption, TTextRole role, TProperty<std::string> text) {
  return TextSpec<TEEEZeichenfeld>(caption, role, std::move(text));
}

TRowSpec TextRow(TCaption caption, TTextRole role, TProperty<std::string> text,
                 TCaption showCaption, TProperty<bool> show) {
  return TextSpec<TEEEZeichenUAuswahl>(caption, role, std::move(text), showCaption,
                                       std::move(show));
}

// The role is fixed, so a curve row has the mark and colour of an input.
TRowSpec CurveRow(TCaption caption, TProperty<std::string> source, TProperty<TColor> color,
                  TEditorPage subPage) {
  return TextSpec<TEEEEingColSub>(caption, TTextRole::Input, std::move(source), std::move(color),
                                  std::move(subPage));
}

TRowSpec FileRow(TCaption caption, TFileRole role, TProperty<std::string> fileName) {
  // In the order of TFileRole.
  constexpr TEEEDatei::TDialog kDialogs[] = {TEEEDatei::SaveDialog, TEEEDatei::OpenDialog,
                                             TEEEDatei::PictureDialog};
  // The role is again the index, so Picture, which is 2, picks PictureDialog.
  return Spec<TEEEDatei>(caption, kDialogs[static_cast<int>(role)], std::move(fileName));
}

TRowSpec FlagRow(TCaption caption, TCaption flagCaption, TProperty<bool> flag) {
  return Spec<TEEEAuswahlFeld>(caption, flagCaption, std::move(flag));
}

TRowSpec ChoiceRow(TCaption caption, std::vector<TCaption> items, TProperty<int> choice) {
  return Spec<TEEEAuswahlbox>(caption, std::move(items), std::move(choice));
}

TRowSpec ColourRow(TCaption caption, TProperty<TColor> color) {
  return Spec<TEEEFarbe>(caption, std::move(color));
}

TRowSpec FontRow(TCaption caption, TProperty<TFont> font) {
  return Spec<TEEEFont>(caption, std::move(font));
}

template <class Number>
TRowSpec NumberRow(TCaption caption, TProperty<Number> number) {
  return Spec<TEEEEinfachFeld<Number>>(caption, std::move(number));
}

template <class Number>
TRowSpec PairRow(TCaption caption, TCaption label1, TProperty<Number> number1, TCaption label2,
                 TProperty<Number> number2) {
  return Spec<TEEEPaarFeld<Number>>(caption, label1, std::move(number1), label2,
                                    std::move(number2));
}

template <class Number>
TRowSpec DoubleRow(TCaption caption1, TProperty<Number> number1, TCaption caption2,
                   TProperty<Number> number2) {
  return Spec<TEEEDoppelFeld<Number>>(caption1, std::move(number1), caption2, std::move(number2));
}

// The templates are defined in this file, so other files can link just the number types
// instantiated here. A further type needs its own three lines.
template TRowSpec NumberRow(TCaption, TProperty<int>);
template TRowSpec NumberRow(TCaption, TProperty<double>);
template TRowSpec PairRow(TCaption, TCaption, TProperty<int>, TCaption, TProperty<int>);
template TRowSpec PairRow(TCaption, TCaption, TProperty<double>, TCaption, TProperty<double>);
template TRowSpec DoubleRow(TCaption, TProperty<int>, TCaption, TProperty<int>);
template TRowSpec DoubleRow(TCaption, TProperty<double>, TCaption, TProperty<double>);

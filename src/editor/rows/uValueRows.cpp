/*
 * Builds the rows in which a value is edited. On a load, each control takes its value from the
 * given object through a property; on an edit, a text is first parsed, and Write then stores the
 * result in the editor's object. Text that cannot be parsed changes no number or colour. The
 * number rows share their parsing in TEEENumberRow, and the font row joins two edits, a swatch and
 * a dialog into one font value.
 */
#include "editor/rows/uValueRows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWheelEvent>

#include "common/uConversions.h"
#include "platform/uLabel.h"
#include "shell/dialogs/uStandardDialogs.h"

namespace {

constexpr int kSizeForTooSmall = 9;
constexpr int kWideEditWidth = 94;  // holds any colour

std::string NumberToText(int number) { return std::to_string(number); }
std::string NumberToText(double number) { return FloatToStrSettings(number); }

template <class Number>
std::optional<Number> TextToNumber(std::string_view text) {
  // The number type picks the parser at compile time. An empty result means that the text is no
  // such number.
  if constexpr (std::is_integral_v<Number>) {
    return StrToIntCheck(text);
  } else {
    return StrToFloatCheck(text);
  }
}

// Scrolling the listing must not change the choices that pass under the pointer.
class TChoiceList final : public QComboBox {
 public:
  // Strong focus comes by Tab or click but not by the wheel, which would otherwise give the list
  // the focus.
  explicit TChoiceList(QWidget* parent) : QComboBox(parent) { setFocusPolicy(Qt::StrongFocus); }

 private:
  // An ignored wheel event passes on to the parent widget, so the listing can scroll instead.
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

// Presents the colour inside a font as a property of its own, so that a swatch can edit it.
TProperty<TColor> ColorOf(const TProperty<TFont>& font) {
  return {[font](const TPersistent& object, int index) { return font.get(object, index).color; },
          [font](TPersistent& object, int index, TColor color) {
            // Starts from the whole font as it is now, so that its name and size survive the
            // change of colour.
            TFont changed = font.get(object, index);
            changed.color = color;
            font.set(object, index, changed);
          }};
}

}  // namespace

TEEEZeichenfeld::TEEEZeichenfeld(const TRowSetup& setup, const QString& mark,
                                 TProperty<std::string> text, int editWidth)
    : TEEEintrag(setup) {
  // The mark takes its room from the end of the caption. A mark 12 wide gets 13, which leaves the
  // caption 115: it runs from 10 to 125 and the mark from there to 138, just short of the edit at
  // 140. Without a mark the caption keeps all 128.
  const int markWidth = mark.isEmpty() ? 0 : fontMetrics().horizontalAdvance(mark) + 1;
  const int captionWidth = kCaptionSpan.width - markWidth;
  AddLabel({kCaptionSpan.left, captionWidth}, Caption());
  if (!mark.isEmpty()) AddLabel({kCaptionSpan.left + captionWidth, markWidth}, mark);
  AddTextEdit({kFieldLeft, editWidth}, std::move(text));
}

TEEEZeichenUAuswahl::TEEEZeichenUAuswahl(const TRowSetup& setup, const QString& mark,
                                         TProperty<std::string> text, const TCaption& flagCaption,
                                         TProperty<bool> flag)
    : TEEEZeichenfeld(setup, mark, std::move(text), 150) {
  AddCheckBox({300, kWidth - 300}, flagCaption.Text(Index()), std::move(flag));
}

TEEEEingColSub::TEEEEingColSub(const TRowSetup& setup, const QString& mark,
                               TProperty<std::string> text, TProperty<TColor> color,
                               const TEditorPage& subPage)
    : TEEEZeichenfeld(setup, mark, std::move(text), 151) {
  AddSwatch({290, 37}, std::move(color));
  AddSubListingButton(subPage);
}

template <class Number>
TEEENumberRow<Number>::TEEENumberRow(const TRowSetup& setup) : TEEEintrag(setup) {
  AddLabel(kCaptionSpan, Caption());
}

template <class Number>
void TEEENumberRow<Number>::AddNumberEdit(TSpan span, TProperty<Number> property) {
  AddEdit(
      span,
      [=, this](const TPersistent& object) { return NumberToText(property.get(object, Index())); },
      [=, this](const std::string& text) {
        // Nothing is written for a text that is no number, and the false result keeps it in the
        // edit as typed.
        const std::optional<Number> number = TextToNumber<Number>(text);
        if (number) Write(property, *number);
        return number.has_value();
      });
}

template <class Number>
TEEEEinfachFeld<Number>::TEEEEinfachFeld(const TRowSetup& setup, TProperty<Number> number)
    : TEEENumberRow<Number>(setup) {
  // The base depends on the template parameter, so its members are found only through `this`.
  this->AddNumberEdit({this->kFieldLeft, 90}, std::move(number));
}

template <class Number>
TEEEPaarFeld<Number>::TEEEPaarFeld(const TRowSetup& setup, const TCaption& label1,
                                   TProperty<Number> number1, const TCaption& label2,
                                   TProperty<Number> number2)
    : TEEENumberRow<Number>(setup) {
  // Two pairs of label and edit, the second 115 to the right of the first.
  this->AddLabel({145, 49}, label1.Text(setup.index));
  this->AddNumberEdit({195, 50}, std::move(number1));
  this->AddLabel({260, 49}, label2.Text(setup.index));
  this->AddNumberEdit({310, 50}, std::move(number2));
}

template <class Number>
TEEEDoppelFeld<Number>::TEEEDoppelFeld(const TRowSetup& setup, TProperty<Number> number1,
                                       const TCaption& caption2, TProperty<Number> number2)
    : TEEENumberRow<Number>(setup) {
  // The first number goes under the row's own caption; caption2 belongs to the second, whose edit
  // stands where TEEEPaarFeld has its second one.
  this->AddNumberEdit({this->kFieldLeft, 50}, std::move(number1));
  this->AddLabel({200, 108}, caption2.Text(setup.index));
  this->AddNumberEdit({310, 50}, std::move(number2));
}

// The template bodies are in this file, so other files can link only the types instantiated here.
// A further number type needs its lines here too.
template class TEEEEinfachFeld<int>;
template class TEEEEinfachFeld<double>;
template class TEEEPaarFeld<int>;
template class TEEEPaarFeld<double>;
template class TEEEDoppelFeld<int>;
template class TEEEDoppelFeld<double>;

TEEEAuswahlFeld::TEEEAuswahlFeld(const TRowSetup& setup, const TCaption& flagCaption,
                                 TProperty<bool> flag)
    : TEEEintrag(setup) {
  AddLabel(kCaptionSpan, Caption());
  AddCheckBox({145, 215}, flagCaption.Text(Index()), std::move(flag));
}

TEEEAuswahlbox::TEEEAuswahlbox(const TRowSetup& setup, const std::vector<TCaption>& items,
                               TProperty<int> choice)
    : TEEEintrag(setup) {
  AddLabel(kCaptionSpan, Caption());
  auto* const list = new TChoiceList(this);
  list->setGeometry(kFieldLeft, 6, 220, 28);
  // The property stores an item's position in this list, so reordering the items changes what a
  // stored number means.
  for (const TCaption& item : items) list->addItem(item.Text(Index()));
  OnLoad([=, this](const TPersistent& object) {
    // Without this, showing another object's choice would count as a user's choice and be written
    // back.
    const QSignalBlocker loading(list);
    list->setCurrentIndex(choice.get(object, Index()));
  });
  // Connected after the items are in: the first item added moves the current index from -1 to 0,
  // which would otherwise write 0 to the object.
  connect(list, &QComboBox::currentIndexChanged, this,
          [=, this](int item) { Write(choice, item); });
}

TEEEFarbe::TEEEFarbe(const TRowSetup& setup, TProperty<TColor> color) : TEEEintrag(setup) {
  AddLabel(kCaptionSpan, Caption());
  AddEdit(
      {kFieldLeft, kWideEditWidth},
      [=, this](const TPersistent& object) { return ColorToText(color.get(object, Index())); },
      [=, this](const std::string& text) {
        const std::optional<TColor> typed = TextToColor(text);
        if (typed) Write(color, *typed);
        return typed.has_value();
      });
  // The swatch returns the action that opens its dialog, so the button does the same as a click on
  // the swatch.
  AddButton(AddSwatch({235, 92}, color));
}

TEEEFont::TEEEFont(const TRowSetup& setup, TProperty<TFont> font)
    : TEEEintrag(setup), font_(std::move(font)) {
  // Both edits share this, so Enter in either one applies the name and the size together.
  const auto apply = [this](const std::string&) { return ApplyEdits(); };
  AddLabel(kCaptionSpan, Caption());
  nameEdit_ = &AddEdit(
      {kFieldLeft, kWideEditWidth},
      [this](const TPersistent& object) { return font_.get(object, Index()).name; }, apply);
  sizeEdit_ = &AddEdit(
      {235, 35},
      [this](const TPersistent& object) { return NumberToText(font_.get(object, Index()).size); },
      apply);
  AddSwatch({275, 52}, ColorOf(font_));
  AddButton([this] {
    // The dialog starts from the current font. Without a choice, nothing is discarded or written.
    if (const std::optional<TFont> chosen = ChooseFont(Read(font_))) {
      DiscardTypedText();
      Write(font_, *chosen);
    }
  });
}

// Takes the stored font as its base, which keeps the colour, and replaces what the edits say. An
// empty name becomes the default one, a size of 0 becomes 9, and a size that is no number leaves
// the old one.
bool TEEEFont::ApplyEdits() {
  TFont font = Read(font_);
  font.name = nameEdit_->text().isEmpty() ? TFont::kDefaultName : nameEdit_->text().toStdString();
  if (const std::optional<int> typed = StrToIntCheck(sizeEdit_->text().toStdString())) {
    font.size = *typed < 1 ? kSizeForTooSmall : *typed;
  }
  // Only after both texts have been read. The edits can then show what was really stored, such as
  // 9 where 0 was typed.
  DiscardTypedText();
  Write(font_, font);
  // Every input ends in a usable font, so no text is ever turned down.
  return true;
}

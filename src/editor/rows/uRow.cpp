/*
 * Base of the editor rows: it offers the controls that rows are put together from and moves values
 * between them and the edited object. Each Add function creates a control and registers how it
 * loads, so LoadValue can fill them all without knowing the kind of row. User input goes the other
 * way through the property's setter, after which Changed makes the rows read again. Text typed but
 * not yet applied is marked by the modified flag of its edit, which the loading, applying and
 * discarding of text rely on.
 */
#include "editor/rows/uRow.h"

#include <QCheckBox>
#include <QLineEdit>

#include "editor/uPropertyEditor.h"
#include "elements/uKMElementBasis.h"
#include "platform/uLabel.h"
#include "shell/controls/uShape.h"
#include "shell/dialogs/uStandardDialogs.h"

namespace {

constexpr int kCaptionPixels = 15;
// From this size down a label may wrap: 15 and 14 pixels are tried on a single line, 13 and below
// on several.
constexpr int kWrappedCaptionPixels = 13;
constexpr int kMinCaptionPixels = 7;
constexpr int kFieldTop = 7;
constexpr int kEditHeight = 20;
constexpr int kButtonLeft = 332;
constexpr int kButtonSize = 28;

// Gives the control the largest font with which `fits` holds.
void FitFont(QWidget& control, bool bold, const std::function<bool(int pixels)>& fits) {
  // The font is set before `fits` is asked, because the callers measure the control itself. If no
  // size fits, the control keeps the smallest one, 7 pixels.
  QFont font = control.font();
  font.setBold(bold);
  for (int pixels = kCaptionPixels; pixels >= kMinCaptionPixels; --pixels) {
    font.setPixelSize(pixels);
    control.setFont(font);
    if (fits(pixels)) return;
  }
}

}  // namespace

TEEEintrag::TEEEintrag(const TRowSetup& setup)
    : QWidget(setup.listing.widget()), spec_(setup.spec), index_(setup.index) {
  // The object name is the caption with the index filled in, so rows of a family can be told
  // apart.
  setObjectName(spec_.caption.Text(index_));
  resize(kWidth, kHeight);
  if (spec_.color) SetBackground(*this, *spec_.color);
}

// With Keep, an edit the user has changed is left alone, and one that already shows the right text
// is not set again, which would move its cursor. Otherwise setText() replaces the text and also
// clears the modified flag.
void TEEEintrag::LoadValue(const TPersistent& object, TTypedText typed) {
  for (const auto& [edit, load] : edits_) {
    if (typed == TTypedText::Keep && edit->isModified()) continue;
    const QString text = QString::fromStdString(load(object));
    if (typed == TTypedText::Keep && text == edit->text()) continue;
    edit->setText(text);
    edit->setCursorPosition(0);
  }
  // These controls hold no half-typed input, so they load in either mode.
  for (const auto& load : loads_) load(object);
}

// A missing condition counts as fulfilled. `mayEnable` can lock the row whatever its own condition
// says.
void TEEEintrag::FollowConditions(const TPersistent& object, bool mayEnable) {
  const auto holds = [&](const TCondition& condition) {
    return !condition || condition(object, index_);
  };
  setVisible(holds(spec_.shown));
  setEnabled(mayEnable && holds(spec_.enabled));
  // Edits and conditions are matched by position, in the order the edits were added. The smaller
  // size is the bound, so a row without such conditions leaves its edits as they are.
  for (std::size_t i = 0; i < std::min(edits_.size(), spec_.editsEnabled.size()); ++i) {
    edits_[i].control->setEnabled(holds(spec_.editsEnabled[i]));
  }
}

// A click beside the controls also finishes typing.
void TEEEintrag::mousePressEvent(QMouseEvent*) { PropertyEditor().ApplyTypedText(); }

TLabel& TEEEintrag::AddLabel(TSpan span, const QString& text, bool bold) {
  auto& label = *new TLabel(this);
  label.setGeometry(span.left, 0, span.width, kHeight - 2);
  label.setText(text);
  // The wrapping is switched inside the check, since it depends on the size being tried and
  // changes the space needed.
  FitFont(label, bold, [&](int pixels) {
    label.setWordWrap(pixels <= kWrappedCaptionPixels);
    const QRect needed = label.fontMetrics().boundingRect(
        label.rect(), label.wordWrap() ? Qt::TextWordWrap : 0, text);
    return label.rect().contains(needed);
  });
  return label;
}

QCheckBox& TEEEintrag::AddCheckBox(TSpan span, const QString& text, TProperty<bool> property) {
  auto& box = *new QCheckBox(WithoutMnemonic(text), this);
  box.setGeometry(span.left, kFieldTop + 2, span.width, kEditHeight);
  FitFont(box, false, [&](int) { return box.sizeHint().width() <= span.width; });
  OnLoad(
      [=, this, &box](const TPersistent& object) { box.setChecked(property.get(object, index_)); });
  // clicked() comes from the user alone, while toggled() would also fire on the setChecked() above
  // and write back each loaded value.
  connect(&box, &QCheckBox::clicked, this, [=, this](bool checked) { Write(property, checked); });
  return box;
}

// `apply` returns false if it does not accept the text. The edit is then marked as modified again,
// so a later load with Keep leaves the typed text for correction.
QLineEdit& TEEEintrag::AddEdit(TSpan span, std::function<std::string(const TPersistent&)> load,
                               std::function<bool(const std::string&)> apply) {
  auto& edit = *new QLineEdit(this);
  edit.setGeometry(span.left, kFieldTop, span.width, kEditHeight);
  edits_.push_back({&edit, std::move(load)});
  connect(&edit, &QLineEdit::returnPressed, this, [&edit, apply = std::move(apply)] {
    edit.setModified(false);  // so that it shows the value as the object keeps it
    if (!apply(edit.text().toStdString())) edit.setModified(true);
  });
  return edit;
}

// Any string is accepted, so the text is written and never handed back for correction.
QLineEdit& TEEEintrag::AddTextEdit(TSpan span, TProperty<std::string> property) {
  return AddEdit(
      span, [=, this](const TPersistent& object) { return property.get(object, index_); },
      [=, this](const std::string& text) {
        Write(property, text);
        return true;
      });
}

// Returns the function that opens the colour dialog, so a row can offer it from another control as
// well.
std::function<void()> TEEEintrag::AddSwatch(TSpan span, TProperty<TColor> property) {
  auto& swatch = *new TShape(this);
  swatch.setGeometry(span.left, kFieldTop, span.width, kButtonSize);
  OnLoad([=, this, &swatch](const TPersistent& object) {
    swatch.SetFill(property.get(object, index_));
  });
  const auto choose = [=, this] {
    if (const std::optional<TColor> color = ChooseColor(Read(property))) {
      // A colour was chosen, so text still being typed in this row gives way to it. If the dialog
      // is cancelled, the text stays.
      DiscardTypedText();
      Write(property, *color);
    }
  };
  swatch.SetOnClick([choose] {
    // Applied first, so that the dialog starts with the value the typed text has led to.
    PropertyEditor().ApplyTypedText();
    choose();
  });
  return choose;
}

void TEEEintrag::AddButton(std::function<void()> onClick) {
  auto* const button = new TRibbonButton("ArrowRight", this);
  button->setGeometry(kButtonLeft, kFieldTop, kButtonSize, kButtonSize);
  connect(button, &QAbstractButton::clicked, this, std::move(onClick));
}

void TEEEintrag::AddSubListingButton(const TEditorPage& page) {
  // The page is captured by reference and has to outlive the row. The listing is made at the first
  // click and kept for later ones, and it gets the index of this row, so its accessors reach the
  // same curve or axis.
  AddButton([this, &page] {
    if (!subListing_) subListing_ = std::make_unique<TEEListing>(page, index_);
    if (Object()) PropertyEditor().Open(*subListing_);
  });
}

void TEEEintrag::DiscardTypedText() {
  // The text itself stays in the edit until the next load, which may now overwrite it.
  for (const TEdit& edit : edits_) edit.control->setModified(false);
}

TPersistent* TEEEintrag::Object() { return PropertyEditor().Object(); }

// One setting may change others, so all rows read again.
void TEEEintrag::Changed() {
  // The edited object need not be an element, a sheet for example, and then the observer is not
  // told. It hears of the change before the rows read again.
  if (auto* element = dynamic_cast<TKMElement*>(Object()))
    ElementObserver->ElementChanged(*element);
  PropertyEditor().Refresh();
}

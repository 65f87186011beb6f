/*
 * Finds the controls of an editor page by the caption of their row and works them with simulated
 * input. The lookups go through ShownRows and ControlOf, which search the current listing afresh
 * at each call, so a test need not care when rows appear or vanish. A lookup without a match
 * throws and thereby ends the test.
 */
#include "gui_support/uPageTest.h"

#include <QCheckBox>
#include <QComboBox>

#include "editor/rows/uRow.h"

namespace {

// Rows without an object name have no caption to go by and are left out, as are those hidden
// themselves.
TPtrList<TEEEintrag> ShownRows() {
  if (!PropertyEditor().ShownListing()) throw std::runtime_error("no listing is shown");
  TPtrList<TEEEintrag> rows = PropertyEditor().ShownListing()->Rows();
  std::erase_if(rows, [](QWidget* row) { return row->isHidden() || row->objectName().isEmpty(); });
  return rows;
}

// Only direct children of a row are looked at, and `nth` goes down only at a control of the wanted
// type. With two rows of the same caption and one field in each, 1 gives the field of the second
// row.
template <class Control>
Control& ControlOf(const QString& caption, int nth = 0) {
  for (const QWidget* row : ShownRows()) {
    if (row->objectName() != caption) continue;
    for (QObject* child : row->children()) {
      auto* const control = dynamic_cast<Control*>(child);
      if (control && nth-- == 0) return *control;
    }
  }
  throw std::runtime_error("no such row or control: " + caption.toStdString());
}

}  // namespace

std::vector<std::string> TPageTest::Rows() {
  std::vector<std::string> captions;
  for (const QWidget* row : ShownRows()) captions.push_back(row->objectName().toStdString());
  return captions;
}

// Reaches the row through its first child widget, so a row without any is not found.
QWidget& TPageTest::Row(const QString& caption) {
  return *ControlOf<QWidget>(caption).parentWidget();
}

QLineEdit& TPageTest::Field(const QString& caption, int nth) {
  return ControlOf<QLineEdit>(caption, nth);
}

std::string TPageTest::FieldText(const QString& caption, int nth) {
  return Field(caption, nth).text().toStdString();
}

void TPageTest::Type(const QString& caption, const QString& text, int nth) {
  QLineEdit& field = Field(caption, nth);
  ASSERT_TRUE(field.isEnabled()) << caption.toStdString();
  field.setFocus();
  field.selectAll();
  // Replaces the selected text and, unlike setText, is subject to the field's validator.
  field.insert(text);
}

// The field is looked up again for the key press, so it is found even if typing has rebuilt the
// rows.
void TPageTest::Enter(const QString& caption, const QString& text, int nth) {
  Type(caption, text, nth);
  QTest::keyClick(&Field(caption, nth), Qt::Key_Return);
}

void TPageTest::Toggle(const QString& caption, int nth) {
  ControlOf<QCheckBox>(caption, nth).click();
}

void TPageTest::Select(const QString& caption, const QString& item) {
  auto& list = ControlOf<QComboBox>(caption);
  // A list that is not editable ignores an unknown text without a word, so the item is checked
  // first.
  ASSERT_GE(list.findText(item), 0) << item.toStdString();
  list.setCurrentText(item);
}

void TPageTest::Open(const QString& caption) { ControlOf<TRibbonButton>(caption).click(); }

// Measures rather than looks, which is why hidden rows can be included. A label must hold its text
// at its present size and also lie within its parent. Check boxes and lists are compared with the
// width that they ask for.
std::vector<std::string> TPageTest::ClippedCaptions(const QWidget& listing) {
  std::vector<std::string> clipped;
  for (const QLabel* label : listing.findChildren<QLabel*>()) {
    // With word wrap the text is broken at the label's width, so a text that is too long shows up
    // as too much height.
    const QRect needed = label->fontMetrics().boundingRect(
        label->rect(), label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
    const bool fits = needed.width() <= label->width() && needed.height() <= label->height() &&
                      label->parentWidget()->rect().contains(label->geometry());
    if (!fits) clipped.push_back(label->text().toStdString());
  }
  for (const QCheckBox* box : listing.findChildren<QCheckBox*>()) {
    if (box->sizeHint().width() > box->width()) clipped.push_back(box->text().toStdString());
  }
  for (const QComboBox* list : listing.findChildren<QComboBox*>()) {
    // A list has no caption of its own, so its first item stands for it.
    if (list->sizeHint().width() > list->width())
      clipped.push_back(list->itemText(0).toStdString());
  }
  return clipped;
}

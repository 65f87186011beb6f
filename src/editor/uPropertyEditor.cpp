/*
 * Shows an object's settings as a stack of listings, of which the last in open_ is visible. Show
 * starts the stack with the page's listing, which is kept for later objects of the same page. Open
 * puts a sub-listing on top and BackClick removes it. Object and stack are set and cleared
 * together, so a null object_ means that there is nothing to hide or refresh.
 */
#include "editor/uPropertyEditor.h"

#include <QLineEdit>

#include "common/uGlobalSettings.h"
#include "editor/pages/uEEKMControls.h"
#include "elements/uKMElementBasis.h"
#include "shell/uMain.h"

namespace {

const TText kBack("upropertyeditor.seeback", "Zurück");

constexpr int kBackBarHeight = 40;

// The right one, unless the panel would cover the element there and would not on the left.
Qt::Edge EdgeFor(const TPersistent& object) {
  const auto* const element = dynamic_cast<const TKMElement*>(&object);
  if (!element) return Qt::RightEdge;
  const int left = element->mapTo(&MainForm(), QPoint()).x();
  // In a form 1200 wide the panel starts at 800. An element from 700 to 850 would be covered, and
  // as 700 is beyond 400, the panel goes left.
  const bool covered = left + element->width() > MainForm().width() - TSidePanel::kWidth;
  return covered && left > TSidePanel::kWidth ? Qt::LeftEdge : Qt::RightEdge;
}

}  // namespace

TPropertyEditor::TPropertyEditor() : TSidePanel("PanelProperties") {
  backButton_.setObjectName("BackButton");
  backButton_.setGeometry(5, 5, 100, TRibbonButton::kHeight);
  connect(&backButton_, &QAbstractButton::clicked, this, [this] { BackClick(); });

  // These leave the keyboard where it is, and what stands in the edit is what the user would save.
  for (QAbstractButton* button : MainForm().findChildren<QAbstractButton*>()) {
    if (!dynamic_cast<TIconButton*>(button)) continue;
    connect(button, &QAbstractButton::pressed, this, [this] { ApplyTypedText(); });
  }

  GlobalSettings().OnLanguageChange.Subscribe([this] { Hide(); });
  Retext(*this, [this] {
    // Comes first, because open_ points to the listings that are deleted next.
    Hide();
    listings_.clear();
    backButton_.setText(Tr(kBack));
  });
}

void TPropertyEditor::Show(TPersistent& object) {
  if (const TEditorPage* page = FindEditorPage(object)) Show(*page, object);
}

void TPropertyEditor::Show(const TEditorPage& page, TPersistent& object) {
  Hide();
  std::unique_ptr<TEEListing>& listing = listings_[&page];
  if (!listing) listing = std::make_unique<TEEListing>(page, 0);
  object_ = &object;
  open_ = {listing.get()};
  ShowTopListing();
  ShowAt(EdgeFor(object));
}

void TPropertyEditor::Hide() {
  if (!object_) return;
  HidePanel();
  ShownListing()->hide();
  open_.clear();
  object_ = nullptr;
}

void TPropertyEditor::Refresh() {
  if (object_) ShownListing()->LoadValues(*object_, TTypedText::Keep);
}

void TPropertyEditor::ApplyTypedText() {
  auto* const edit = qobject_cast<QLineEdit*>(focusWidget());
  if (edit && edit->isVisible() && edit->isModified()) Q_EMIT edit->returnPressed();
}

void TPropertyEditor::Open(TEEListing& listing) {
  TEEListing& covered = *ShownListing();
  open_.push_back(&listing);
  ShowTopListing();
  // The bar is visible by now, so its button can take the keyboard before the covered listing
  // hides and Qt passes the focus elsewhere.
  backButton_.setFocus();
  covered.hide();
}

void TPropertyEditor::BackClick() {
  if (open_.size() < 2) return;
  TEEListing& closed = *ShownListing();
  open_.pop_back();
  ShowTopListing();
  closed.hide();
}

void TPropertyEditor::ShowTopListing() {
  // The size must be set before the values are loaded, since the rows are offered the listing's
  // height.
  Arrange();
  ShownListing()->LoadValues(*object_, TTypedText::Discard);
  ShownListing()->show();
  backBar_.raise();
  backBar_.setVisible(open_.size() > 1);
}

void TPropertyEditor::Arrange() {
  backBar_.setGeometry(0, height() - kBackBarHeight, width(), kBackBarHeight);
  if (open_.empty()) return;
  // With a height of 800 the bar starts at 760 and the listing is 761 high. They share one pixel
  // line, where the raised bar lies on top.
  ShownListing()->setGeometry(0, 0, width(), open_.size() > 1 ? backBar_.y() + 1 : height());
}

/*
 * Builds a page's rows once, then fills and stacks them anew with each LoadValues. The conditions
 * come before the layout, since they decide which rows Arrange skips.
 */
#include "editor/uListing.h"

#include "editor/rows/uRow.h"
#include "editor/uPropertyEditor.h"

namespace {

constexpr std::size_t kTitleRows = 2;

}  // namespace

TEEListing::TEEListing(const TEditorPage& page, int index) : QScrollArea(&PropertyEditor()) {
  hide();
  TSidePanel::MakeScrollBox(*this);
  setWidget(new QWidget);
  widget()->setAutoFillBackground(false);
  for (const TRowSpec& spec : page.rows) {
    rows_.push_back(spec.create({*this, spec, spec.index.value_or(index)}));
  }
}

void TEEListing::LoadValues(const TPersistent& object, TTypedText typed) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->LoadValue(object, typed);
    rows_[i]->FollowConditions(object, i < kTitleRows || entriesEnabled_);
  }
  Arrange();
}

void TEEListing::Arrange() {
  int top = 0;
  for (TEEEintrag* row : rows_) {
    // Asks for the row's own state, as isVisible() would be false for all rows while the listing
    // itself is still hidden.
    if (row->isHidden()) continue;
    row->move(0, top);
    row->OfferHeight(height() - top);
    top += row->height();
  }
  widget()->resize(TEEEintrag::kWidth, top);
}

void TEEListing::resizeEvent(QResizeEvent* event) {
  Arrange();
  QScrollArea::resizeEvent(event);
}

/*
 * Shows a project page as a scroll area around a surface that paints the background and carries
 * the elements. The surface's minimum size follows the visible elements, which is what brings up
 * the scroll bars. The order of elements_ and Qt's stacking of the widgets must agree, so adding
 * and restacking change both. Background changes come back through BackgroundChanged, which
 * repaints.
 */
#include "shell/uSheet.h"

#include <QPaintEvent>

#include <algorithm>

#include "platform/uCanvas.h"
#include "shell/uSheetList.h"

namespace {

class TSurface final : public QWidget {
 public:
  // Qt need not erase the surface first, because paintEvent fills the exposed area itself.
  explicit TSurface(const TSheet& sheet) : sheet_(sheet) { setAttribute(Qt::WA_OpaquePaintEvent); }

 private:
  bool event(QEvent* event) override {
    // Qt posts the first one when a child has been moved, resized, shown or hidden.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) FitElements();
    return QWidget::event(event);
  }

  void paintEvent(QPaintEvent* event) override {
    TCanvas canvas(this);
    sheet_.Background().Paint(canvas, event->rect());
  }

  // Takes the farthest right and bottom edges. Elements of 100 by 30 at (10, 20) and 50 by 40 at
  // (200, 5) give 250 by 50; with none visible it is 0 by 0.
  void FitElements() {
    QSize extent(0, 0);
    for (const TKMElement* element : sheet_.Elements()) {
      if (element->isHidden()) continue;
      extent =
          extent.expandedTo({element->x() + element->width(), element->y() + element->height()});
    }
    setMinimumSize(extent);
  }

  const TSheet& sheet_;
};

// The name is kept as the caption of the tab, so the sheet must be in the list to have one.
std::string GetName(const TSheet& sheet) {
  return Sheets().Tabs().GetCaption(Sheets().IndexOf(sheet));
}

void SetName(TSheet& sheet, const std::string& name) {
  Sheets().Tabs().SetCaption(Sheets().IndexOf(sheet), name);
}

}  // namespace

TSheet::TSheet(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(new TSurface(*this));
  hide();
}

// Left to the destruction of elements_, the elements would go without notice to the observer.
TSheet::~TSheet() { DeleteElements(); }

// Built on the first call and shared by all sheets. The words of picMode stand in the order of
// TPicMode. Values are set through the background's setters, so their limits and the repaint apply
// here too.
const TFLSet& TSheet::Kind() {
  using B = TSheetBckgnd;
  static const TFLSet set =
      Section<TSheet>("KMSHEET", []() -> TPersistent* { return &Sheets().SheetForSection(); })
          .Text("name", GetName, SetName)
          .Text("picFile", kOfBackground<&B::GetPicFile>, kToBackground<&B::SetPicFile>)
          .Choice("picMode", {"stretch", "fixWidth", "fixHeight", "orig"},
                  kOfBackground<&B::GetPicMode>, kToBackground<&B::SetPicMode>)
          .Integer("picWidth", kOfBackground<&B::GetPicWidth>, kToBackground<&B::SetPicWidth>)
          .Integer("picHeight", kOfBackground<&B::GetPicHeight>, kToBackground<&B::SetPicHeight>)
          .Colour("bckColor", kOfBackground<&B::GetColor>, kToBackground<&B::SetColor>);
  return set;
}

TPtrList<TKMElement> TSheet::Elements() const {
  TPtrList<TKMElement> elements;
  for (const auto& element : elements_) elements.push_back(element.get());
  return elements;
}

TKMElement& TSheet::Add(std::unique_ptr<TKMElement> element) {
  TKMElement& added = *elements_.emplace_back(std::move(element));
  added.setParent(&Surface());
  // Needed because a widget given a new parent is hidden.
  added.show();
  return added;
}

void TSheet::Delete(TKMElement& element) {
  // The observer hears of it while the element is still whole and listed.
  ElementObserver->ElementDeleting(element);
  element.hide();
  const auto place = Find(element);
  // Outlives the erase below, so the list no longer holds the element when its destructor runs.
  const std::unique_ptr<TKMElement> unlisted = std::move(*place);
  elements_.erase(place);
}

// Goes from the top down, so no erase has to move other entries.
void TSheet::DeleteElements() {
  while (!elements_.empty()) Delete(*elements_.back());
}

void TSheet::BringToFront(TKMElement& element) {
  const auto place = Find(element);
  // The others keep their order: B brought forward in A B C D gives A C D B.
  std::rotate(place, place + 1, elements_.end());
  element.raise();
}

void TSheet::SendToBack(TKMElement& element) {
  const auto place = Find(element);
  // Likewise, C sent back in A B C D gives C A B D.
  std::rotate(elements_.begin(), place, place + 1);
  element.lower();
}

// The callers use the result directly, so the element must be on this sheet.
TSheet::TElements::iterator TSheet::Find(const TKMElement& element) {
  return std::ranges::find_if(elements_,
                              [&](const auto& listed) { return listed.get() == &element; });
}

void TSheet::BackgroundChanged() {
  viewport()->update();  // with the overlay of edit mode
  if (&Sheets().Current() == this) Sheets().Tabs().SetColor(background_.GetColor());
}

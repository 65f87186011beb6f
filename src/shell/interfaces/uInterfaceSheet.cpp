#include "shell/interfaces/uInterfaceSheet.h"

#include <QHBoxLayout>
#include <QStyle>

#include "channels/uTerminal.h"
#include "platform/uCanvas.h"
#include "shell/interfaces/uSettingsFrame.h"
#include "shell/uToolView.h"

namespace {

constexpr int kLine = 1;
constexpr int kColumnWidth = TPortBox::kWidth + 2 * kLine;
// Leaves room for the tallest frame in a window of the design size.
constexpr int kVerticalMargin = 9;

}  // namespace

TInterfaceSheet::TInterfaceSheet() {
  setObjectName("Background");
  column_.setObjectName("ScrollBoxPB");
  outline_.setObjectName("Frame");
  notebook_.setObjectName("NotebookPorts");

  setFrameShape(NoFrame);
  setWidgetResizable(true);
  setWidget(&content_);
  SetBackground(content_, kToolViewColor);

  column_.setFrameShape(NoFrame);
  column_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  column_.setFixedWidth(kColumnWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  column_.setWidget(&outline_);
  SetBackground(*column_.viewport(), kToolViewColor);
  outline_.SetColor(kPanelOutline);

  auto* const layout = new QHBoxLayout(&content_);
  layout->setContentsMargins(kToolViewMargin, kVerticalMargin, kToolViewMargin, kVerticalMargin);
  layout->setSpacing(2);
  layout->addWidget(&column_);
  layout->addWidget(&notebook_);
  layout->addStretch();
  notebook_.hide();
  ArrangePortBoxes();
}

void TInterfaceSheet::SelectPortBox(TPortBox& box) {
  // First, so that a field that is being edited still applies to the interface before.
  box.setFocus();
  DeselectPortBox();
  selected_ = &box;
  box.SetSelected(true);
  if (Terminal().Connected()) return;

  TSettingsFrame& frame = FrameOf(box.Kind());
  frame.LoadFromPort(box);
  notebook_.setCurrentWidget(&frame);
  notebook_.show();
}

void TInterfaceSheet::DeselectPortBox() {
  // Hiding takes the focus from a field, which then applies what was typed.
  notebook_.hide();
  for (const auto& [kind, frame] : frames_) frame->ForgetPort();
  if (selected_) selected_->SetSelected(false);
  selected_ = nullptr;
}

void TInterfaceSheet::DeleteSelectedPortBox() {
  if (selected_ && !Terminal().Connected()) TKMPort::Free(selected_->Port());
}

void TInterfaceSheet::PortAdded(TKMPort& port) {
  const TPortKind* const kind = FindPortKind(port);
  if (!kind) return;
  TPortBox& box = *portBoxes_.emplace_back(std::make_unique<TPortBox>(port, *kind, &outline_));
  box.OnClick = [this, &box] { SelectPortBox(box); };
  // Not from within the box's own event handler.
  box.OnDeleteKey = [this] {
    QMetaObject::invokeMethod(
        this, [this] { DeleteSelectedPortBox(); }, Qt::QueuedConnection);
  };
  ArrangePortBoxes();
  box.show();
  if (isVisible()) column_.ensureWidgetVisible(&box, 0, kLine);
}

void TInterfaceSheet::PortRemoving(TKMPort& port) {
  const TPortBox* const box = BoxOf(port);
  if (box == selected_) DeselectPortBox();
  std::erase_if(portBoxes_, [box](const auto& listed) { return listed.get() == box; });
  ArrangePortBoxes();
}

void TInterfaceSheet::PortDisabledChanged(TKMPort& port) {
  if (TPortBox* const box = BoxOf(port)) box->ShowSummary();
}

void TInterfaceSheet::SetLED(TKMPort& port, bool connected) {
  if (TPortBox* const box = BoxOf(port)) box->SetLED(connected);
}

void TInterfaceSheet::HideLED(TKMPort& port) {
  if (TPortBox* const box = BoxOf(port)) box->HideLED();
}

TPortBox* TInterfaceSheet::BoxOf(const TKMPort& port) const {
  for (const auto& box : portBoxes_) {
    if (&box->Port() == &port) return box.get();
  }
  return nullptr;
}

TSettingsFrame& TInterfaceSheet::FrameOf(const TPortKind& kind) {
  TSettingsFrame*& frame = frames_[&kind];
  if (!frame) notebook_.addWidget(frame = kind.newFrame().release());
  return *frame;
}

void TInterfaceSheet::ArrangePortBoxes() {
  int top = kLine;
  for (const auto& box : portBoxes_) {
    box->move(kLine, top);
    top += box->height() + kLine;
  }
  outline_.resize(kColumnWidth, top);
}

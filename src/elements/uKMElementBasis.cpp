/*
 * Implements what the kinds share: placing, bounds, frame, notifications, and the way from other
 * threads to the GUI thread. A new element is constructed, laid out, adopted by the sheets and
 * only then marked as placed; from there on NotifyElementChanged also reaches edit mode. Other
 * threads leave a request in an atomic and post a call, which RunPosted serves. Sub-elements
 * register with their owner and report changes through it, and sending elements check, send and
 * animate in one go.
 */
#include "elements/uKMElementBasis.h"

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "common/uStringScan.h"
#include "platform/uCanvas.h"

namespace {

TColor CompileStateColor(TCompileState state) {
  if (state == TCompileState::Idle) return kSilver;
  return state == TCompileState::Compiled ? 0x85C47D : 0x2222BD;
}

bool IsSanePosition(int position) {
  return position >= -TKMElement::kMaxExtent && position <= TKMElement::kMaxExtent;
}

}  // namespace

TCompileState CompileStateOf(const TBinding& binding) {
  if (binding.CompiledOk()) return TCompileState::Compiled;
  // An empty source counts as Idle, so only a source with text can be Failed.
  return binding.SourceEmpty() ? TCompileState::Idle : TCompileState::Failed;
}

// Without sheets the element is destroyed along with the parameter, and the caller gets null.
TKMElement* TElementHost::Adopt(std::unique_ptr<TKMElement>) { return nullptr; }

TKMElement::TKMElement(const TElementKind& kind) : TBinding(kind.bindingMode), kind_(kind) {
  setObjectName(kind.typeName);
  // Not Resize, because a virtual PanelResize called from this constructor would not reach the
  // kind's own; Place calls it later.
  setGeometry({QPoint(), kind.defaultSize});
}

TKMElement* TKMElement::Place(std::unique_ptr<TKMElement> element) {
  element->UpdateCaption();
  element->PanelResize();
  TKMElement* const placed = ElementHost->Adopt(std::move(element));
  if (placed) {
    placed->placed_ = true;
    ElementObserver->ElementCreated(*placed);
  }
  return placed;
}

TKMElement* TKMElement::Clone() const {
  auto* const copy = static_cast<TKMElement*>(FileSet().Create());
  FileSet().ValueCopy(*copy, *this);
  // Has to follow ValueCopy, which may have copied the original's position.
  copy->Move(0, 0);
  return copy;
}

TPtrList<TBinding> TKMElement::Bindings() {
  TPtrList<TBinding> bindings{this};
  bindings.insert(bindings.end(), subElements_.begin(), subElements_.end());
  return bindings;
}

void TKMElement::ApplyInitialValue() {
  SetValue(initialValue_);
  Update();
}

void TKMElement::ShowCompileState() {
  compileStateColor_ = CompileStateColor(disabled_ ? TCompileState::Idle : CompileState());
  update();
}

void TKMElement::RestoreFrameColour() {
  compileStateColor_.reset();
  update();
}

void TKMElement::PostTrigger(bool flag) {
  // Stored before the post, so that the call finds it. True and then false, posted before the GUI
  // thread runs, end in one Trigger(false).
  postedTrigger_ = flag;
  postedCall_.Post();
}

void TKMElement::PostSendAnim(TSendState state) {
  postedSendState_ = static_cast<int>(state);
  postedCall_.Post();
}

void TKMElement::RunPosted() {
  // The exchange takes and clears in one step, so a post arriving meanwhile is not lost, and a
  // second pending call finds nothing to do.
  if (const int flag = postedTrigger_.exchange(kNothingPosted); flag != kNothingPosted) {
    Trigger(flag != 0);
  }
  if (const int state = postedSendState_.exchange(kNothingPosted); state != kNothingPosted) {
    if (isVisible()) TAnim::Start(*this, static_cast<TSendState>(state));
  }
}

void TKMElement::SetDenom(const std::string& denom) {
  SetCaptionPart(denom_, CutToCharacters(denom, kMaxDenomLength));
}

void TKMElement::SetSource(const std::string& source) {
  TBinding::SetSource(source);
  SourceChanged();
  NotifyElementChanged();
}

void TKMElement::SetPosX(int left) {
  if (IsSanePosition(left)) Move(left, y());
}

void TKMElement::SetPosY(int top) {
  if (IsSanePosition(top)) Move(x(), top);
}

void TKMElement::SetSizeX(int newWidth) {
  // 9500 is ignored and the old width stays, while -5 passes and becomes 0 in Resize.
  if (newWidth <= kMaxExtent) Resize(newWidth, height());
}

void TKMElement::SetSizeY(int newHeight) {
  if (newHeight <= kMaxExtent) Resize(width(), newHeight);
}

void TKMElement::SetBckGndColor(TColor color) {
  bckGndColor_ = color;
  NotifyElementChanged();
}

void TKMElement::SetFrameColor(TColor color) {
  frameColor_ = color;
  NotifyElementChanged();
}

void TKMElement::SetFrameWidth(int frameWidth) {
  frameWidth_ = Clamp(frameWidth, 0, kMaxExtent);
  PanelResize();
  NotifyElementChanged();
}

void TKMElement::SetInitialValue(double value) {
  initialValue_ = value;
  // Also overwrites the current value, but calls no Update.
  SetValueLocked(value);
}

int TKMElement::GetInitVal() const { return RoundClamped(initialValue_, INT_MIN, INT_MAX); }

void TKMElement::Move(int left, int top) {
  move(left, top);
  updateGeometry();  // the sheet's scroll range follows
  NotifyElementChanged();
}

void TKMElement::Resize(int newWidth, int newHeight) {
  const QSize newSize(Clamp(newWidth, 0, kMaxExtent), Clamp(newHeight, 0, kMaxExtent));
  // Compared after clamping. This return also ends the recursion when a kind's PanelResize resizes
  // the element again.
  if (newSize == size()) return;
  // Qt holds back the resize event of a hidden widget, so the layout cannot wait for that.
  resize(newSize);
  updateGeometry();
  PanelResize();
  NotifyElementChanged();
}

void TKMElement::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  Paint(canvas);
}

void TKMElement::Paint(TCanvas& canvas) {
  canvas.FillRect(0, 0, width(), height(), bckGndColor_);
  // The compile-state colour only covers frameColor_, so resetting it brings the user's colour
  // back.
  canvas.FrameRect(0, 0, width(), height(), compileStateColor_.value_or(frameColor_), frameWidth_);
}

QRect TKMElement::Inside() const {
  // A width of 10 with a frame of 6 would give -2, hence the 0.
  return {frameWidth_, frameWidth_, std::max(width() - 2 * frameWidth_, 0),
          std::max(height() - 2 * frameWidth_, 0)};
}

void TKMElement::NotifyElementChanged() {
  update();
  if (placed_) ElementObserver->ElementChanged(*this);
}

void TKMElement::NotifyValueHook() {
  if (Terminal().Connected()) ValueObserver->ValueShown(*this);
}

TAttachedKMElement::TAttachedKMElement(TKMElement& owner, TBindingMode mode)
    : TBinding(mode), owner_(owner) {
  // Runs while the owner's members are being constructed; its base, and with it this list, already
  // exists. Sub-elements are therefore listed in the order of their declaration.
  owner.subElements_.push_back(this);
}

void TAttachedKMElement::SetSource(const std::string& source) {
  TBinding::SetSource(source);
  owner_.SourceChanged();
  owner_.NotifyElementChanged();
}

void TAttachedKMElement::SetValue(double value) {
  TBinding::SetValue(value);
  // Called after storing, in the delivering thread, so the callback must touch no widget.
  if (OnValue) OnValue(value);
}

void TAttachedKMElement::SetString(const std::string& text) {
  TBinding::SetString(text);
  if (OnString) OnString(text);
}

void TAttachedKMElement::ApplyInitialValue() {
  // Runs OnValue with 0 as well, before OnInit.
  SetValue(0);
  if (OnInit) OnInit();
}

bool TKMAnimElement::CanSend() {
  const bool connected = Terminal().Connected();
  if (connected && Output().CompiledOk()) return true;
  // While disconnected the answer is NotSent, even if the source did not compile either.
  Animate(connected ? TSendState::Invalid : TSendState::NotSent);
  return false;
}

bool TKMAnimElement::SendFloat(double value) {
  if (!CanSend()) return false;
  ShowSendResult(Terminal().SendFloat(Output().OutputChannel(), value));
  // True says that sending was tried; whether the terminal took the value shows only in the
  // animation.
  return true;
}

bool TKMAnimElement::SendString(std::string_view text) {
  if (!CanSend()) return false;
  ShowSendResult(Terminal().SendString(Output().OutputChannel(), text));
  return true;
}

void TKMAnimElement::Animate(TSendState state) {
  if (showAnim_) TAnim::Start(*this, state);
}

/*
 * Each delivered value or text becomes a timed sample, and a later Update turns the waiting
 * samples into memo lines. SetValue and SetString first let the base store the entry, because
 * RecordEntry takes its cell from the element itself. The stamps restart on the first stream start
 * and whenever the initial value is applied; between other runs they are paused and resumed.
 */
#include "elements/displays/uKMConsole.h"

#include "common/uGraphics.h"
#include "platform/uCanvas.h"

namespace {

constexpr TColor kMemoColor = 0x474747;
constexpr TColor kTitleColor = 0xF0F0F0;
constexpr int kTitleIndent = 5;
constexpr int kAboveTitle = 3;
constexpr int kBelowTitle = 2;

}  // namespace

const TElementKind& TKMConsole::Kind() {
  using T = TKMConsole;
  static const TElementKind kind{
      .typeName = "KMConsole",
      .bindingMode = TBindingMode::NumberOrText,
      .defaultSize = {400, 250},
      .fileSet = ElementSection<T>("KMCONSOLE")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Flag("showName", &T::GetShowName, &T::SetShowName)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .With(kBoundsKeys)
                     .Integer("maxLineQty", &T::GetMaxLineQty, &T::SetMaxLineQty)
                     .With(kStampKeys)
                     .Text("separator", &T::GetSeparator, &T::SetSeparator)
                     .Font("font", &T::GetFont, &T::SetFont)
                     .Colour("fTagColor", &T::GetTagColor, &T::SetTagColor)
                     .With(kBackgroundAndFrameKeys)};
  return kind;
}

TKMConsole::TKMConsole() : TKMElement(Kind()) {
  SetFont({.name = "Lucida Console", .size = 10, .color = 0xECFFFF});
  SetBckGndColor(kMemoColor);
}

void TKMConsole::SetValue(double value) {
  TKMElement::SetValue(value);
  RecordEntry();
}

void TKMConsole::SetString(const std::string& text) {
  TKMElement::SetString(text);
  RecordEntry();
}

void TKMConsole::RecordEntry() {
  // Without a compiled input the entry leaves no line.
  if (!CompiledOk()) return;
  samples_.Put({SampleTime(), {TakeCell(*this)}});
  SetDirty(true);  // a refresh may have come between the value and its sample
}

void TKMConsole::Update() {
  TKMElement::Update();
  // Swap hands over what has gathered since the last refresh, so one refresh may add several lines
  // or none.
  for (const auto& sample : samples_.Swap()) {
    memo_.SetLineLimit(maxLineQty_);
    memo_.AppendLine(NextStamps(sample.time, separator_), tagColor_, CellText(sample.cells[0]));
  }
  NotifyValueHook();
}

void TKMConsole::ApplyInitialValue() {
  // Calls the base on purpose: this class's own SetValue would record the initial value as a line.
  TKMElement::SetValue(GetInitialValue());
  samples_.Clear();
  memo_.Clear();
  RestartStamps();
  Update();
}

void TKMConsole::StreamStart() {
  samples_.Clear();
  // True only on the first start. Later starts skip the restart and just resume the stamps.
  if (!std::exchange(started_, true)) RestartStamps();
  ResumeStamps();
}

void TKMConsole::StreamStop() {
  // Writes out the samples still waiting before the stamps are paused.
  Update();
  PauseStamps();
}

void TKMConsole::SetFont(const TFont& font) {
  font_ = font;
  SetTextFont(memo_, font);
  NotifyElementChanged();
}

void TKMConsole::SetBckGndColor(TColor color) {
  memo_.SetBackColor(color);
  TKMElement::SetBckGndColor(color);
}

void TKMConsole::UpdateCaption() {
  // With both parts shown this gives "name=source"; with the source alone the title starts with
  // "=".
  title_.SetCaption((showName_ ? GetDenom() : "") + (showSource_ ? '=' + GetSource() : ""));
  title_.setVisible(showName_ || showSource_);
  // The memo moves up or down as the title goes or comes.
  PanelResize();
}

void TKMConsole::PanelResize() {
  const int frame = GetFrameWidth();
  const int innerWidth = Inside().width();
  const int titleHeight = GetTextHeight(title_.GetFont());
  title_.setGeometry(frame + kTitleIndent, frame + kAboveTitle,
                     std::max(innerWidth - 2 * kTitleIndent, 0), titleHeight);
  // With a frame of 1 and a text height of 16 the lines start at 1 + 3 + 16 + 2 = 22; without a
  // title they start at 1, right below the frame.
  const int top = frame + (showName_ || showSource_ ? kAboveTitle + titleHeight + kBelowTitle : 0);
  memo_.setGeometry(frame, top, innerWidth, std::max(height() - frame - top, 0));
}

void TKMConsole::Paint(TCanvas& canvas) {
  TKMElement::Paint(canvas);
  const int frame = GetFrameWidth();
  canvas.FillRect(frame, frame, width() - frame, height() - frame, kTitleColor);
}

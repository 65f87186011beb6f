// Lists every number and text that its input delivers, line under line.
#pragma once

#include "elements/uKMElementBasis.h"
#include "elements/uLineLog.h"
#include "platform/uLabel.h"
#include "platform/uMemo.h"

// The console joins an element, which receives the input, with TLineStamps, which supplies the
// text in front of each line. samples_ stands between delivery and display: entries wait there
// with their time until Update moves them into memo_. title_ lies above the memo and takes room
// only while the name or the source is shown.
class TKMConsole final : public TKMElement, public TLineStamps {
 public:
  static const TElementKind& Kind();

  TKMConsole();

  void SetValue(double value) override;
  void SetString(const std::string& text) override;
  void Update() override;
  void ApplyInitialValue() override;
  void StreamStart() override;
  void StreamStop() override;

  bool GetShowName() const { return showName_; }
  void SetShowName(bool show) { SetCaptionPart(showName_, show); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  int GetMaxLineQty() const { return maxLineQty_; }
  // Keeps at least one line. The memo learns of a new limit when Update next appends a line.
  void SetMaxLineQty(int quantity) { maxLineQty_ = std::max(quantity, 1); }
  const std::string& GetSeparator() const { return separator_; }
  void SetSeparator(const std::string& separator) { separator_ = separator; }
  const TFont& GetFont() const { return font_; }
  void SetFont(const TFont& font);
  TColor GetTagColor() const { return tagColor_; }
  void SetTagColor(TColor color) { tagColor_ = color; }
  // Of the lines; the title keeps its own.
  void SetBckGndColor(TColor color) override;

 private:
  void UpdateCaption() override;
  void PanelResize() override;
  void Paint(TCanvas& canvas) override;

  void RecordEntry();

  TLabel title_{this};
  TMemo memo_{this};
  bool showName_ = false;
  bool showSource_ = false;
  int maxLineQty_ = 200;
  std::string separator_ = " ";
  TFont font_;
  TColor tagColor_ = kGrey;

  TSampleBuffer<1> samples_;
  // Set by the first StreamStart and never cleared.
  bool started_ = false;
};

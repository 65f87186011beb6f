// A linear scale with a needle for the input and a slider for the output.
#pragma once

#include "elements/displays/uAnalogScale.h"
#include "elements/displays/uKMGauge.h"
#include "platform/uLabel.h"

// Owns the scale, the two lines of text above it and the labels along it. The setters go through
// different helpers depending on what their value affects: whether something takes up room, what a
// text says or measures, or just how the scale is painted.
class TKMAnalogDisp final : public TKMGauge {
 public:
  // The measured text width is kept, so that spacing and centring need not measure it again.
  struct TScaleLabel {
    QString text;
    int width;
    int distance;  // from the start of the scale
  };

  static const TElementKind& Kind();

  TKMAnalogDisp();

  // Brings the needle and the number of the input line to the current value; the slider is left
  // alone.
  void Update() override;

  // Those that have room.
  const std::vector<TScaleLabel>& ScaleLabels() const { return scaleLabels_; }

  const std::string& GetOutDenom() const { return outDenom_; }
  void SetOutDenom(const std::string& denom);
  bool GetShowOutName() const { return showOutName_; }
  void SetShowOutName(bool show) { SetLayoutPart(showOutName_, show); }
  bool GetShowOutSource() const { return showOutSource_; }
  void SetShowOutSource(bool show) { SetLayoutPart(showOutSource_, show); }
  bool GetShowNumeric() const { return showNumeric_; }
  void SetShowNumeric(bool show) { SetLayoutPart(showNumeric_, show); }
  bool GetScaleLabeling() const { return scaleLabeling_; }
  void SetScaleLabeling(bool show) { SetLayoutPart(scaleLabeling_, show); }
  int GetDecimal() const { return decimal_; }
  void SetDecimal(int decimal);
  bool GetFixedDecimal() const { return fixedDecimal_; }
  void SetFixedDecimal(bool fixed) { SetCaptionPart(fixedDecimal_, fixed); }
  int GetSpacing() const { return scale_.spacing; }
  // The number of divisions decides which labels there are, so a repaint would not be enough here.
  // Subspacing only affects painted lines.
  void SetSpacing(int spacing) { SetCaptionPart(scale_.spacing, spacing); }
  int GetSubspacing() const { return scale_.subspacing; }
  void SetSubspacing(int subspacing) { SetLook(scale_.subspacing, subspacing); }
  double GetThickness() const { return scale_.thickness; }
  void SetThickness(double thickness) { SetLook(scale_.thickness, thickness); }
  double GetSubThickness() const { return scale_.subThickness; }
  void SetSubThickness(double thickness) { SetLook(scale_.subThickness, thickness); }
  int GetSlideSpacing() const { return slideSpacing_; }
  // Nothing is drawn from this value, so nothing is repainted; Track hands it on together with the
  // span.
  void SetSlideSpacing(int steps) { slideSpacing_ = steps; }
  const TFont& GetFont() const { return font_; }
  void SetFont(const TFont& font) { SetCaptionPart(font_, font); }
  TColor GetScaleBckGndColor() const { return scale_.backgroundColor; }
  void SetScaleBckGndColor(TColor color) { SetLook(scale_.backgroundColor, color); }
  TColor GetNeedleColor() const { return scale_.needleColor; }
  void SetNeedleColor(TColor color) { SetLook(scale_.needleColor, color); }
  TColor GetScaleColor() const { return scale_.scaleColor; }
  void SetScaleColor(TColor color) { SetLook(scale_.scaleColor, color); }

 private:
  // A line above the scale: a caption, and a number at its right.
  struct TCaptionLine {
    // Both labels are child widgets of the element. The number is aligned right, so its end stays
    // in place as its digits change.
    explicit TCaptionLine(QWidget* parent) : caption(parent), number(parent, Qt::AlignRight) {}

    TLabel caption;
    TLabel number;
    // 0 for a hidden line, which then pushes nothing down and gets no number.
    int height = 0;
  };

  void UpdateCaption() override;
  void PanelResize() override;
  void Paint(TCanvas& canvas) override;
  TTrack Track() const override;
  void PaintGauge(TGaugeCanvas& canvas) const override;
  void DragTo(double ratio) override;
  void ChangeLayout(const std::function<void()>& change) override;
  // The same value lies elsewhere on a new range, so it goes through SetValue once more.
  void RangeChanged() override { SetValue(GetValueLocked()); }

  std::string NumberText(double value) const;
  void ShowNumber(TCaptionLine& line, double value);
  // Without a name or a source, that part is left out.
  std::string Caption(const std::optional<std::string>& name,
                      const std::optional<std::string>& source) const;
  void ShowLine(TCaptionLine& line, bool shown, const std::string& caption, double value);
  void ArrangeScaleLabels();

  // Holds the ratios of the needle and the slider as well as the look.
  TAnalogDisp scale_;
  TCaptionLine inputLine_{this};
  TCaptionLine outputLine_{this};
  // Rebuilt by PanelResize, and empty while scaleLabeling_ is off.
  std::vector<TScaleLabel> scaleLabels_;

  // Cut to kMaxDenomLength characters by its setter.
  std::string outDenom_;
  bool showOutName_ = false;
  bool showOutSource_ = false;
  bool showNumeric_ = false;
  bool scaleLabeling_ = false;
  // Kept from 0 to kMaxDecimals by its setter.
  int decimal_ = 2;
  bool fixedDecimal_ = false;
  int slideSpacing_ = 20;
  TFont font_;
};

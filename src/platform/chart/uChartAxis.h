// An axis of a chart: its settings, and how it is measured and drawn. GUI thread only.
#pragma once

#include <QRect>
#include <QString>

#include "platform/chart/uChartSource.h"
#include "platform/uStyle.h"

class TCanvas;

enum class TAxisSide { Left, Right, Bottom };

struct TChartAxis {
  TChartRange range;  // what it shows while the chart is not zoomed
  const TCustomChartSource* marks = nullptr;
  bool visible = false;
  bool gridVisible = false;
  TAxisSide side = TAxisSide::Left;
  TColor color = kBlack;
  TFont labelFont;
  std::string title;
  bool titleVisible = false;
  TFont titleFont;
};

// An axis with the marks of the range that it shows at the moment.
class TAxisPainter {
 public:
  TAxisPainter(const TChartAxis& axis, TChartRange shown);

  TAxisSide Side() const { return axis_.side; }
  // The room that it takes across its line, and how far a label may stick out beyond its ends.
  int Thickness() const;
  int Overhang() const { return (LabelLength() + 1) / 2; }

  void PaintGrid(TCanvas& canvas, const QRect& plot) const;
  // With its line `distance` pixels away from the plot's edge.
  void Paint(TCanvas& canvas, const QRect& plot, int distance) const;

 private:
  struct TLabelledMark {
    double fraction;
    QString text;
    int width;
  };

  bool IsVertical() const { return axis_.side != TAxisSide::Bottom; }
  bool HasTitle() const { return axis_.titleVisible && !axis_.title.empty(); }
  int LabelLength() const { return IsVertical() ? labelHeight_ : labelWidth_; }
  int LabelsEnd() const;
  // The point `distance` pixels outside the plot's edge, at a fraction of the axis.
  QPoint PointAt(const QRect& plot, double fraction, int distance) const;
  std::size_t LabelStride(const QRect& plot) const;
  void PaintTitle(TCanvas& canvas, const QRect& plot, int distance) const;

  const TChartAxis& axis_;
  std::vector<TLabelledMark> marks_;
  int labelWidth_ = 0;  // of the widest
  int labelHeight_ = 0;
  int titleHeight_ = 0;
};

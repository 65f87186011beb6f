// A line chart with one horizontal axis and any number of vertical ones, which the user can zoom
// and pan. It does no work until it is painted. GUI thread only.
#pragma once

#include <QWidget>

#include "platform/chart/uChartAxis.h"
#include "platform/chart/uChartToolset.h"
#include "platform/chart/uSeriesTrace.h"

class TChart final : public QWidget {
 public:
  // The vertical axes count from 1, as the series do. Those of a side stand from the inside out.
  static constexpr int kXAxis = 0;

  TChart(QWidget* parent, int seriesCount, int yAxisCount);

  // Whatever is changed through an Edit operation shows with the next repaint.
  const TChartAxis& Axis(int axis) const { return axes_.at(axis); }
  TChartAxis& EditAxis(int axis) { return Edit(axes_.at(axis)); }
  const TLineSeries& Series(int number) const { return series_.at(number - 1); }
  TLineSeries& EditSeries(int number) { return Edit(series_.at(number - 1)); }

  void SetColor(TColor color) { Edit(color_) = color; }
  TColor GetPlotColor() const { return plotColor_; }
  void SetPlotColor(TColor color) { Edit(plotColor_) = color; }

  // Panning counts as zooming.
  bool IsZoomed() const { return tools_.View() != TChartView(); }
  TChartRange ShownRange(int axis) const;
  // The shown ranges reach from its first pixels to its last.
  QRect PlotRect() const { return PlotRect(VisibleAxes()); }

 private:
  template <class T>
  T& Edit(T& part) {
    update();
    return part;
  }

  std::vector<TAxisPainter> VisibleAxes() const;
  QRect PlotRect(const std::vector<TAxisPainter>& axes) const;
  void PaintSeries(QPainter& painter, const QRect& plot, const QRect& exposed);

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  std::vector<TChartAxis> axes_;
  std::vector<TLineSeries> series_;
  std::vector<TSeriesTrace> traces_;  // one for each series
  TColor color_ = kWhite;
  TColor plotColor_ = kWhite;
  TChartToolset tools_;
};

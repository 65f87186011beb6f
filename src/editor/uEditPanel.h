// The overlay that covers a sheet in edit mode. It paints the grid, the elements' pictures and the
// selection, and takes the mouse in place of the elements. GUI thread only.
#pragma once

#include <QPointer>
#include <QWidget>

#include "elements/uKMElementBasis.h"

class TCanvas;
class TSheet;

class TEditPanel final : public QWidget {
 public:
  // Hidden at first. The sheet owns it.
  explicit TEditPanel(TSheet& sheet);

  static TEditPanel& Of(const TSheet& sheet);

 private:
  TKMElement* ElementAt(QPoint point) const;
  // Where the element's picture is: with the element, unless it is being dragged.
  QRect BoundsOf(TKMElement& element) const;
  void UpdateSelected();
  void Drop();
  void EndPress();
  static void PaintGrid(TCanvas& canvas, const QRect& area);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent*) override { EndPress(); }

  // Whether the pictures of the selection follow the pointer.
  bool Moving() const { return dragging_ && button_ == Qt::LeftButton; }

  TSheet& sheet_;

  // The press that is under way.
  Qt::MouseButton button_ = Qt::NoButton;
  QPointer<TKMElement> pressed_;  // null on the empty overlay
  QPoint pressPoint_;
  bool dragging_ = false;
  QPoint offset_;
  bool snapping_ = false;
};

// The strip of main tabs above the ribbon. GUI thread only.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "common/uText.h"
#include "platform/uStyle.h"

class TCanvas;

class TTabBar final : public QWidget {
 public:
  // The active tab fades into `tabColor` at its bottom edge.
  TTabBar(QWidget* parent, const std::vector<const TText*>& captions, TColor barColor,
          TColor tabColor);

  std::function<void()> OnChange;

  int ActiveIndex() const { return activeIndex_; }
  // Also selects a disabled tab: those refuse only the mouse.
  void SetActiveIndex(int index);
  void SetTabEnabled(int index, bool enabled);
  QRect TabRect(int index) const;

 private:
  struct TTabElement {
    const TText* caption;
    bool enabled = true;
  };

  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void PaintTab(TCanvas& canvas, int index) const;

  std::vector<TTabElement> tabs_;
  const TColor barColor_;
  const TColor tabColor_;
  int activeIndex_ = 0;
};

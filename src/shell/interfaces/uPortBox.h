// The box that stands for one interface in the column of the interfaces tab. GUI thread only.
#pragma once

#include <QWidget>

#include <functional>

#include "platform/uLabel.h"
#include "shell/controls/uShape.h"
#include "shell/interfaces/uPortKind.h"

class TPortBox final : public QWidget {
 public:
  static constexpr int kWidth = 354;
  static constexpr int kHeight = 55;

  TPortBox(TKMPort& port, const TPortKind& kind, QWidget* parent);

  std::function<void()> OnClick;
  std::function<void()> OnDeleteKey;

  TKMPort& Port() const { return port_; }
  const TPortKind& Kind() const { return kind_; }

  void SetSelected(bool selected);
  // The address, the filter range, and whether the interface is disabled.
  void ShowSummary();
  // These show at once, since a connection test keeps the event loop from running.
  void SetLED(bool connected);
  void HideLED();

 private:
  void showEvent(QShowEvent*) override { ShowSummary(); }
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override { OnClick(); }
  void keyPressEvent(QKeyEvent* event) override;

  TKMPort& port_;
  const TPortKind& kind_;
  TLabel kindLabel_{this};
  TLabel summaryLabel_{this};
  TLabel rangeLabel_{this, Qt::AlignRight};
  TShape led_{this};
};

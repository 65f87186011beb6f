// A panel that lies over one edge of the view area, in its full height. GUI thread only.
#pragma once

#include <QWidget>

class QScrollArea;

class TSidePanel : public QWidget {
 public:
  static constexpr int kWidth = 400;

  explicit TSidePanel(const char* name);

  // Makes the box look and scroll as befits the contents of a panel.
  static void MakeScrollBox(QScrollArea& box);

 protected:
  void ShowAt(Qt::Edge edge);
  // If the panel had the keyboard, the sheet gets it.
  void HidePanel();

 private:
  void Place();
  bool eventFilter(QObject* watched, QEvent* event) override;

  Qt::Edge edge_ = Qt::RightEdge;
};

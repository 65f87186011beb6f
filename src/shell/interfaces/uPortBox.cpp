#include "shell/interfaces/uPortBox.h"

#include <QKeyEvent>

#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"

namespace {

constexpr TColor kColor = 0xDEDEDE;
constexpr TColor kSelectedColor = 0xE1DEC4;
constexpr int kLEDWidth = 6;
constexpr QPoint kIconPosition(5, 20);
constexpr double kDisabledOpacity = 0.35;

}  // namespace

TPortBox::TPortBox(TKMPort& port, const TPortKind& kind, QWidget* parent)
    : QWidget(parent), port_(port), kind_(kind) {
  setObjectName("PortBox");
  kindLabel_.setObjectName("KindLabel");
  summaryLabel_.setObjectName("SummaryLabel");
  rangeLabel_.setObjectName("RangeLabel");
  led_.setObjectName("LED");

  resize(kWidth, kHeight);
  setFocusPolicy(Qt::ClickFocus);
  SetSelected(false);
  kindLabel_.setGeometry(55, 5, 200, 20);
  summaryLabel_.setGeometry(55, 30, 290, 20);
  rangeLabel_.setGeometry(200, 5, 140, 20);
  led_.setGeometry(kWidth - kLEDWidth, 0, kLEDWidth, kHeight);
  led_.hide();
  BindText(kindLabel_, kind.caption);
}

void TPortBox::SetSelected(bool selected) {
  SetBackground(*this, selected ? kSelectedColor : kColor);
}

void TPortBox::ShowSummary() {
  summaryLabel_.setText(summaryLabel_.fontMetrics().elidedText(
      QString::fromStdString(kind_.summary(port_)), Qt::ElideMiddle, summaryLabel_.width()));
  rangeLabel_.setText(port_.GetFilterActive()
                          ? QString("%1 - %2").arg(port_.GetFilterMin()).arg(port_.GetFilterMax())
                          : QString());
  for (TLabel* label : {&kindLabel_, &summaryLabel_, &rangeLabel_}) {
    label->setDisabled(port_.GetDisabled());
  }
  update();
}

void TPortBox::SetLED(bool connected) {
  led_.SetColor(connected ? kGreen : kRed);
  led_.show();
  repaint();
}

void TPortBox::HideLED() {
  if (led_.isHidden()) return;
  led_.hide();
  repaint();
}

void TPortBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (port_.GetDisabled()) painter.setOpacity(kDisabledOpacity);
  painter.drawImage(kIconPosition, BuiltInPicture(kind_.picture));
}

void TPortBox::keyPressEvent(QKeyEvent* event) {
  event->setAccepted(event->key() == Qt::Key_Delete);
  if (event->isAccepted()) OnDeleteKey();
}

#include "shell/dialogs/uEmbeddedModalForm.h"

#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>

#include <span>

#include "common/uConversions.h"
#include "platform/uCanvas.h"
#include "shell/uLangStrings.h"

namespace {

constexpr TColor kPanelColor = 0xE9E4E0;
constexpr int kTitleHeight = 35;
constexpr int kButtonsHeight = 50;
constexpr QSize kButtonSize(100, 32);
constexpr int kButtonPitch = 110;
constexpr int kRoomAround = 160;  // the content is at least this much smaller than the window
constexpr int kMaxMessageWidth = 500;
constexpr int kMinMessageWidth = 100;
constexpr int kMessageMargin = 12;

QImage Paled(QImage image) {
  image.convertTo(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      const int sum = qRed(pixel) + qGreen(pixel) + qBlue(pixel);
      const auto pale = [sum](int channel) { return (5 * channel + sum) / 16 + 127; };
      pixel = qRgb(pale(qRed(pixel)), pale(qGreen(pixel)), pale(qBlue(pixel)));
    }
  }
  return image;
}

}  // namespace

TEmbeddedModalFormManager::TEmbeddedModalFormManager(QWidget& window) : QWidget(&window) {
  setObjectName("Dialogs");
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
  titleLabel_.SetFont({.bold = true});
  content_.setFrameShape(QFrame::NoFrame);
  content_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content_.setFocusPolicy(Qt::NoFocus);
  okButton_.setObjectName("ButtonOK");
  closeButton_.setObjectName("ButtonClose");
  connect(&okButton_, &QPushButton::clicked, this, [this] { EndModal(true); });
  connect(&closeButton_, &QPushButton::clicked, this, [this] { EndModal(false); });
  window.installEventFilter(this);
}

bool TEmbeddedModalFormManager::ShowModal(const TEmbeddedModalFormItem& item) {
  if (isVisible()) return false;
  const QPointer<QWidget> focused = window()->focusWidget();
  Show(item);
  const bool accepted = loop_.exec() == 1;
  HideForm();
  if (focused) focused->setFocus();
  return accepted;
}

void TEmbeddedModalFormManager::ShowMessageBox(const QString& title, const QString& text) {
  TLabel message;
  message.setText(text);
  message.setWordWrap(true);
  message.setMargin(kMessageMargin);
  const int boxWidth =
      Clamp(parentWidget()->width() - kRoomAround, kMinMessageWidth, kMaxMessageWidth);
  message.resize(boxWidth, message.heightForWidth(boxWidth));
  ShowModal({.form = message, .title = title, .okCaption = Tr(kOk)});
}

void TEmbeddedModalFormManager::Show(const TEmbeddedModalFormItem& item) {
  snapshot_ = Paled(parentWidget()->grab().toImage());
  formSize_ = item.form.size();
  SetBackground(item.form, kWhite);
  content_.setWidget(&item.form);
  titleLabel_.setText(item.title);
  okButton_.setText(item.okCaption);
  okButton_.setVisible(!item.okCaption.isEmpty());
  closeButton_.setText(item.closeCaption);
  closeButton_.setVisible(!item.closeCaption.isEmpty());
  Arrange();
  show();
  raise();
  if (!okButton_.isHidden()) okButton_.setFocus();
}

void TEmbeddedModalFormManager::HideForm() {
  hide();
  content_.takeWidget();
  snapshot_ = {};
}

void TEmbeddedModalFormManager::Arrange() {
  setGeometry(parentWidget()->rect());
  QSize size = formSize_;
  if (size.height() > height() - kRoomAround) {
    size.setHeight(std::max(height() - kRoomAround, kTitleHeight));
    size.rwidth() += content_.verticalScrollBar()->sizeHint().width();
  }
  const QRect content(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
  content_.setGeometry(content);

  const int titleHeight = titleLabel_.text().isEmpty() ? 0 : kTitleHeight;
  titleLabel_.setGeometry(content.x() + 12, content.y() - titleHeight, size.width() - 12,
                          titleHeight);
  QPoint place(content.x() + size.width(), content.y() + size.height() + 9);
  for (QPushButton* button : {&closeButton_, &okButton_}) {
    if (button->isHidden()) continue;
    place.rx() -= kButtonPitch;
    button->setGeometry({place, kButtonSize});
  }
  const bool hasButtons = !okButton_.isHidden() || !closeButton_.isHidden();
  box_ = content.adjusted(-1, -1 - titleHeight, 1, 1 + (hasButtons ? kButtonsHeight : 0));
}

void TEmbeddedModalFormManager::EndModal(bool accepted) {
  if (loop_.isRunning()) loop_.exit(accepted);
}

bool TEmbeddedModalFormManager::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize && isVisible()) Arrange();
  if (event->type() == QEvent::Resize || event->type() == QEvent::Close) EndModal(false);
  return false;
}

// Tab must not reach the controls under the dimmed picture.
bool TEmbeddedModalFormManager::focusNextPrevChild(bool next) {
  QWidget* const start = window()->focusWidget();
  QWidget* widget = start;
  do {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
  } while (widget != start && !(isAncestorOf(widget) && widget->isVisible() &&
                                (widget->focusPolicy() & Qt::TabFocus)));
  widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TEmbeddedModalFormManager::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) EndModal(false);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    EndModal(!closeButton_.hasFocus());
}

void TEmbeddedModalFormManager::mousePressEvent(QMouseEvent* event) {
  if (!box_.contains(event->pos())) EndModal(false);
}

void TEmbeddedModalFormManager::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  canvas.FillRect(0, 0, width(), height(), kPanelColor);
  canvas.Painter().drawImage(0, 0, snapshot_);
  canvas.Rectangle(box_.left(), box_.top(), box_.right() + 1, box_.bottom() + 1, kGrey,
                   kPanelColor);
}

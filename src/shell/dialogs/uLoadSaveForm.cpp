#include "shell/dialogs/uLoadSaveForm.h"

#include <QCoreApplication>
#include <QTimer>

#include "common/uConversions.h"
#include "platform/uCanvas.h"
#include "shell/dialogs/uEmbeddedModalForm.h"

namespace {

constexpr QSize kSize(320, 52);
constexpr QRect kBar(12, 14, 296, 24);
constexpr TColor kBarColor = 0xC8782A;
constexpr std::chrono::milliseconds kFullBarTime{200};

// The user's input and a signal to close wait until the file is done.
constexpr auto kPaintingAndTimers =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

}  // namespace

TFormLoadSave::TFormLoadSave() {
  setObjectName("FormLoadSave");
  resize(kSize);
}

void TFormLoadSave::Show(const TText& title) {
  percent_ = 0;
  Dialogs().Show({.form = *this, .title = Tr(title)});
}

void TFormLoadSave::SetPercent(int percent) {
  percent = Clamp(percent, 0, 100);
  if (percent == std::exchange(percent_, percent)) return;
  update();
  QCoreApplication::processEvents(kPaintingAndTimers);
}

void TFormLoadSave::Hide(bool succeeded) {
  if (succeeded) {
    SetPercent(100);
    QEventLoop pause;
    QTimer::singleShot(kFullBarTime, &pause, &QEventLoop::quit);
    pause.exec(kPaintingAndTimers);
  }
  Dialogs().HideForm();
}

void TFormLoadSave::paintEvent(QPaintEvent*) {
  TCanvas canvas(this);
  canvas.Painter().translate(kBar.topLeft());
  canvas.Rectangle(0, 0, kBar.width(), kBar.height(), kGrey, kWhite);
  canvas.FillRect(2, 2, kBar.width() * percent_ / 100 - 2, kBar.height() - 2, kBarColor);
}

#include "shell/uWindowMode.h"

#include <QApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWindow>

#include "channels/uTerminal.h"
#include "platform/uWindowManager.h"
#include "shell/uMain.h"

namespace {

const TText kConnectHint("tmainform.buttonfwconnect.hint", "Verbinden");
const TText kDisconnectHint("tmainform.buttonfwdisconnect.hint", "Trennen");
const TText kStopFullWindowHint("tmainform.buttonstopfullwindow.hint", "Vollfenster beenden");
const TText kStopFullScreenHint("tmainform.buttonstopfullscreen.hint", "Vollbild beenden");
const TText kCloseHint("tmainform.buttonfsclose.hint", "Programm beenden");

constexpr int kStripButtonSize = 24;
// The focus is nowhere for a moment as it passes between two windows of our own.
constexpr std::chrono::milliseconds kFocusGrace{250};

struct TStripButton {
  const char* name;
  const char* picture;
  const TText& hint;
  void (*command)();
};

QWidget& NewStrip(QWidget& window, const char* name, std::initializer_list<TStripButton> buttons) {
  auto* const strip = new TShape(&window, kSilver, kGrey);
  strip->setObjectName(name);
  int left = 1;
  for (const TStripButton& button : buttons) {
    (new TIconButton(strip, button.name, button.picture, button.hint, button.command))
        ->setGeometry(left, 1, kStripButtonSize, kStripButtonSize);
    left += kStripButtonSize;
  }
  strip->resize(left + 1, kStripButtonSize + 2);
  strip->hide();
  return *strip;
}

void Connect() {
  if (MainForm().ActiveTab() != TMainTab::Run) MainForm().SelectTab(TMainTab::Run);
  Terminal().Connect();
}

void Disconnect() { Terminal().Disconnect(); }

QWidget& NewFullWindowMenu(QWidget& window) {
  return NewStrip(window, "FullWindowMenu",
                  {{"ButtonFWConnect", "connect", kConnectHint, Connect},
                   {"ButtonFWDisconnect", "disconnect", kDisconnectHint, Disconnect},
                   {"ButtonStopFullWindow", "normal_window", kStopFullWindowHint,
                    [] { WindowMode().FullWindowOff(); }}});
}

QWidget& NewFullScreenMenu(QWidget& window) {
  return NewStrip(window, "FullScreenMenu",
                  {{"ButtonFSConnect", "connect", kConnectHint, Connect},
                   {"ButtonFSDisconnect", "disconnect", kDisconnectHint, Disconnect},
                   {"ButtonStopFullScreen", "normal_window", kStopFullScreenHint,
                    [] { WindowMode().FullScreenOff(); }},
                   {"ButtonFSClose", "close", kCloseHint, [] { WindowMode().CloseWindow(); }}});
}

}  // namespace

TWindowMode::TWindowMode(TMainForm& window)
    : window_(window),
      fullWindowMenu_(NewFullWindowMenu(window)),
      fullScreenMenu_(NewFullScreenMenu(window)) {
  window.installEventFilter(this);
  inactive_.setInterval(kFocusGrace);
  inactive_.callOnTimeout([this] { AppDeactivate(); });
  connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (tray_ && state != Qt::ApplicationActive) inactive_.start();
  });
}

void TWindowMode::FullWindowOn() {
  if (mode_ == TMode::Normal) SetMode(TMode::FullWindow);
}

void TWindowMode::FullWindowOff() { SetMode(TMode::Normal); }

void TWindowMode::FullScreenOn() {
  if (mode_ != TMode::Normal || tray_) return;
  SetMode(TMode::FullScreen);
  savedBounds_ = window_.isMaximized() ? std::nullopt : std::optional(window_.geometry());
  window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
  if (LacksWindowManager(window_))
    window_.windowHandle()->setGeometry(window_.screen()->geometry());
}

void TWindowMode::FullScreenOff() {
  SetMode(TMode::Normal);
  window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
  if (const auto bounds = std::exchange(savedBounds_, std::nullopt)) window_.setGeometry(*bounds);
}

void TWindowMode::Maximize() { window_.setWindowState(Qt::WindowMaximized); }

void TWindowMode::Minimize() {
  window_.setWindowState(window_.windowState() | Qt::WindowMinimized);
}

void TWindowMode::HideToTray() {
  if (!CanHide()) return;
  window_.hide();
  inactive_.start();
}

void TWindowMode::RestoreFromTray() {
  if (tray_) ShowWindow();
}

void TWindowMode::CloseWindow() { window_.close(); }

void TWindowMode::SetMode(TMode mode) {
  mode_ = mode;
  if (mode == TMode::Normal) return window_.ShowMenu();
  window_.ReplaceMenu(mode == TMode::FullWindow ? fullWindowMenu_ : fullScreenMenu_);
}

void TWindowMode::SetTray(bool tray) {
  tray_ = tray;
  SetTaskBarEntry(window_, !CanHide());
}

bool TWindowMode::CanHide() const { return tray_ && QSystemTrayIcon::isSystemTrayAvailable(); }

void TWindowMode::ShowWindow() {
  inactive_.stop();
  // In this order: ending the minimised state would put even a hidden window on the screen.
  window_.show();
  window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
  SetTaskBarEntry(window_, !CanHide());
  window_.raise();
  window_.activateWindow();
}

void TWindowMode::AppDeactivate() {
  if (window_.isHidden()) {
    // The notification area may go, and with it the only way back.
    if (!CanHide()) ShowWindow();
  } else if (QApplication::activeWindow() || !CanHide()) {
    inactive_.stop();
  } else if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
             !HasInputFocus(window_)) {
    HideToTray();
  }
}

bool TWindowMode::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && window_.isMinimized()) {
    QTimer::singleShot(0, this, [this] { HideToTray(); });  // once Qt is done with this change
  }
  return false;
}

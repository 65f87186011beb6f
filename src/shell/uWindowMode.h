// The main window's layouts without the menu, full window and full screen, and the tray mode, in
// which the window leaves the task bar and hides whenever it is not in use. GUI thread only.
#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

#include "common/uSingleton.h"
#include "elements/utilities/uTrayHost.h"

class TMainForm;

class TWindowMode final : private QObject, public TSingleton<TWindowMode>, public TTrayHost {
 public:
  explicit TWindowMode(TMainForm& window);

  // Both only from the normal layout, and full screen not in tray mode.
  void FullWindowOn();
  void FullScreenOn();
  void FullWindowOff();
  void FullScreenOff();

  void Maximize();
  void Minimize();

  bool TrayMode() const override { return tray_; }
  void TrayOn() override { SetTray(true); }
  void TrayOff() override { SetTray(false); }
  // In tray mode, and only if the desktop has a notification area to bring the window back from.
  void HideToTray();
  void RestoreFromTray() override;
  void CloseWindow() override;

 private:
  enum class TMode { Normal, FullWindow, FullScreen };

  void SetMode(TMode mode);
  void SetTray(bool tray);
  bool CanHide() const;
  void ShowWindow();
  void AppDeactivate();
  bool eventFilter(QObject* watched, QEvent* event) override;

  TMainForm& window_;
  QWidget& fullWindowMenu_;  // both are the window's children
  QWidget& fullScreenMenu_;
  TMode mode_ = TMode::Normal;
  bool tray_ = false;
  std::optional<QRect> savedBounds_;  // during full screen, unless the window was maximised
  QTimer inactive_;                   // runs in tray mode while the application lacks the focus
};

inline TWindowMode& WindowMode() { return TWindowMode::Instance(); }

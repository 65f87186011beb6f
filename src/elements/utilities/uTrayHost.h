// What the tray icon needs of the main window. GUI thread only.
#pragma once

#include "common/uHook.h"

class TTrayHost {
 public:
  virtual ~TTrayHost() = default;
  virtual bool TrayMode() const { return false; }
  virtual void TrayOn() {}
  virtual void TrayOff() {}
  virtual void RestoreFromTray() {}
  virtual void CloseWindow() {}
};

inline THook<TTrayHost> TrayHost;

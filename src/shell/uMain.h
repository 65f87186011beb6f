// The main window: the file buttons, tabs, status and ribbon on top, and one view below. It only
// forwards to those who do the work. GUI thread only.
#pragma once

#include <QStackedWidget>
#include <QWidget>

#include "channels/uLossFlags.h"
#include "channels/uTerminalRoles.h"
#include "common/uEvent.h"
#include "common/uSingleton.h"
#include "platform/uLabel.h"
#include "shell/controls/uIconButton.h"
#include "shell/controls/uShape.h"
#include "shell/controls/uTabBar.h"

enum class TMainTab { Run, Edit, Console, Terminal, Interfaces };

class TMainForm final : public QWidget,
                        public TSingleton<TMainForm>,
                        public TStatusDisplay,
                        public TLossDisplay {
 public:
  TMainForm();

  TEvent OnClose;
  // After the ribbon has turned to the page of the new tab.
  TEvent OnTabChange;
  // After the connection status has changed.
  TEvent OnStatusChange;

  TMainTab ActiveTab() const { return static_cast<TMainTab>(tabBar_.ActiveIndex()); }
  void SelectTab(TMainTab tab) { tabBar_.SetActiveIndex(static_cast<int>(tab)); }

  // A field hands over its text on losing the focus, which the tabs and the file buttons never
  // take.
  void FinishTyping();

  // Holds the views, and shows one at a time.
  QStackedWidget& ViewArea() { return viewArea_; }

  // Gives the view the whole window. The strip, a child of the window, floats at its top instead of
  // the menu, and takes over the heartbeat.
  void ReplaceMenu(QWidget& strip) { SetStrip(&strip); }
  void ShowMenu() { SetStrip(nullptr); }

  void ShowStatus(TConnectState state) override;
  void ShowHeartbeat(bool lit) override;
  void ShowConnectFailure() override { SelectTab(TMainTab::Interfaces); }
  void ShowLoss(TLoss loss, bool lit) override;

 private:
  void AddFileButtons();
  void RetextStatus();
  void SetStrip(QWidget* strip);
  void Arrange();
  void resizeEvent(QResizeEvent*) override { Arrange(); }
  void closeEvent(QCloseEvent*) override { OnClose(); }

  QWidget menue_{this};
  TShape tabLine_{&menue_};
  TTabBar tabBar_;
  TShape connectStatus_{&menue_};
  TLabel statusLabel_{&menue_, Qt::AlignHCenter};
  TShape alive_{&menue_};
  TIconButton extrasButton_;
  QStackedWidget ribbon_{&menue_};
  TShape bottomLine_{&menue_};
  QStackedWidget viewArea_{this};
  QWidget* strip_ = nullptr;
  TConnectState state_ = TConnectState::Disconnected;
};

inline TMainForm& MainForm() { return TMainForm::Instance(); }

/*
 * Lays out the main window by hand and switches its top between the menu and a strip. A tab change
 * first finishes typing, then turns the ribbon, then tells the listeners. The connection state is
 * kept in state_, and the status text, its colour, the heartbeat and the edit tab follow from it.
 * Arrange derives the positions from the window's size and strip_, so it runs after a change of
 * either.
 */
#include "shell/uMain.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"
#include "shell/ribbon/uRibbonPages.h"
#include "shell/uExtrasMenu.h"
#include "shell/uFileHandling.h"

namespace {

const TText kTabRun("ulangstrings.stabrun", "Ausführen");
const TText kTabEdit("ulangstrings.stabedit", "Bearbeiten");
const TText kTabConsole("ulangstrings.stabcons", "Konsole");
const TText kTabTerminal("ulangstrings.stabterm", "Terminal");
const TText kTabInterfaces("ulangstrings.stabinterf", "Schnittstelle");
const TText kNewHint("tmainform.iconbuttonneu.hint", "Neu");
const TText kOpenHint("tmainform.iconbuttonoeffnen.hint", "Öffnen");
const TText kSaveAsHint("tmainform.iconbuttonsaveas.hint", "Speichern unter...");
const TText kSaveHint("tmainform.iconbuttonsave.hint", "Speichern");
const TText kExtrasHint("tmainform.iconbuttonextras.hint", "Extras");
const TText kDisconnected("uterminal.sterdiscon", "Getrennt");
const TText kConnecting("uterminal.sterconnecting", "Verbinden...");
const TText kConnected("uterminal.sterconnec", "Verbunden");

constexpr QSize kDesignSize(954, 524);
// The tab bar's 30, the ribbon's 90 and 1 for the bottom line.
constexpr int kMenueHeight = 121;
constexpr int kTabBarLeft = 120;
constexpr int kTabBarHeight = 30;
constexpr int kRibbonHeight = 90;
constexpr int kStripMargin = 20;  // keeps the strip off the scroll bar of a sheet

// In the order of TConnectState.
constexpr struct {
  // A pointer, so that RetextStatus can translate the text anew when the language changes.
  const TText* text;
  TColor color;
} kStates[] = {{&kDisconnected, kSilver}, {&kConnecting, kYellow}, {&kConnected, kLime}};

}  // namespace

TMainForm::TMainForm()
    : tabBar_(&menue_, {&kTabRun, &kTabEdit, &kTabConsole, &kTabTerminal, &kTabInterfaces}, kSilver,
              0xFCF5EF),
      extrasButton_(&menue_, "IconButtonExtras", "extras", kExtrasHint,
                    [this] { OpenExtrasMenu(extrasButton_); }) {
  setObjectName("MainForm");
  menue_.setObjectName("Menue");
  tabBar_.setObjectName("TabBar");
  connectStatus_.setObjectName("ConnectStatus3");
  statusLabel_.setObjectName("StatusLabel");
  alive_.setObjectName("Alive");
  ribbon_.setObjectName("MenueBar");
  bottomLine_.setObjectName("MenueLineBottom");
  viewArea_.setObjectName("Panel1");

  setWindowIcon(QPixmap::fromImage(BuiltInPicture("kelmora")));
  SetBackground(*this, kSilver);
  tabLine_.SetColor(0x8F8F8F);
  bottomLine_.SetColor(0xB3AA99);
  alive_.SetColor(kWhite);
  AddFileButtons();
  // The pages stand in the order of TMainTab, as do the captions of the tab bar, because the tab's
  // index selects the page. The ribbon becomes the owner of each released page.
  for (const auto build :
       {BuildRunPage, BuildEditPage, BuildConsolePage, BuildTerminalPage, BuildInterfacePage}) {
    ribbon_.addWidget(build().release());
  }
  tabBar_.OnChange = [this] {
    // The field hands over its text before the page turns and before listeners react to the new
    // tab.
    FinishTyping();
    ribbon_.setCurrentIndex(tabBar_.ActiveIndex());
    OnTabChange();
  };
  ShowStatus(TConnectState::Disconnected);
  Retext(*this, [this] { RetextStatus(); });

  const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
  // Where the screen has less room than the design, the window shrinks: 1280 by 500 available
  // gives 954 by 500.
  QRect bounds(QPoint(), kDesignSize.boundedTo(desktop.size()));
  bounds.moveCenter(desktop.center());
  setGeometry(bounds);
}

void TMainForm::FinishTyping() {
  QWidget* const field = focusWidget();
  if (!field) return;
  // The focus is taken away to make the field hand over its text, then given back so that typing
  // can go on. Handing over may hide the field, so its visibility is tested afterwards.
  field->clearFocus();
  if (field->isVisible()) field->setFocus();
}

void TMainForm::ShowStatus(TConnectState state) {
  // Stored first, because RetextStatus reads it.
  state_ = state;
  RetextStatus();
  connectStatus_.SetFill(kStates[static_cast<int>(state)].color);
  alive_.setVisible(state == TConnectState::Connected);
  // Editing is barred while connected, but not yet while connecting.
  tabBar_.SetTabEnabled(static_cast<int>(TMainTab::Edit), state != TConnectState::Connected);
  OnStatusChange();
  // Opening the interfaces keeps this thread busy for a while.
  if (state == TConnectState::Connecting) menue_.repaint();
}

void TMainForm::ShowHeartbeat(bool lit) { alive_.SetColor(lit ? kWhite : kBlack); }

void TMainForm::ShowLoss(TLoss loss, bool lit) {
  // The label is found by its object name, so a ribbon page must hold a widget of that name.
  ribbon_.findChild<QWidget*>(LossLabelName(loss))->setEnabled(lit);
}

void TMainForm::AddFileButtons() {
  const struct {
    const char* name;
    const char* picture;
    const TText& hint;
    void (TFileHandling::*command)();
  } kButtons[] = {{"IconButtonNeu", "new", kNewHint, &TFileHandling::New},
                  {"IconButtonOeffnen", "open", kOpenHint, &TFileHandling::Open},
                  {"IconButtonSaveAs", "save_as", kSaveAsHint, &TFileHandling::SaveAs},
                  {"IconButtonSave", "save", kSaveHint, &TFileHandling::Save}};
  int left = 0;
  for (const auto& button : kButtons) {
    // The command is copied into the handler, since kButtons is gone by the time of a click.
    const auto run = [command = button.command] { (FileHandling().*command)(); };
    (new TIconButton(&menue_, button.name, button.picture, button.hint, run))->move(left, 0);
    // A line one pixel wide follows each button, so buttons of size 30 would start at 0, 31, 62
    // and 93.
    left += TIconButton::kSize;
    (new TShape(&menue_, {}, 0xACACAC))->setGeometry(left++, 0, 1, TIconButton::kSize);
  }
}

void TMainForm::RetextStatus() {
  statusLabel_.setText(Tr(*kStates[static_cast<int>(state_)].text));
}

void TMainForm::SetStrip(QWidget* strip) {
  (strip_ ? *strip_ : menue_).hide();
  // Null stands for the menu. The strip is borrowed, not owned through this pointer.
  strip_ = strip;
  QWidget& menu = strip ? *strip : menue_;
  alive_.setParent(&menu);
  // Changing the parent hides a widget in Qt, so the heartbeat has to be made visible again.
  alive_.setVisible(state_ == TConnectState::Connected);
  menu.show();
  Arrange();
}

void TMainForm::Arrange() {
  const int w = width();
  menue_.setGeometry(0, 0, w, kMenueHeight);
  tabLine_.setGeometry(0, kTabBarHeight - 1, w, 1);
  // Ends 5 pixels before the status: in a window 954 wide the tabs reach from 120 to 819, and the
  // status begins at 824.
  tabBar_.setGeometry(kTabBarLeft, 0, w - 255, kTabBarHeight);
  connectStatus_.setGeometry(w - 130, 3, 100, 23);
  statusLabel_.setGeometry(connectStatus_.geometry());
  // At a fixed place within a strip, but tied to the right edge within the menu.
  alive_.setGeometry({strip_ ? QPoint(22, 2) : QPoint(w - 36, 6), QSize(4, 4)});
  extrasButton_.move(w - TIconButton::kSize, 0);
  // In a narrow window the ribbon is cut off rather than squeezed.
  ribbon_.setGeometry(0, kTabBarHeight, std::max(w, ribbon_.minimumSizeHint().width()),
                      kRibbonHeight);
  bottomLine_.setGeometry(0, kMenueHeight - 1, w, 1);
  if (strip_) strip_->move(w - strip_->width() - kStripMargin, 0);
  // A strip covers part of the view instead of taking room from it: at a height of 524 the view
  // gets all 524, under the menu 403.
  const int viewTop = strip_ ? 0 : kMenueHeight;
  viewArea_.setGeometry(0, viewTop, w, height() - viewTop);
}

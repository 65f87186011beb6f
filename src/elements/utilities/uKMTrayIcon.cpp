/*
 * Keeps an icon in the notification area in step with the element's value and the connection.
 * Update turns the value into currentIndex_, and ShowTrayIcon picks the picture from that index,
 * or the offline picture while disconnected; loading a picture and starting or stopping the stream
 * lead there too. A click goes to the main window through TrayHost in tray mode and otherwise
 * sends a value. The tray mode is a single resource of the host, so an element that holds it has
 * to give it back.
 */
#include "elements/utilities/uKMTrayIcon.h"

#include <cmath>

#include "channels/uTerminal.h"
#include "common/uConversions.h"
#include "common/uProjectPaths.h"
#include "elements/utilities/uTrayHost.h"
#include "platform/uBuiltInPictures.h"

namespace {

const TText kDefaultName("ukmtrayicon.straydenom", "Taskleistensymbol");
const TText kClose("ukmtrayicon.strayclose", "Schließen");

// A value that is this little above a whole number still selects that number's icon.
constexpr double kTolerance = 0.000001;
// No notification area shows more, and a photo need not be kept or sent to the desktop whole.
constexpr int kMaxIconExtent = 256;

}  // namespace

const TElementKind& TKMTrayIcon::Kind() {
  using T = TKMTrayIcon;
  static const TElementKind kind{
      .typeName = "KMTrayIcon",
      .bindingMode = TBindingMode::Number,
      .defaultSize = {160, 40},
      .fileSet = ElementSection<T>("KMTrayIcon")
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Text("outSource", &T::GetOutSource, &T::SetOutSource)
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .Flag("trayMode", &T::GetTrayMode, &T::SetTrayMode)
                     .With(kBoundsKeys)
                     .Text("offlineIconFile", &T::GetOfflineIconFile, &T::SetOfflineIconFile)
                     .Integer("iconQty", &T::GetIconQty, &T::SetIconQty)
                     .Family({0, kMaxIcons - 1}, &T::GetIconQty, [](auto& each) {
                       each.Text("iconFile{}", &T::GetIconFile, &T::SetIconFile);
                     })};
  return kind;
}

TKMTrayIcon::TKMTrayIcon() : TKMIconElement(Kind(), kDefaultName, "kmtrayicon2") {
  QAction* const close = menu_.addAction("", [] { TrayHost->CloseWindow(); });
  BindText(*close, kClose);
  trayIcon_.setContextMenu(&menu_);
  connect(&trayIcon_, &QSystemTrayIcon::activated, this, [this](auto reason) {
    // The second of two quick clicks comes as a double click.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
      TrayIconClick();
    }
  });
  ShowTrayIcon();
  trayIcon_.show();
}

// Gives the tray mode back, or else the host would go on refusing it to other elements. If this
// element does not hold it, the call does nothing.
TKMTrayIcon::~TKMTrayIcon() { SetTrayMode(false); }

void TKMTrayIcon::Update() {
  TKMElement::Update();
  // Rounds up, with the tolerance taken off first: 2 and 2.0000005 both give floor(1.99...) + 1 =
  // 2, while 2.1 gives 3. The result is kept within the icons in use, so with three icons a value
  // of 7 shows index 2.
  currentIndex_ = RoundClamped(std::floor(GetValueLocked() - kTolerance) + 1, 0, iconQty_ - 1);
  ShowTrayIcon();
  NotifyValueHook();
}

TCompileState TKMTrayIcon::CompileState() const {
  // A click sends nothing in tray mode, so an empty output is no fault there, and neither is an
  // empty input beside a good output.
  if (!trayMode_) return TKMElement::CompileState();
  if (SourceEmpty() && output_.SourceEmpty()) return TCompileState::Idle;
  return OkOrEmpty() && output_.OkOrEmpty() ? TCompileState::Compiled : TCompileState::Failed;
}

void TKMTrayIcon::SetTrayMode(bool on) {
  // The first test keeps TrayOn and TrayOff in pairs when a state is set twice.
  if (on == trayMode_ || (on && TrayHost->TrayMode())) return;
  trayMode_ = on;
  if (on) {
    TrayHost->TrayOn();
  } else {
    TrayHost->TrayOff();
  }
}

void TKMTrayIcon::SetIconQty(int count) {
  // At least one icon keeps the index range 0 to iconQty_ - 1 from being empty. The current index
  // is pulled down with the count, so that it does not point at an icon that is no longer in use.
  iconQty_ = Clamp(count, 1, kMaxIcons);
  currentIndex_ = std::min(currentIndex_, iconQty_ - 1);
}

void TKMTrayIcon::UpdateCaption() {
  TKMIconElement::UpdateCaption();
  DetailLabel().SetCaption(showSource_ && !GetSource().empty() ? '=' + GetSource() : "");
}

void TKMTrayIcon::Load(TIcon& icon, const std::string& name) {
  icon = {name, LoadPicture(name)};
  // Smaller pictures keep their size. One of 1024 by 512 becomes 256 by 128.
  if (std::max(icon.picture.width(), icon.picture.height()) > kMaxIconExtent) {
    icon.picture = icon.picture.scaled(kMaxIconExtent, kMaxIconExtent, Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation);
  }
  ShowTrayIcon();
}

void TKMTrayIcon::ShowTrayIcon() {
  const bool online = Terminal().Connected();
  QImage picture = (online ? icons_[currentIndex_] : offlineIcon_).picture;
  // Stands in for an icon that has no file or whose picture is null.
  if (picture.isNull()) picture = BuiltInPicture(online ? "kelmora_gruen" : "kelmora_schwarz");
  // Copies of one QImage share their cache key, so an unchanged picture is not handed to the
  // desktop again with each new value.
  if (std::exchange(shownKey_, picture.cacheKey()) != picture.cacheKey()) {
    trayIcon_.setIcon(QPixmap::fromImage(picture));
  }
}

void TKMTrayIcon::TrayIconClick() {
  if (trayMode_) {
    TrayHost->RestoreFromTray();
  } else {
    SendFloat(1);
  }
}

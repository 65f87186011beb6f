/*
 * Builds the popup anew for each opening, so its captions are in the language of the moment. A
 * language entry stores its code in the global settings and saves them at once.
 */
#include "shell/uExtrasMenu.h"

#include "channels/uTerminal.h"
#include "common/uGlobalSettings.h"
#include "common/uText.h"
#include "shell/controls/uPopupMenu.h"
#include "shell/dialogs/uAbout.h"
#include "shell/dialogs/uGlobalSettingsForm.h"

namespace {

const TText kLanguage("tmainform.menuitem_language.caption", "Sprache");
const TText kSettings("tmainform.menuitem_settings.caption", "Einstellungen");
const TText kAbout("tmainform.menuitem_about.caption", "Über Kelmora");

// Each goes by its own name, whatever the language of the moment.
constexpr struct {
  const char* code;
  const char* name;
} kLanguages[] = {{"de", "Deutsch"}, {"en", "English"}, {"zh", "中文"}};

// The connection is tested at the click, not while the menu is built, so one made in the meantime
// still blocks the command.
auto UnlessConnected(void (*command)()) {
  return [command] {
    if (!Terminal().Connected()) command();
  };
}

}  // namespace

void OpenExtrasMenu(QWidget& button) {
  QMenu& menu = NewPopupMenu(button, "Popup_Extras");
  QMenu& languages = *menu.addMenu(Tr(kLanguage));
  for (const auto& language : kLanguages) {
    languages.addAction(language.name, [code = language.code] {
      GlobalSettings().SetLanguage(code);
      GlobalSettings().SaveSettings();
    });
  }
  menu.addAction(Tr(kSettings), UnlessConnected(ShowGlobalSettings));
  menu.addAction(Tr(kAbout), UnlessConnected(ShowAbout));
  // Counted from the button: 30 wide under a menu of 150, it puts the menu's left edge at 30 - 150
  // = -120.
  menu.popup(
      button.mapToGlobal(QPoint(button.width() - menu.sizeHint().width(), button.height() + 2)));
}

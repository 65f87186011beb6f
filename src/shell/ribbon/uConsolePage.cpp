#include "shell/dialogs/uStandardDialogs.h"
#include "shell/ribbon/uRibbonPages.h"
#include "shell/ribbon/uRibbonParts.h"
#include "shell/uConsoleSheet.h"
#include "shell/uLangStrings.h"

namespace {

const TText kActive("tmainform.checkboxconsactive.caption", "Konsole aktiv");
const TText kOptionsGroup("tmainform.labeloptions.caption", "Optionen");
const TText kFont("tmainform.labelconsfont.caption", "Schriftart");
const TText kRecording("tmainform.checkboxconsrec.caption", "Dateiaufzeichnung");
const TText kHelpText(
    "ulangstrings.shelpcons",
    "Die Konsole zeigt alles an, was auf Kanal 0 empfangen wird, zum Beispiel \"#0SHallo\\n;\" "
    "oder "
    "\"#0F12,3;\". Die Zeichenfolge \\n beginnt eine neue Zeile.\n\n"
    "\"Konsole aktiv\" schaltet die Anzeige ein; sie behält die letzten 200 Zeilen.\n\n"
    "\"Dateiaufzeichnung\" schreibt den Text in eine Datei, solange die Verbindung besteht. Die "
    "erste "
    "Aufzeichnung nach dem Programmstart oder nach der Wahl einer Datei überschreibt diese, jede "
    "weitere wird angehängt.");

TColor GetFontColor() { return ProjectSettings().GetConsoleFont().color; }

void SetFontColor(TColor color) {
  TFont font = ProjectSettings().GetConsoleFont();
  font.color = color;
  ProjectSettings().SetConsoleFont(font);
}

TColor GetBackColor() { return ProjectSettings().GetConsoleBackColor(); }

void SetBackColor(TColor color) { ProjectSettings().SetConsoleBackColor(color); }

void ChooseConsoleFont() {
  if (const auto font = ChooseFont(ProjectSettings().GetConsoleFont())) {
    ProjectSettings().SetConsoleFont(*font);
  }
}

TShape* NewSwatch(TRibbonPage& page, const char* name, TColor (*get)(), void (*set)(TColor)) {
  auto* const swatch = new TShape(&page, get());
  swatch->setObjectName(name);
  swatch->setFixedSize(36, 28);
  swatch->SetOnClick([get, set] {
    if (const auto color = ChooseColor(get())) set(*color);
  });
  ProjectSettings().OnChange.Subscribe([swatch, get] { swatch->SetFill(get()); });
  return swatch;
}

}  // namespace

std::unique_ptr<TRibbonPage> BuildConsolePage() {
  using S = TProjectGeneralSettings;
  auto page = std::make_unique<TRibbonPage>("PageConsole", kToolPageColor);
  page->AddGroup(kActionGroup);
  QCheckBox* const active = BindToSetting(page->NewCheckBox("CheckBoxConsActive", kActive),
                                          &S::GetConsoleActive, &S::SetConsoleActive);
  page->AddRow({NewStatusFrame(*page, "StatusFrame1", active)});
  page->AddButton("ButtonClear1", kClearDisplay, "clear", [] { Cons().Clear(); });

  AddConnectionGroup(*page, "ButtonConnect2", "ButtonDisconnect2");

  page->AddGroup(kOptionsGroup);
  page->AddRow({page->NewLabel(kFont),
                NewSwatch(*page, "ConsFontColor", GetFontColor, SetFontColor),
                NewSwatch(*page, "ConsBackColor", GetBackColor, SetBackColor),
                page->NewPictureButton("ButtonConsFont", "font", ChooseConsoleFont)});
  QCheckBox* const recording = BindToSetting(page->NewCheckBox("CheckBoxConsRec", kRecording),
                                             &S::GetConsoleRecActive, &S::SetConsoleRecActive);
  page->AddRow({NewStatusFrame(*page, "StatusFrameConsRec", recording),
                page->NewPictureButton("ButtonConsFile", "open", [] { Cons().ChooseFile(); })});

  page->AddGroup(kHelp);
  page->AddTallButton("ButtonHelpCons", kHelp, "help", ShowHelp(kHelpText));
  return page;
}

#include <QComboBox>

#include "shell/ribbon/uRibbonPages.h"
#include "shell/ribbon/uRibbonParts.h"
#include "shell/uLangStrings.h"

namespace {

const TText kActive("tmainform.checkbox1.caption", "Terminal aktiv");
const TText kChoiceGroup("tmainform.labelchoice.caption", "Auswahl");
const TText kPortChoice("tmainform.labelportchoice.caption", "Terminalschnittstelle:");
const TText kHelpText(
    "ulangstrings.shelpterm",
    "Das Terminal zeigt den Datenverkehr der gewählten Schnittstelle, solange \"Terminal aktiv\" "
    "eingeschaltet ist.\n\n"
    "Links steht jedes empfangene Byte mit seinem Hexadezimalwert. Ein helles Feld markiert das "
    "Ende "
    "eines Pakets, ein graues das Ende des Empfangs.\n\n"
    "Rechts stehen die erkannten und die gesendeten Befehle. Ein \"x\" bedeutet, dass der Befehl "
    "verarbeitet wurde.");

constexpr int kPortChoiceWidth = 300;

}  // namespace

std::unique_ptr<TRibbonPage> BuildTerminalPage() {
  auto page = std::make_unique<TRibbonPage>("PageTerm", kToolPageColor);
  page->AddGroup(kActionGroup);
  page->AddRow({page->NewStatusFrame("StatusFrame", page->NewCheckBox("CheckBox1", kActive))});
  page->AddButton("ButtonClear", kClearDisplay, "clear", {});

  AddConnectionGroup(*page, "ButtonConnect3", "ButtonDisconnect3");

  page->AddGroup(kChoiceGroup);
  auto* const portChoice = new QComboBox(page.get());
  portChoice->setObjectName("ComboPortChoice");
  portChoice->setFixedWidth(kPortChoiceWidth);
  page->AddRow({page->NewLabel(kPortChoice)});
  page->AddRow({portChoice});

  page->AddGroup(kHelp);
  page->AddTallButton("ButtonHelpTerm", kHelp, "help", ShowHelp(kHelpText));
  return page;
}

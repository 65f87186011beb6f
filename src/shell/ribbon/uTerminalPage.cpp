#include <QComboBox>

#include "shell/ribbon/uRibbonPages.h"
#include "shell/ribbon/uRibbonParts.h"
#include "shell/uLangStrings.h"
#include "shell/uMain.h"
#include "shell/uTermSheet.h"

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

QComboBox* NewPortChoice(TRibbonPage& page) {
  auto* const choice = new QComboBox(&page);
  choice->setObjectName("ComboPortChoice");
  choice->setFixedWidth(kPortChoiceWidth);
  QObject::connect(choice, &QComboBox::activated,
                   [](int index) { Term().PortChoiceChanged(index); });
  MainForm().OnTabChange.Subscribe([choice] {
    if (MainForm().ActiveTab() != TMainTab::Terminal) return;
    choice->clear();
    choice->addItems(Term().FillPortChoice());
    choice->setCurrentIndex(Term().ChosenPort());
  });
  return choice;
}

}  // namespace

std::unique_ptr<TRibbonPage> BuildTerminalPage() {
  auto page = std::make_unique<TRibbonPage>("PageTerm", kToolPageColor);
  page->AddGroup(kActionGroup);
  QCheckBox* const active = page->NewCheckBox("CheckBox1", kActive);
  QObject::connect(active, &QCheckBox::toggled, [](bool checked) { Term().SetActive(checked); });
  page->AddRow({NewStatusFrame(*page, "StatusFrame", active)});
  page->AddButton("ButtonClear", kClearDisplay, "clear", [] { Term().Clear(); });

  AddConnectionGroup(*page, "ButtonConnect3", "ButtonDisconnect3");

  page->AddGroup(kChoiceGroup);
  page->AddRow({page->NewLabel(kPortChoice)});
  page->AddRow({NewPortChoice(*page)});

  page->AddGroup(kHelp);
  page->AddTallButton("ButtonHelpTerm", kHelp, "help", ShowHelp(kHelpText));
  return page;
}

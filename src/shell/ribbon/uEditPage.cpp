#include "elements/uElementRegistry.h"
#include "shell/controls/uPopupMenu.h"
#include "shell/ribbon/uRibbonPages.h"
#include "shell/ribbon/uRibbonParts.h"
#include "shell/uEditTools.h"

namespace {

const TText kAddGroup("tmainform.labeladdinstruments.caption", "Instrumente Hinzufügen");
const TText kChannelTable("tmainform.buttonkanalliste.caption", "Kanalliste");
const TText kBackground("tmainform.buttonhintergrund.caption", "Hintergrund");

struct TAddItem {
  std::string_view keyword;  // of the kind's section
  TText caption;
};

struct TAddMenu {
  const char* buttonName;
  const char* menuName;
  const char* picture;
  TText caption;
  std::initializer_list<TAddItem> items;
};

// clang-format off
const TAddMenu kAddMenus[] = {
    {"ButtonInstAD", "Popup_AnalogDigital", "inst_analog", {"tmainform.buttoninstad.caption", "Analog/Digital"},
     {{"KMNUMERICDISP", {"tmainform.menuitem_kmnumericdisp.caption", "Numerische Anzeige"}},
      {"KMNUMERICOUT", {"tmainform.menuitem_kmnumericout.caption", "Numerische Ausgabe"}},
      {"KMANALOGDISP", {"tmainform.menuitem_kmanalogdisp.caption", "Analoganzeige/-schieber"}},
      {"KMBarGraph", {"tmainform.menuitem_kmbargraph.caption", "Balkenanzeige"}}}},
    {"ButtonInstChart", "Popup_Diagramme", "inst_chart", {"tmainform.buttoninstchart.caption", "Diagramme"},
     {{"KMTIMECHART", {"tmainform.menuitem_kmtimechart.caption", "Zeitdiagramm"}},
      {"KMXYCHART", {"tmainform.menuitem_kmxychart.caption", "XY-Diagramm"}}}},
    {"ButtonInstText", "Popup_Textinstrum", "inst_text", {"tmainform.buttoninsttext.caption", "Textinstrumente"},
     {{"KMREMOTELABEL", {"tmainform.menuitem_kmremotelabel.caption", "Fernanzeige"}},
      {"KMSTRINGSEND", {"tmainform.menuitem_kmstringsend.caption", "Zeichenausgabe"}},
      {"KMCONSOLE", {"tmainform.menuitem_kmconsole.caption", "Konsole"}}}},
    {"ButtonInstSwitches", "Popup_Schaltinstrum", "inst_switch", {"tmainform.buttoninstswitches.caption", "Schaltinstrumente"},
     {{"KMBUTTON", {"tmainform.menuitem_kmbutton.caption", "Taster"}},
      {"KMSWITCH", {"tmainform.menuitem_kmswitch.caption", "Schaltleiste"}}}},
    {"ButtonInstOpt", "Popup_Optische", "inst_optical", {"tmainform.buttoninstopt.caption", "Optisch/Akustisch"},
     {{"KMLED", {"tmainform.menuitem_kmled.caption", "LED-Anzeige"}},
      {"KMBLINKLED", {"tmainform.menuitem_kmblinkled.caption", "Blink-LED"}},
      {"KMMultiLED", {"tmainform.menuitem_kmmultiled.caption", "LED-Leiste"}},
      {"KMPICTURE", {"tmainform.menuitem_kmpicture.caption", "Bildanzeige"}},
      {"KMBEEP", {"tmainform.menuitem_kmbeep.caption", "Tongeber"}}}},
    {"ButtonInstExt", "Popup_Erweitert", "inst_extended", {"tmainform.buttoninstext.caption", "Erweiterte Instr."},
     {{"KMINOUT", {"tmainform.menuitem_kminout.caption", "E/A-Kanal"}},
      {"KMFILEREC", {"tmainform.menuitem_kmfilerec.caption", "Dateirekorder"}},
      {"KMCLOCK", {"tmainform.menuitem_kmclock.caption", "Getaktete Ausgabe"}},
      {"KMLUT", {"tmainform.menuitem_kmlut.caption", "Lookup-Tabelle"}},
      {"KMTrayIcon", {"tmainform.menuitem_kmtrayicon.caption", "Taskleistensymbol"}}}},
    {"ButtonInstBmp", "Popup_BmpInstr", "inst_bitmap", {"tmainform.buttoninstbmp.caption", "Bitmap-Instr."},
     {{"KMBMPBUTTON", {"tmainform.menuitem_kmbmpbutton.caption", "Taster"}},
      {"KMBmpSwitch", {"tmainform.menuitem_kmbmpswitch.caption", "Schalter"}},
      {"KMBmpSlider", {"tmainform.menuitem_kmbmpslider.caption", "Schieberegler"}}}},
};
// clang-format on

void AddElement(std::string_view keyword) {
  for (const TFLSet* kind : RegisterAllElementFileSets()) {
    if (kind->Keyword() == keyword) kind->Create();
  }
}

void OpenAddMenu(QWidget& button, const TAddMenu& addMenu) {
  QMenu& menu = NewPopupMenu(button, addMenu.menuName);
  for (const TAddItem& item : addMenu.items) {
    menu.addAction(Tr(item.caption), [&item] { AddElement(item.keyword); });
  }
  menu.popup(button.mapToGlobal(QPoint(0, button.height() + 2)));
}

}  // namespace

std::unique_ptr<TRibbonPage> BuildEditPage() {
  auto page = std::make_unique<TRibbonPage>("PageEdit", kPanelPageColor);
  page->AddGroup(kEditGroup);
  page->AddTallButton("ButtonDelete", kRemove, "delete", [] { EditTools->DeleteSelected(); });

  page->AddGroup(kAddGroup);
  for (const TAddMenu& menu : kAddMenus) {
    TRibbonButton& button = page->AddButton(menu.buttonName, menu.caption, menu.picture, {});
    QObject::connect(&button, &QAbstractButton::clicked, [&] { OpenAddMenu(button, menu); });
  }

  page->AddGroup(kToolsGroup);
  page->AddButton("ButtonKanalliste", kChannelTable, "channel_list", [] {
    EditTools->HidePropertyEditor();
    EditTools->ShowChannelTable();
  });
  page->AddButton("ButtonHintergrund", kBackground, "sheet_background", [] {
    EditTools->HideChannelTable();
    EditTools->ShowBackgroundListing();
  });
  return page;
}

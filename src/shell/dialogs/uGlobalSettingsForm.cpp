#include "shell/dialogs/uGlobalSettingsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include "common/uGlobalSettings.h"
#include "shell/dialogs/uEmbeddedModalForm.h"
#include "shell/uLangStrings.h"

namespace {

const TText kTitle("ulangstrings.sglobaleeinst", "Globale Einstellungen");
const TText kSeparator("tformglobalsettings.label1.caption", "Dezimaltrenner");
const TText kSystem("uglobalsettingsform.sgssystem", "System");
const TText kPoint("uglobalsettingsform.sgspunkt", "Punkt");
const TText kComma("uglobalsettingsform.sgskomma", "Komma");
const TText kAtStart("tformglobalsettings.label2.caption", "Beim Programmstart");
const TText kLoadLast("tformglobalsettings.checkboxloadlastproject.caption",
                      "Letztes Projekt laden");
const TText kStartMode("tformglobalsettings.label3.caption", "Modus nach Programmstart");
const TText kEdit("uglobalsettingsform.ssgbearb", "Bearbeiten");
const TText kRun("uglobalsettingsform.ssgausf", "Ausführen");

constexpr QSize kMinSize(420, 0);

}  // namespace

void ShowGlobalSettings() {
  TGlobalSettings& settings = GlobalSettings();
  QWidget form;
  form.setObjectName("FormGlobalSettings");

  QComboBox separator(&form);
  separator.setObjectName("ComboBoxDecSep");
  separator.addItems({Tr(kSystem), Tr(kPoint), Tr(kComma)});
  separator.setCurrentIndex(static_cast<int>(settings.GetDecimalSeparator()));
  QCheckBox loadLast(Tr(kLoadLast), &form);
  loadLast.setObjectName("CheckBoxLoadLastProject");
  loadLast.setChecked(settings.GetAutoLoadProject());
  QComboBox startMode(&form);
  startMode.setObjectName("ComboBoxModeOnStart");
  startMode.addItems({Tr(kEdit), Tr(kRun)});
  startMode.setCurrentIndex(settings.GetStartInRunMode() ? 1 : 0);

  auto* const rows = new QFormLayout(&form);
  rows->setContentsMargins(12, 16, 12, 16);
  rows->setSpacing(14);
  rows->addRow(Tr(kSeparator), &separator);
  rows->addRow(Tr(kAtStart), &loadLast);
  rows->addRow(Tr(kStartMode), &startMode);
  form.resize(form.sizeHint().expandedTo(kMinSize));

  if (!Dialogs().ShowModal({form, Tr(kTitle), Tr(kOk), Tr(kCancel)})) return;
  settings.SetDecimalSeparator(static_cast<TSeparatorMode>(separator.currentIndex()));
  settings.SetAutoLoadProject(loadLast.isChecked());
  settings.SetStartInRunMode(startMode.currentIndex() == 1);
}

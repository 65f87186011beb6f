#include <QLineEdit>

#include "channels/uTerminal.h"
#include "common/uStringScan.h"
#include "elements/uAllElements.h"
#include "elements/uSendAnim.h"
#include "shell/ribbon/uRibbonPages.h"
#include "shell/ribbon/uRibbonParts.h"
#include "shell/uWindowMode.h"

namespace {

const TText kInstrumentsGroup("tmainform.labelinstruments.caption", "Instrumente");
const TText kResetValues("tmainform.buttonvalreset.caption", "Werte löschen");
const TText kManualGroup("tmainform.labelmanual.caption", "Manuelle Befehle");
const TText kInput("tmainform.labelsimulaterecv.caption", "Eingang");
const TText kOutput("tmainform.labelsimulatesend.caption", "Ausgang");
const TText kDisplayGroup("tmainform.labeldisplay.caption", "Anzeige");
const TText kCompileState("tmainform.checkboxcompilestate.caption", "Kompilierstatus");
const TText kViewGroup("tmainform.labelview.caption", "Ansicht");
const TText kFullWindow("tmainform.buttonfullwindow.caption", "Vollfenster");
const TText kFullScreen("tmainform.buttonfullscreen.caption", "Vollbild");
const TText kMessagesGroup("tmainform.labelmessages.caption", "Meldungen");
const TText kReceiveLoss("tmainform.labelnotifyrecvloss.caption", "Paketverlust (Empfang)");
const TText kSendLoss("tmainform.labelnotifysendloss.caption", "Paketverlust (Senden)");
const TText kConnectionLost("tmainform.labelnotifyconnlost.caption", "Verbindungsabbruch");

constexpr int kSimulatedSendChannel = 1;
constexpr QSize kSimulationEditSize(110, 24);
constexpr int kStripHeight = 4;

TSendState SimulateReceive(const std::string& typed) {
  const std::string_view text = std::string_view(typed).substr(0, kMaxFrameLength);
  const int start = PosFrom(text, "#");
  const bool forward = start < 2 || text[start - 2] != '/';
  const bool accepted = Terminal().Receive(CopyFrom(text, start), nullptr, forward);
  if (!Terminal().Connected()) Terminal().SlowTimerTick();
  return accepted ? TSendState::Sent : TSendState::Invalid;
}

TSendState SimulateSend(const std::string& typed) {
  return SendResult(Terminal().Send(kSimulatedSendChannel, typed));
}

struct TSimulation {
  const TText& caption;
  const char* editName;
  const char* stripName;
  const char* buttonName;
  const char* example;
  TSendState (*simulate)(const std::string&);
};

// A field for a frame, with a strip above it on which the send animation runs.
void AddSimulation(TRibbonPage& page, const TSimulation& simulation) {
  auto* const field = new QWidget(&page);
  field->setFixedSize(kSimulationEditSize + QSize(0, kStripHeight + 2));
  auto* const strip = new QWidget(field);
  strip->setObjectName(simulation.stripName);
  strip->resize(field->width(), kStripHeight);
  auto* const edit = new QLineEdit(simulation.example, field);
  edit->setObjectName(simulation.editName);
  edit->setGeometry({QPoint(0, kStripHeight), kSimulationEditSize});

  const auto run = [edit, strip, simulate = simulation.simulate] {
    TAnim::Start(*strip, simulate(edit->text().toStdString()));
  };
  QObject::connect(edit, &QLineEdit::returnPressed, run);
  page.AddRow({page.NewLabel(simulation.caption), field,
               page.NewPictureButton(simulation.buttonName, "send", run)});
}

TLabel* NewLossLabel(TRibbonPage& page, TLoss loss, const TText& caption) {
  TLabel* const label = page.NewLabel(caption, LossLabelName(loss));
  label->SetFont({.color = kRed});
  label->setEnabled(false);
  return label;
}

}  // namespace

const char* LossLabelName(TLoss loss) {
  if (loss == TLoss::Send) return "LabelNotifySendLoss";
  return loss == TLoss::Receive ? "LabelNotifyRecvLoss" : "LabelNotifyConnLost";
}

std::unique_ptr<TRibbonPage> BuildRunPage() {
  using S = TProjectGeneralSettings;
  auto page = std::make_unique<TRibbonPage>("PageRun", kPanelPageColor);
  AddConnectionGroup(*page, "ButtonConnect", "ButtonDisconnect");

  page->AddGroup(kInstrumentsGroup);
  page->AddTallButton("ButtonValReset", kResetValues, "reset", [] { AllElements().ResetValues(); });

  page->AddGroup(kManualGroup);
  AddSimulation(*page, {kInput, "EditSimulateRecv", "PanelRecvSimu", "ButtonValReset1", "#1F10;",
                        SimulateReceive});
  AddSimulation(*page, {kOutput, "EditSimulateSend", "PanelSendSimu", "ButtonValReset2",
                        "#25STest;", SimulateSend});

  page->AddGroup(kDisplayGroup);
  page->AddRow({BindToSetting(page->NewCheckBox("CheckBoxCompileState", kCompileState),
                              &S::GetShowCompileState, &S::SetShowCompileState)});

  page->AddGroup(kViewGroup);
  page->AddButton("ButtonFullWindow", kFullWindow, "full_window",
                  [] { WindowMode().FullWindowOn(); });
  page->AddButton("ButtonFullScreen", kFullScreen, "full_screen",
                  [] { WindowMode().FullScreenOn(); });

  page->AddGroup(kMessagesGroup);
  page->AddColumn({NewLossLabel(*page, TLoss::Receive, kReceiveLoss),
                   NewLossLabel(*page, TLoss::Send, kSendLoss),
                   NewLossLabel(*page, TLoss::Connection, kConnectionLost)});
  return page;
}

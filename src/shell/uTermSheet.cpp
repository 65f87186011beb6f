#include "shell/uTermSheet.h"

#include <QGridLayout>

#include <array>

#include "channels/uKMPorts.h"
#include "platform/uCanvas.h"
#include "shell/uMain.h"
#include "shell/uToolView.h"

namespace {

const TText kReceived("tterminalsheet.labelreceived.caption", "Empfangene Befehle");
const TText kAccepted("tterminalsheet.labelaccepted.caption", "verarbeitet");
const TText kSent("tterminalsheet.labelsent.caption", "Gesendete Befehle");

constexpr std::size_t kByteCapacity = 1000;
constexpr std::size_t kReceivedCapacity = 100;
constexpr std::size_t kSentCapacity = 40;
constexpr std::size_t kSentLimit = 300;

constexpr int kReceivedWidth = 276;
constexpr int kSentWidth = 200;
constexpr int kHeaderHeight = 24;
constexpr int kHeaderPadding = 6;
constexpr int kGap = 10;

// The first caption stands at the left, a second one at the right.
QWidget* NewHeader(std::initializer_list<const TText*> captions) {
  auto* const header = new TShape(nullptr, kPanelColor, kPanelOutline);
  header->setFixedHeight(kHeaderHeight);
  auto* const layout = new QHBoxLayout(header);
  layout->setContentsMargins(kHeaderPadding, 0, kHeaderPadding, 0);
  for (const TText* caption : captions) {
    auto* const label = new TLabel(header, layout->isEmpty() ? Qt::AlignLeft : Qt::AlignRight);
    BindText(*label, *caption);
    layout->addWidget(label);
  }
  return header;
}

}  // namespace

TTerminalSheet::TTerminalSheet(QWidget* parent)
    : QWidget(parent),
      bytes(this),
      received(this, kReceivedWidth, true),
      sent(this, kSentWidth, false) {
  setObjectName("TerminalSheet");
  bytes.setObjectName("TermBox");
  received.setObjectName("CommandRecvList");
  sent.setObjectName("CommandSendList");
  SetBackground(*this, kToolViewColor);

  auto* const grid = new QGridLayout(this);
  grid->setContentsMargins(kToolViewMargin, kToolViewMargin, kToolViewMargin, kToolViewMargin);
  grid->setHorizontalSpacing(kGap);
  grid->setVerticalSpacing(0);
  grid->addWidget(&bytes, 0, 0, 2, 1);
  grid->addWidget(NewHeader({&kReceived, &kAccepted}), 0, 1);
  grid->addWidget(&received, 1, 1);
  grid->addWidget(NewHeader({&kSent}), 0, 2);
  grid->addWidget(&sent, 1, 2);
  grid->setColumnStretch(0, 1);
}

TTerm::TTerm()
    : bytes_(kByteCapacity, TLoss::Receive),
      received_(kReceivedCapacity, TLoss::Receive),
      sent_(kSentCapacity, kSentLimit, TLoss::Send) {}

TTerminalSheet& TTerm::View() {
  if (!sheet_) {
    sheet_ = new TTerminalSheet(&MainForm().ViewArea());
    MainForm().ViewArea().addWidget(sheet_);
  }
  return *sheet_;
}

void TTerm::SetActive(bool active) {
  active_ = active;
  SelectMonitor();
}

QStringList TTerm::FillPortChoice() {
  QStringList items;
  for (const auto& port : TKMPort::PortList()) {
    items << QString::number(items.size() + 1) + ": " +
                 QString::fromStdString(port->GetDescription());
  }
  if (chosenPort_ >= items.size()) chosenPort_ = 0;
  SelectMonitor();
  return items;
}

void TTerm::PortChoiceChanged(int index) {
  if (index == chosenPort_) return;
  chosenPort_ = index;
  TKMPort::SelectMonitor(0);
  Clear();
  SelectMonitor();
}

void TTerm::Clear() {
  bytes_.Clear();
  received_.Clear();
  sent_.Clear();
  View().bytes.Clear();
  View().received.Clear();
  View().sent.Clear();
}

void TTerm::AddBytes(std::string_view bytes) {
  // This many overflow the buffer in any case, so the rest need not be looked at.
  std::array<TTermChar, kByteCapacity> cells;
  bytes = bytes.substr(0, cells.size());
  std::ranges::transform(bytes, cells.begin(), [](unsigned char byte) { return byte; });
  bytes_.PutAll(std::span(cells).first(bytes.size()));
}

void TTerm::AddCommand(std::string_view quotedFrame, bool accepted) {
  received_.Put({std::string(quotedFrame), accepted});
}

void TTerm::Update() {
  if (!sheet_) return;
  sheet_->bytes.Add(bytes_.Swap());
  sheet_->received.Add(received_.Swap());
  sheet_->sent.Add(sent_.Swap());
}

void TTerm::SelectMonitor() const { TKMPort::SelectMonitor(active_ ? chosenPort_ + 1 : 0); }

// The terminal: it shows the raw traffic of one interface. GUI thread, except for the Add
// operations.
#pragma once

#include <QStringList>

#include "channels/uBuffer.h"
#include "channels/uTerminalRoles.h"
#include "common/uSingleton.h"
#include "shell/controls/uCommandList.h"
#include "shell/controls/uTermBox.h"

class TTerminalSheet final : public QWidget {
 public:
  explicit TTerminalSheet(QWidget* parent);

  TTermBox bytes;
  TCommandList received;
  TCommandList sent;
};

class TTerm final : public TSingleton<TTerm>, public TTrafficMonitor {
 public:
  TTerm();

  // Built on first use.
  TTerminalSheet& View();

  void SetActive(bool active);
  // An item for each interface as they are now. The chosen one is monitored from here on.
  QStringList FillPortChoice();
  int ChosenPort() const { return chosenPort_; }
  void PortChoiceChanged(int index);
  void Clear();

  void AddBytes(std::string_view bytes) override;
  void AddPacketEnd() override { bytes_.Put(kPacketEnd); }
  void AddStopMark() override { bytes_.Put(kStopMark); }
  void AddCommand(std::string_view quotedFrame, bool accepted) override;
  void AddSent(std::string_view quotedFrame) override { sent_.Put({std::string(quotedFrame)}); }
  void Update() override;

 private:
  void SelectMonitor() const;

  TTerminalSheet* sheet_ = nullptr;
  bool active_ = false;
  int chosenPort_ = 0;
  TFixedBuffer<TTermChar> bytes_;
  TFixedBuffer<TListedCommand> received_;
  TExtendBuffer<TListedCommand> sent_;
};

inline TTerm& Term() { return TTerm::Instance(); }

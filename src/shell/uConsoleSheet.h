// The console: it shows what arrives on channel 0, and records it to a file. Its switches, colours
// and file name are settings of the project. GUI thread, except for AddString.
#pragma once

#include <QStringDecoder>

#include <atomic>

#include "channels/uBuffer.h"
#include "channels/uTerminalRoles.h"
#include "common/uSingleton.h"
#include "platform/uLogFile.h"
#include "platform/uMemo.h"

class TConsoleSheet final : public QWidget {
 public:
  TConsoleSheet();

  // Continues the last line.
  void Append(std::string_view text);
  void Clear();
  void ShowLook();

 private:
  // Built on first use.
  TMemo& Memo();
  QString BreakLongLines(const QString& text);

  void showEvent(QShowEvent*) override { Memo().ScrollToEnd(); }

  TMemo* memo_ = nullptr;
  QStringDecoder decoder_{QStringDecoder::Utf8};  // a character may be split between two frames
  int column_ = 0;
};

class TCons final : public TSingleton<TCons>, public TConsoleSink {
 public:
  TCons();

  QWidget& View() { return sheet_; }
  void Clear();
  void ChooseFile();

  bool AddString(std::string_view text) override;
  void Start() override { FollowSettings(); }
  void Stop() override { RecStop(); }
  void Update() override;

 private:
  void FollowSettings();
  void RecStart();
  void RecStop();
  bool Record(std::string_view text);

  TConsoleSheet sheet_;
  std::atomic<bool> listening_ = false;
  TExtendBuffer<std::string> queue_;
  TLogFile file_;
  bool appending_ = false;
};

inline TCons& Cons() { return TCons::Instance(); }

#include "shell/uConsoleSheet.h"

#include <QVBoxLayout>

#include "channels/uTerminal.h"
#include "common/uDateTime.h"
#include "common/uProjectPaths.h"
#include "common/uProjectSettings.h"
#include "platform/uCanvas.h"
#include "shell/controls/uShape.h"
#include "shell/dialogs/uStandardDialogs.h"
#include "shell/uLangStrings.h"
#include "shell/uToolView.h"

namespace {

constexpr std::size_t kQueueCapacity = 32;
constexpr std::size_t kQueueLimit = 64;
constexpr int kMaxLines = 201;
constexpr int kMaxLineLength = 4096;
constexpr TColor kFrameColor = 0x6C6C6C;
constexpr int kFrameWidth = 8;
constexpr std::string_view kTypeLetters = "FSfs";
constexpr std::string_view kWrittenLineBreak = "\\n";

// Appends the text with a line feed for each written "\n", and for each CR behind the last of them.
void AppendDecoded(std::string& out, std::string_view text) {
  for (std::size_t at = 0; (at = text.find(kWrittenLineBreak)) != text.npos;) {
    out.append(text, 0, at) += '\n';
    text.remove_prefix(at + kWrittenLineBreak.size());
  }
  std::ranges::replace_copy(text, std::back_inserter(out), '\r', '\n');
}

std::string RecordFileName() {
  const std::string& name = ProjectSettings().GetConsoleRecFile();
  return AbsoluteFileName(name.empty() ? "record.dat" : name);
}

}  // namespace

TConsoleSheet::TConsoleSheet() {
  setObjectName("ConsoleSheet");
  SetBackground(*this, kToolViewColor);
}

void TConsoleSheet::Append(std::string_view text) {
  Memo().AppendText(BreakLongLines(decoder_(QByteArrayView(text))));
}

void TConsoleSheet::Clear() {
  Memo().Clear();
  Memo().AppendText(" ");
  decoder_.resetState();
  column_ = 1;
}

void TConsoleSheet::ShowLook() {
  if (!memo_) return;
  SetTextFont(*memo_, ProjectSettings().GetConsoleFont());
  memo_->SetBackColor(ProjectSettings().GetConsoleBackColor());
}

TMemo& TConsoleSheet::Memo() {
  if (memo_) return *memo_;
  memo_ = new TMemo(nullptr);
  memo_->setObjectName("MemoCons");
  memo_->SetLineLimit(kMaxLines);
  ShowLook();
  Clear();

  const auto nest = [](QWidget* outer, int margin, QWidget* inner) {
    auto* const layout = new QVBoxLayout(outer);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(inner);
  };
  auto* const frame = new TShape(nullptr, kFrameColor, kFrameColor);
  nest(frame, kFrameWidth, memo_);
  nest(this, kToolViewMargin, frame);
  frame->show();
  return *memo_;
}

QString TConsoleSheet::BreakLongLines(const QString& text) {
  QString lines;
  lines.reserve(text.size());
  for (const QChar c : text) {
    if (c == '\n' || c == '\r') {
      lines += '\n';
      column_ = 0;
      continue;
    }
    if (!c.isLowSurrogate() && ++column_ > kMaxLineLength) {
      lines += '\n';
      column_ = 1;
    }
    lines += c;
  }
  return lines;
}

TCons::TCons() : queue_(kQueueCapacity, kQueueLimit, TLoss::Receive) {
  ProjectSettings().OnChange.Subscribe([this] { FollowSettings(); });
}

void TCons::Clear() {
  sheet_.Clear();
  queue_.Clear();
}

void TCons::ChooseFile() {
  if (file_.IsOpen()) return;
  const std::optional<std::string> name =
      ChooseFileToSave({.title = Tr(kFile), .initialName = ProjectSettings().GetConsoleRecFile()});
  if (!name) return;
  appending_ = false;
  ProjectSettings().SetConsoleRecFile(RelativeFileName(*name));
}

bool TCons::AddString(std::string_view text) {
  if (!listening_) return false;
  queue_.Put(std::string(text));
  return true;
}

void TCons::Update() {
  std::string batch;
  for (const std::string_view text : queue_.Swap()) {
    if (text.find_first_of(kTypeLetters) == 0) AppendDecoded(batch, text.substr(1));
  }
  if (batch.empty()) return;
  if (file_.IsOpen()) Record(batch);
  if (ProjectSettings().GetConsoleActive()) sheet_.Append(batch);
}

void TCons::FollowSettings() {
  const bool recording = ProjectSettings().GetConsoleRecActive();
  listening_ = recording || ProjectSettings().GetConsoleActive();
  sheet_.ShowLook();
  if (recording && Terminal().Connected()) {
    RecStart();
  } else {
    RecStop();
  }
}

void TCons::RecStart() {
  if (file_.IsOpen()) return;
  file_.Open(RecordFileName(), appending_ ? TLogFile::TMode::Append : TLogFile::TMode::Rewrite);
  if (Record((appending_ ? "\n" : "") + RunHeaderLine())) {
    appending_ = true;
  } else {
    file_.Close();
  }
}

void TCons::RecStop() {
  if (!file_.IsOpen()) return;
  // What is still queued belongs to the recording.
  Update();
  file_.Close();
}

bool TCons::Record(std::string_view text) {
  const bool written = file_.IsOpen() && file_.Write(text);
  if (!written) SetLossFlag(TLoss::Receive);
  return written;
}

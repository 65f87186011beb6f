#include "elements/utilities/uKMFileRec.h"

#include "common/uConversions.h"
#include "common/uDateTime.h"
#include "common/uProjectPaths.h"

namespace {

const TText kDefaultName("ukmfilerec.srecdenom", "Rekorder");

constexpr const char* kDefaultFile = "record.dat";
constexpr const char* kCsvHeader = "sep=;\n";

}  // namespace

const TElementKind& TKMFileRec::Kind() {
  using T = TKMFileRec;
  static const TElementKind kind{
      .typeName = "KMFileRec",
      .bindingMode = TBindingMode::NumberOrText,
      .defaultSize = {160, 40},
      .fileSet = ElementSection<T>("KMFILEREC")
                     .Integer("channelQty", &T::GetChannelQty, &T::SetChannelQty)
                     .Text("source", &T::GetSource, &T::SetSource)
                     .Family({2, kMaxInputs}, &T::FurtherInputQty,
                             [](auto& each) {
                               each.Text("source{}", &T::GetInputSource, &T::SetInputSource);
                             })
                     .Flag("showDenom", &T::GetShowDenom, &T::SetShowDenom)
                     .Flag("showSource", &T::GetShowSource, &T::SetShowSource)
                     .With(kBoundsKeys)
                     .Text("file", &T::GetFile, &T::SetFile)
                     .With(kStampKeys)
                     .Flag("writeBuffered", &T::GetWriteBuffered, &T::SetWriteBuffered)
                     .Flag("csvfile", &T::GetCsvFile, &T::SetCsvFile)
                     .Flag("hideInRun", &T::GetHideInRun, &T::SetHideInRun)};
  return kind;
}

TKMFileRec::TKMFileRec() : TKMIconElement(Kind(), kDefaultName, "filerec") {
  while (inputs_.size() < kMaxInputs) {
    inputs_.push_back(&furtherInputs_.emplace_back(*this, TBindingMode::NumberOrText));
  }
  SetChannelQty(1);
  SetFile(kDefaultFile);
  SetOrdinal(true);
}

void TKMFileRec::SetValue(double value) {
  TKMElement::SetValue(value);
  TakeSample();
}

void TKMFileRec::SetString(const std::string& text) {
  TKMElement::SetString(text);
  TakeSample();
}

void TKMFileRec::TakeSample() {
  if (!CompiledOk()) return;
  TSample<kMaxInputs> sample{SampleTime(), {}};
  std::ranges::transform(UsedInputs(), sample.cells.begin(), [](const TBinding* input) {
    return input->SourceEmpty() ? TCell() : TakeCell(*input);
  });
  samples_.Put(std::move(sample));
  SetDirty(true);  // a refresh may have come between the value and its sample
}

void TKMFileRec::Update() {
  TKMElement::Update();
  // Without a file the samples pile up, so that the loss indicator tells the user.
  if (!file_.IsOpen()) return;
  if (!writeBuffered_ && !OpenFile(TLogFile::TMode::Append)) return;

  const std::string_view separator = csvFile_ ? ";" : " ";
  std::string lines;
  for (const auto& sample : samples_.Swap()) {
    lines += NextStamps(sample.time, separator);
    for (const TCell& cell : std::span(sample.cells).first(channelQty_)) {
      lines.append(CellText(cell)).append(separator);
    }
    lines.back() = '\n';
  }
  Write(lines);
}

void TKMFileRec::StreamStart() {
  samples_.Clear();
  path_ = AbsoluteFileName(fileName_.empty() ? kDefaultFile : fileName_);
  const bool fresh = !std::exchange(started_, true);
  if (fresh) RestartStamps();
  ResumeStamps();
  if (!OpenFile(fresh ? TLogFile::TMode::Rewrite : TLogFile::TMode::Append)) return;
  Write((fresh && csvFile_ ? kCsvHeader : "") + RunHeaderLine());
}

void TKMFileRec::StreamStop() {
  Update();
  PauseStamps();
  file_.Close();
}

// A failure gets a second chance: on a network drive it is often a passing one.
bool TKMFileRec::OpenFile(TLogFile::TMode mode) {
  return file_.Open(path_, mode) || file_.Open(path_, mode);
}

void TKMFileRec::Write(std::string_view lines) {
  if (!file_.Write(lines)) SetLossFlag(TLoss::Receive);
}

TCompileState TKMFileRec::CompileState() const {
  if (std::ranges::all_of(UsedInputs(), &TBinding::SourceEmpty)) return TCompileState::Idle;
  const bool sound = std::ranges::all_of(UsedInputs(), &TBinding::OkOrEmpty);
  return CompiledOk() && sound ? TCompileState::Compiled : TCompileState::Failed;
}

// A recorder that has been shown as faulty records nothing, whichever input is to blame.
void TKMFileRec::ShowCompileState() {
  SetCompiledOk(CompileState() == TCompileState::Compiled);
  TKMElement::ShowCompileState();
}

void TKMFileRec::SetChannelQty(int quantity) {
  channelQty_ = Clamp(quantity, 1, kMaxInputs);
  for (int i = 0; i < kMaxInputs; ++i) inputs_[i]->SetSubscribeChannels(i < channelQty_);
}

void TKMFileRec::SetInputSource(int input, const std::string& source) {
  inputs_[input - 1]->SetSource(source);
}

void TKMFileRec::SetFile(const std::string& name) {
  fileName_ = name;
  ShowFileName(fileName_);
  NotifyElementChanged();
}

void TKMFileRec::UpdateCaption() {
  std::string caption = GetShowDenom() ? GetDenom() : "";
  if (showSource_ && !GetSource().empty()) caption += '=' + GetSource();
  NameLabel().SetCaption(caption);
}

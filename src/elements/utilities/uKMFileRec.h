// Records up to ten inputs in a text file. Each value on the first input takes a sample of all of
// them, which the next refresh writes as one line.
#pragma once

#include <deque>

#include "elements/uLineLog.h"
#include "elements/utilities/uIconElement.h"
#include "platform/uLogFile.h"

class TKMFileRec final : public TKMIconElement, public TLineStamps {
 public:
  static constexpr int kMaxInputs = 10;

  static const TElementKind& Kind();

  TKMFileRec();

  void SetValue(double value) override;
  void SetString(const std::string& text) override;
  void Update() override;
  void ApplyInitialValue() override { started_ = false; }
  void StreamStart() override;
  void StreamStop() override;
  TCompileState CompileState() const override;
  void ShowCompileState() override;

  int GetChannelQty() const { return channelQty_; }
  void SetChannelQty(int quantity);
  int FurtherInputQty() const { return channelQty_ - 1; }
  // Inputs count from 1, which is the element's own source.
  const std::string& GetInputSource(int input) const { return inputs_[input - 1]->GetSource(); }
  void SetInputSource(int input, const std::string& source);
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  const std::string& GetFile() const { return fileName_; }
  void SetFile(const std::string& name);
  bool GetWriteBuffered() const { return writeBuffered_; }
  void SetWriteBuffered(bool buffered) { writeBuffered_ = buffered; }
  bool GetCsvFile() const { return csvFile_; }
  void SetCsvFile(bool csv) { csvFile_ = csv; }

 private:
  void UpdateCaption() override;

  std::span<TBinding* const> UsedInputs() const { return std::span(inputs_).first(channelQty_); }
  void TakeSample();
  bool OpenFile(TLogFile::TMode mode);
  void Write(std::string_view lines);

  std::deque<TAttachedKMElement> furtherInputs_;
  TPtrList<TBinding> inputs_{this};
  int channelQty_ = 1;
  bool showSource_ = true;
  std::string fileName_;
  bool writeBuffered_ = true;
  bool csvFile_ = false;

  TSampleBuffer<kMaxInputs> samples_;
  std::string path_;
  TLogFile file_;
  bool started_ = false;  // the next run adds to the file
};

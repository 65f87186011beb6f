// What the elements share that turn each arriving value into a line of text: the samples on their
// way to the GUI thread, and the running number and the time stamp with which a line may begin.
// Samples are taken in the delivering thread; all else belongs to the GUI thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <variant>

#include "channels/uBuffer.h"

class TBinding;

// The value that an input had when a sample was taken.
using TCell = std::variant<std::string, double>;

TCell TakeCell(const TBinding& input);
std::string CellText(const TCell& cell);

template <std::size_t columns>
struct TSample {
  std::int64_t time;  // from TLineStamps::SampleTime
  std::array<TCell, columns> cells;
};

template <std::size_t columns>
class TSampleBuffer final : public TExtendBuffer<TSample<columns>> {
 public:
  TSampleBuffer() : TExtendBuffer<TSample<columns>>(kCapacity, kLimit, TLoss::Receive) {}

 private:
  static constexpr std::size_t kCapacity = 10;
  static constexpr std::size_t kLimit = 100;
};

enum class TStampMode { Relative, DateTime, Time };

// A further base of such an element. The relative time stands still between two runs.
class TLineStamps {
 public:
  bool GetOrdinal() const { return ordinal_; }
  void SetOrdinal(bool ordinal) { ordinal_ = ordinal; }
  bool GetTimestamp() const { return timestamp_; }
  void SetTimestamp(bool timestamp) { timestamp_ = timestamp; }
  TStampMode GetTimeMode() const { return timeMode_; }
  void SetTimeMode(TStampMode mode) { timeMode_ = mode; }

 protected:
  TLineStamps() { RestartStamps(); }

  static constexpr auto kStampKeys = [](auto& section) {
    using T = TLineStamps;
    section.Flag("ordinal", &T::GetOrdinal, &T::SetOrdinal)
        .Flag("timestamp", &T::GetTimestamp, &T::SetTimestamp)
        .Choice("timeMode", {"relative", "dateTime", "time"}, &T::GetTimeMode, &T::SetTimeMode);
  };

  // The next line is number 1, and the relative time is 0.
  void RestartStamps();
  void PauseStamps();
  void ResumeStamps();

  // In milliseconds: of the relative time, or since the epoch.
  std::int64_t SampleTime() const;
  // Counts a line and gives its stamps, each with the separator behind it.
  std::string NextStamps(std::int64_t sampleTime, std::string_view separator);

 private:
  std::string TimeText(std::int64_t sampleTime) const;

  bool ordinal_ = false;
  bool timestamp_ = false;
  TStampMode timeMode_ = TStampMode::Relative;

  std::int64_t lineNumber_ = 0;
  std::int64_t elapsed_ = 0;  // at the last pause
  std::atomic<std::int64_t> startTick_;
};

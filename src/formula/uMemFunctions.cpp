#include "formula/uMemFunctions.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "common/uConversions.h"
#include "formula/uOperators.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct TMemFctLast {
  double operator()(const TArguments& a) { return std::exchange(last, a[0]); }
  double last = 0;
};

struct TMemFctSeqMin {
  double operator()(const TArguments& a) { return minimum = std::min(minimum, a[0]); }
  double minimum = kInfinity;
};

struct TMemFctSeqMax {
  double operator()(const TArguments& a) { return maximum = std::max(maximum, a[0]); }
  double maximum = -kInfinity;
};

struct TMemFctCount {
  double operator()(const TArguments&) { return ++count; }
  double count = 0;
};

// floatavg(x; n): the average of the last n values, with those that are still missing taken as 0.
class TMemFctFloatAvg {
 public:
  double operator()(const TArguments& a) {
    const auto length = Trunc(a[1]);
    if (!length || *length > kMaxLength) return kNaN;
    if (*length <= 0) return 0;
    if (std::cmp_not_equal(*length, length_)) Restart(static_cast<std::size_t>(*length));

    // The ring grows with the values, so a peer that keeps changing n costs neither time nor
    // memory.
    if (position_ == ring_.size()) ring_.push_back(0);
    sum_ += a[0] - std::exchange(ring_[position_], a[0]);
    if (++position_ == length_) {
      // A running sum would never recover from a NaN, or from the rounding around a huge value.
      sum_ = std::accumulate(ring_.begin(), ring_.end(), 0.0);
      position_ = 0;
    }
    return sum_ / static_cast<double>(length_);
  }

 private:
  static constexpr std::int64_t kMaxLength = 1'000'000;

  void Restart(std::size_t length) {
    length_ = length;
    ring_.clear();
    position_ = 0;
    sum_ = 0;
  }

  std::vector<double> ring_;
  std::size_t length_ = 0;
  std::size_t position_ = 0;
  double sum_ = 0;
};

}  // namespace

std::span<const TFunctionDefins> MemFunctionTable() {
  static const TFunctionDefins table[] = {
      {"last", 1, 1, TMemFctLast()},     {"z", 1, 1, TMemFctLast()},
      {"seqmin", 1, 1, TMemFctSeqMin()}, {"seqmax", 1, 1, TMemFctSeqMax()},
      {"count", 0, 0, TMemFctCount()},   {"floatavg", 2, 2, TMemFctFloatAvg()},
  };
  return table;
}

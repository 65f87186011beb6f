// Double buffers that hand items from any number of producing threads to one consuming thread.
// They are bounded: what does not fit between two swaps is dropped and sets a loss flag.
#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "channels/uLossFlags.h"

template <class Item>
class TBufferBase {
 public:
  // Producers. False if the item was dropped.
  bool Put(Item item) {
    const std::scoped_lock lock(mutex_);
    if (writeHalf_.size() == maxItems_) {
      SetLossFlag(loss_);
      return false;
    }
    writeHalf_.push_back(std::move(item));
    return true;
  }

  // Producers. Puts as many of the items as fit.
  void PutAll(std::span<const Item> items) {
    const std::scoped_lock lock(mutex_);
    const auto fitting = items.first(std::min(items.size(), maxItems_ - writeHalf_.size()));
    writeHalf_.insert(writeHalf_.end(), fitting.begin(), fitting.end());
    if (fitting.size() < items.size()) SetLossFlag(loss_);
  }

  // The consumer. Gives the items put since its last swap; they stay valid until its next one.
  std::span<Item> Swap() {
    readHalf_.clear();
    const std::scoped_lock lock(mutex_);
    readHalf_.swap(writeHalf_);
    return readHalf_;
  }

  // Any thread. Drops the items that wait for the next swap.
  void Clear() {
    const std::scoped_lock lock(mutex_);
    writeHalf_.clear();
  }

 protected:
  TBufferBase(std::size_t reserved, std::size_t maxItems, TLoss loss)
      : maxItems_(maxItems), loss_(loss) {
    writeHalf_.reserve(reserved);
    readHalf_.reserve(reserved);
  }

 private:
  const std::size_t maxItems_;
  const TLoss loss_;
  std::mutex mutex_;
  std::vector<Item> writeHalf_;
  std::vector<Item> readHalf_;
};

// Has all its room from the start, and hands over at most capacity - 1 items a swap.
template <class Item>
class TFixedBuffer : public TBufferBase<Item> {
 public:
  TFixedBuffer(std::size_t capacity, TLoss loss)
      : TBufferBase<Item>(capacity, capacity - 1, loss) {}
};

// Grows beyond its capacity on demand, and hands over at most limit + 1 items a swap.
template <class Item>
class TExtendBuffer : public TBufferBase<Item> {
 public:
  TExtendBuffer(std::size_t capacity, std::size_t limit, TLoss loss)
      : TBufferBase<Item>(capacity, limit + 1, loss) {}
};

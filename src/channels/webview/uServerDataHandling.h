// The picture store of the web view. It keeps nothing for a browser or a connection: each picture
// has a version, and a browser fetches those whose version it does not have. Nothing is painted or
// encoded until a browser asks. Create and destroy it in the GUI thread; all else is for any
// thread.
#pragma once

#include <QImage>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/uPostedCall.h"

// A picture that is encoded once, by the first thread that wants it.
class TPngPicture {
 public:
  explicit TPngPicture(QImage image) : image_(std::move(image)) {}

  const QImage& Image() const { return image_; }
  // Empty if the picture is, or if `abandon` was set before the encoding was done.
  std::string Bytes(const std::atomic<bool>& abandon);

 private:
  const QImage image_;
  std::mutex mutex_;
  std::optional<std::string> bytes_;
};

struct TElementData {
  std::uint64_t version = 0;  // no two pictures of a run of the program have the same
  QPoint position;
  std::shared_ptr<TPngPicture> picture;
};

class TServerData {
 public:
  ~TServerData();

  // Waits for the GUI thread to bring the pictures up to date. Gives nothing if it does not do so
  // in time, or once the store is stopped.
  std::optional<std::vector<TElementData>> Refresh(std::chrono::milliseconds timeout);
  // As of the last refresh; null if there is none with that index.
  std::shared_ptr<TPngPicture> Picture(int index);

  // Sends away all who wait, now or later.
  void Stop();
  const std::atomic<bool>& Stopped() const { return stopped_; }

 private:
  void Capture();

  std::mutex lock_;  // guards the next two; only the GUI thread writes them
  std::vector<TElementData> pictures_;
  std::uint64_t captures_ = 0;

  std::atomic<bool> stopped_ = false;
  std::condition_variable captured_;
  TPostedCall capture_{[this] { Capture(); }};
};

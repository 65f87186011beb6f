#include "channels/webview/uServerDataHandling.h"

#include <QBuffer>

#include "channels/webview/uWebScene.h"

namespace {

std::uint64_t lastVersion = 0;  // GUI thread

// A large picture takes seconds on a small computer; a failing write is the way to cut that short.
class TAbandonableBuffer final : public QBuffer {
 public:
  explicit TAbandonableBuffer(const std::atomic<bool>& abandon) : abandon_(abandon) {}

 private:
  qint64 writeData(const char* bytes, qint64 size) override {
    return abandon_ ? -1 : QBuffer::writeData(bytes, size);
  }

  const std::atomic<bool>& abandon_;
};

}  // namespace

std::string TPngPicture::Bytes(const std::atomic<bool>& abandon) {
  const std::scoped_lock lock(mutex_);
  if (!bytes_ && !abandon) {
    TAbandonableBuffer buffer(abandon);
    if (image_.save(&buffer, "PNG")) bytes_ = buffer.data().toStdString();
  }
  return bytes_.value_or("");
}

TServerData::~TServerData() { WebScene->Release(); }

std::optional<std::vector<TElementData>> TServerData::Refresh(std::chrono::milliseconds timeout) {
  std::unique_lock lock(lock_);
  const std::uint64_t before = captures_;
  capture_.Post();
  captured_.wait_for(lock, timeout, [&] { return captures_ != before || stopped_; });
  return captures_ != before ? std::optional(pictures_) : std::nullopt;
}

std::shared_ptr<TPngPicture> TServerData::Picture(int index) {
  const std::scoped_lock lock(lock_);
  return index >= 0 && index < std::ssize(pictures_) ? pictures_[index].picture : nullptr;
}

void TServerData::Stop() {
  const std::scoped_lock lock(lock_);
  stopped_ = true;
  captured_.notify_all();
}

void TServerData::Capture() {
  const std::vector<TScenePicture> scene = WebScene->Capture();
  std::vector<TElementData> pictures = pictures_;
  pictures.resize(scene.size());
  for (std::size_t index = 0; index < scene.size(); ++index) {
    TElementData& stored = pictures[index];
    stored.position = scene[index].position;
    if (stored.picture && stored.picture->Image() == scene[index].image) continue;
    stored.version = ++lastVersion;
    stored.picture = std::make_shared<TPngPicture>(scene[index].image);
  }

  const std::scoped_lock lock(lock_);
  pictures_.swap(pictures);
  ++captures_;
  captured_.notify_all();
}

#include "platform/uFiles.h"

#include <fcntl.h>

#include <QFile>
#include <QFileInfo>

#include "platform/uFileDescriptor.h"

namespace {

// Far beyond any project or table; a file chosen by mistake must not use up the memory.
constexpr qint64 kMaxFileSize = 256 << 20;

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!QFileInfo(file).isFile() || file.size() > kMaxFileSize) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::string contents = file.readAll().toStdString();
  if (file.error() != QFile::NoError) return std::nullopt;
  return contents;
}

TFileReplacer::TFileReplacer(const std::string& path) : file_(QString::fromStdString(path)) {
  file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool TFileReplacer::Commit(std::string_view contents) {
  const qint64 size = std::ssize(contents);
  // QSaveFile would go on to rename even if the data did not reach the disk.
  if (!IsOpen() || file_.write(contents.data(), size) != size || ::fsync(file_.handle()) != 0) {
    return false;
  }
  if (!file_.commit()) return false;

  // The new name is on the disk only once its directory is.
  const QByteArray directory = QFile::encodeName(QFileInfo(file_.fileName()).absolutePath());
  ::fsync(TFileDescriptor(::open(directory.constData(), O_RDONLY | O_CLOEXEC)).Get());
  return true;
}

// Reading and writing whole files.
#pragma once

#include <QSaveFile>

#include <optional>
#include <string>
#include <string_view>

// Gives nothing unless `path` is a regular file that could be read to its end.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces a file in one step: a full disk or a power cut leaves the old contents or the new.
class TFileReplacer {
 public:
  explicit TFileReplacer(const std::string& path);

  bool IsOpen() const { return file_.isOpen(); }
  [[nodiscard]] bool Commit(std::string_view contents);

 private:
  QSaveFile file_;
};

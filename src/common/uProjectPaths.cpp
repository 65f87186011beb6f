/*
 * Holds the project's file name and directory, and translates between stored and usable file
 * names. Setting the file name also sets the directory, while forgetting it leaves the directory
 * in place. RelativeFileName and AbsoluteFileName both rely on the directory ending with its
 * separator, since they compare and join plain strings.
 */
#include "common/uProjectPaths.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr std::string_view kSeparators = "/\\";

std::string projectFileName;
std::string projectDirectory;

std::string MadeAbsolute(const std::string& name) {
  // Empty means unknown and has to stay empty rather than turn into a path.
  if (name.empty()) return name;
  return QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString();
}

// Stored projects rely on this: "data/t.txt" is looked for from the current directory, whereas
// "t.txt", "../t.txt" and "data/t" are looked for from the project's.
bool StartsFromCurrentDirectory(std::string_view name) {
  const std::size_t separator = name.find_last_of(kSeparators);
  const std::size_t dot = name.find('.');
  // A missing character gives npos, the largest value. "t.txt" has no separator and fails the
  // first test; "data/t" has no dot and fails the second; in "data/t.txt", 4 < 6 and 6 < 9 hold.
  return separator < dot && dot < name.size() - 1;
}

QImage ReadPicture(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (!QFileInfo(name).isFile()) return {};  // opening a pipe or a device could block
  QImageReader reader(name);
  // The content decides, so a picture with a wrong extension still loads.
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace

const std::string& ProjectFileName() { return projectFileName; }

const std::string& ProjectDirectory() { return projectDirectory; }

void SetProjectFileName(const std::string& name) {
  projectFileName = MadeAbsolute(name);
  projectDirectory = ExtractPath(projectFileName);
}

void ForgetProjectFileName() { projectFileName.clear(); }

void SetProjectDirectory(const std::string& directory) {
  projectDirectory = MadeAbsolute(directory);
  // An unknown directory must not become "/", and the root already ends with its separator.
  if (!directory.empty() && !projectDirectory.ends_with('/')) projectDirectory += '/';
}

std::string ExtractPath(std::string_view name) {
  // Without a separator, npos + 1 wraps to 0 and the result is empty.
  return std::string(name.substr(0, name.find_last_of(kSeparators) + 1));
}

std::string RemoveExtension(std::string_view name) {
  // Cuts at the last dot, so "a.tar.gz" gives "a.tar"; without a dot the name stays whole.
  return std::string(name.substr(0, name.rfind('.')));
}

std::string RelativeFileName(const std::string& name) {
  // Files in subdirectories keep their full name: with "/p/" as the directory, "/p/t.txt" becomes
  // "t.txt", but "/p/sub/t.txt" stays.
  return ExtractPath(name) == projectDirectory ? name.substr(projectDirectory.size()) : name;
}

std::string AbsoluteFileName(const std::string& name) {
  // Despite its name, the result can be relative: names that start from the current directory come
  // back unchanged.
  if (name.empty() || name.starts_with('/') || StartsFromCurrentDirectory(name)) return name;
  return projectDirectory + name;
}

QImage LoadPicture(const std::string& name) {
  const QImage asStored = ReadPicture(name);
  // An absolute name gets no second try, as putting the directory in front would make no sense.
  return asStored.isNull() && !name.starts_with('/') ? ReadPicture(projectDirectory + name)
                                                     : asStored;
}

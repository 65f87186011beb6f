/*
 * Saves and loads the project as one text held in memory, and reports progress on the way. Saving
 * asks the ProjectContents hook for the objects, lets each one's file set append its section, and
 * commits the text at the end. Loading hands the file's text to LoadSections between BeginLoad and
 * EndLoad. Both share `busy_`, since displaying progress can run events that call back into here.
 */
#include "common/uFileLoader.h"

#include <QScopedValueRollback>

#include "common/uProjectPaths.h"
#include "platform/uFiles.h"

namespace {

const TText kSaving("ufileloader.sflsavefile", "Speichert Datei");
const TText kLoading("ufileloader.sflloadfile", "Lädt Datei");

constexpr int kPercentBeforeParsing = 5;

// Multiplies in 64 bits before dividing, so 1 of 3 at 100 percent gives 33. `total` must not be 0:
// callers get here only with an object or a header at hand.
int Share(int percent, std::size_t done, std::size_t total) {
  return static_cast<int>(static_cast<std::uint64_t>(percent) * done / total);
}

}  // namespace

bool TFileLoad::SaveProject() {
  if (busy_) return true;
  // Resets the flag on every way out, including the early return below.
  const QScopedValueRollback busy(busy_, true);
  // Opened before the display is shown, so a failure here leaves no progress bar behind.
  TFileReplacer file(ProjectFileName());
  if (!file.IsOpen()) return false;

  ProgressDisplay->Show(kSaving);
  const std::vector<const TPersistent*> objects = ProjectContents->ProjectObjects();
  std::string text;
  std::size_t done = 0;
  for (const TPersistent* object : objects) {
    object->FileSet().Save(*object, text);
    ProgressDisplay->SetPercent(Share(100, ++done, objects.size()));
  }
  const bool saved = file.Commit(text);
  ProgressDisplay->Hide(saved);
  return saved;
}

bool TFileLoad::LoadProject() {
  if (busy_) return true;
  const QScopedValueRollback busy(busy_, true);

  ProgressDisplay->Show(kLoading);
  ProgressDisplay->SetPercent(kPercentBeforeParsing);
  const std::optional<std::string> text = ReadWholeFile(ProjectFileName());
  if (text) {
    ProjectContents->BeginLoad();
    LoadSections(*text, sections_, [size = text->size()](std::size_t left) {
      // Counts down from what is left: with 100 of 200 bytes to go, Share gives 47 of the 95
      // percent, and the bar stands at 53.
      ProgressDisplay->SetPercent(100 - Share(100 - kPercentBeforeParsing, left, size));
    });
    ProjectContents->EndLoad();
  }
  ProgressDisplay->Hide(text.has_value());
  return text.has_value();
}

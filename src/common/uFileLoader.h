// Reads and writes the project file, ProjectFileName(). GUI thread only.
#pragma once

#include "common/uFileSet.h"
#include "common/uHook.h"
#include "common/uSingleton.h"
#include "common/uText.h"

class TProjectContents {
 public:
  virtual ~TProjectContents() = default;
  // One for each section, in the order of the file.
  virtual std::vector<const TPersistent*> ProjectObjects() { return {}; }
  virtual void BeginLoad() {}
  virtual void EndLoad() {}
};

class TProgressDisplay {
 public:
  virtual ~TProgressDisplay() = default;
  virtual void Show(const TText& /*title*/) {}
  virtual void SetPercent(int) {}
  // After a success the full bar stays for a moment.
  virtual void Hide(bool /*succeeded*/) {}
};

inline THook<TProjectContents> ProjectContents;
inline THook<TProgressDisplay> ProgressDisplay;

class TFileLoad final : public TSingleton<TFileLoad> {
 public:
  explicit TFileLoad(TFLSetList sections) : sections_(std::move(sections)) {}

  const TFLSetList& Sections() const { return sections_; }

  // Showing the progress lets other events run; a save or load that one of them asks for is
  // ignored.
  bool Busy() const { return busy_; }

  // A failure leaves the old file whole.
  [[nodiscard]] bool SaveProject();
  // Adds to the project as it is: start a new one first.
  [[nodiscard]] bool LoadProject();

 private:
  const TFLSetList sections_;
  bool busy_ = false;
};

inline TFileLoad& FileLoad() { return TFileLoad::Instance(); }

// The terminal's list of the latest frames, numbered as they come. GUI thread only.
#pragma once

#include <QTableWidget>

#include <cstdint>
#include <span>
#include <string>

struct TListedCommand {
  std::string text;
  bool accepted = false;
};

class TCommandList final : public QTableWidget {
 public:
  // With `marks`, a second column has an "x" for each frame that was accepted.
  TCommandList(QWidget* parent, int textWidth, bool marks);

  void Add(std::span<const TListedCommand> commands);
  // The numbers start again.
  void Clear();

 private:
  std::int64_t counter_ = 0;
};

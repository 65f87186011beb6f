// The byte view of the terminal: rows of cells, each a character with its value above it. It keeps
// the newest 200 rows. GUI thread only.
#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

// A byte, or one of the two marks.
using TTermChar = std::uint16_t;
inline constexpr TTermChar kPacketEnd = 256;
inline constexpr TTermChar kStopMark = 257;

class TTermBox final : public QAbstractScrollArea {
 public:
  explicit TTermBox(QWidget* parent);

  void Add(std::span<const TTermChar> cells);
  void Clear();
  const std::deque<TTermChar>& Cells() const { return cells_; }

 private:
  int Columns() const;
  int Rows() const;
  // Drawn on first use. Text is too slow for a screen full of cells ten times a second.
  const QPixmap& PictureOf(TTermChar cell);
  void ShowRows();

  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override { ShowRows(); }

  std::deque<TTermChar> cells_;
  std::vector<QPixmap> pictures_;
};

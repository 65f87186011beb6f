/*
 * Shows a stream of characters as a grid of small pictures. Add appends cells and drops the oldest
 * rows, ShowRows fits the scroll bar to what is left, and paintEvent draws only the rows in view.
 * Rows and columns are not stored but worked out from the width of the viewport, so the cells flow
 * anew when it changes. PictureOf draws the picture of a cell value at its first use and keeps it,
 * which leaves little more than copying to later paints.
 */
#include "shell/controls/uTermBox.h"

#include <QScrollBar>

#include "common/uGraphics.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kCellWidth = 14;
constexpr int kRowHeight = 30;
constexpr int kBandHeight = 9;
constexpr int kBaseLine = kRowHeight - 1;
constexpr int kMaxRows = 200;
constexpr std::size_t kMaxCells = 35000;
constexpr int kLargeStep = 5;
constexpr TColor kBandColor = 0xE0E0E0;
constexpr TColor kSpecialColor = 0xF0F0F0;

constexpr TTermChar kDelete = 127;
constexpr char16_t kFirstControlPicture = 0x2400;
constexpr char16_t kDeletePicture = 0x2421;
constexpr const char* kControlNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                         "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                         "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                         "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

const TFont kCharFont{.name = "Lucida Console", .size = 11};
const TFont kControlFont{.name = "Arial Unicode MS", .size = 12};
const TFont kValueFont{.name = "Segoe UI", .size = 6};

void DrawRowBackground(TCanvas& canvas, int y, int width) {
  canvas.FillRect(0, y, width, y + kBandHeight, kBandColor);
  canvas.FillRect(0, y + kBandHeight, width, y + kBaseLine, kWhite);
  canvas.Line(0, y + kBaseLine, width, y + kBaseLine, kGrey);
}

void DrawCentred(TCanvas& canvas, int width, int y, const QString& text, const TFont& font) {
  canvas.TextOut((width - GetTextWidth(text, font)) / 2, y, text, font);
}

void DrawControlPicture(TCanvas& canvas, TTermChar byte) {
  // Code 10 gives 0x240A. Delete needs a case of its own, as 127 is far from the codes below 32.
  const QChar picture(byte == kDelete ? kDeletePicture : kFirstControlPicture + byte);
  if (QFontMetrics(ToQFont(kControlFont)).inFont(picture)) {
    return DrawCentred(canvas, kCellWidth, kBandHeight, picture, kControlFont);
  }
  // Few fonts have these pictures. They are the character's name, running downhill.
  const QString name = byte == kDelete ? "DEL" : kControlNames[byte];
  // Two letters start further in, at (2, 11), to sit near the middle. Three start at (0, 8), and
  // the last is at (8, 20).
  QPoint at = name.size() == 2 ? QPoint(2, kBandHeight + 2) : QPoint(0, kBandHeight - 1);
  for (const QChar letter : name) {
    canvas.TextOut(at.x(), at.y(), letter, kValueFont);
    at += QPoint(4, 6);
  }
}

void DrawCell(TCanvas& canvas, TTermChar cell) {
  DrawRowBackground(canvas, 0, kCellWidth);
  if (cell == kStopMark) return canvas.FillRect(0, 0, kCellWidth, kBaseLine, kSilver);

  const bool control = cell < ' ' || cell == kDelete;
  if (control || cell == kPacketEnd) {
    canvas.FillRect(0, kBandHeight, kCellWidth, kBaseLine, kSpecialColor);
  }
  if (cell == kPacketEnd) return;

  if (control) {
    DrawControlPicture(canvas, cell);
  } else {
    DrawCentred(canvas, kCellWidth + 1, kBandHeight + 2, QChar(cell), kCharFont);
  }
  DrawCentred(canvas, kCellWidth, -1, QString::asprintf("%02X", cell), kValueFont);
}

}  // namespace

// One place for each value up to kStopMark, so no cell may hold a larger one.
TTermBox::TTermBox(QWidget* parent) : QAbstractScrollArea(parent), pictures_(kStopMark + 1) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setPageStep(kLargeStep);
}

void TTermBox::Add(std::span<const TTermChar> cells) {
  if (cells.empty()) return;
  cells_.insert(cells_.end(), cells.begin(), cells.end());
  while (Rows() > kMaxRows || cells_.size() > kMaxCells) {
    // Whole rows go, so that what stays keeps its column. Below 175 columns the limit of 200 rows
    // acts first, and wider views reach 35000 cells sooner.
    cells_.erase(cells_.begin(), cells_.begin() + Columns());
  }
  ShowRows();
}

void TTermBox::Clear() {
  cells_.clear();
  ShowRows();
}

// At least 1 even in a very narrow view, because Rows divides by it.
int TTermBox::Columns() const { return std::max((viewport()->width() - 1) / kCellWidth, 1); }

int TTermBox::Rows() const {
  // Rounded up: 250 cells in 100 columns take (250 + 99) / 100 = 3 rows. An empty box counts as
  // one row.
  return std::max((static_cast<int>(cells_.size()) + Columns() - 1) / Columns(), 1);
}

const QPixmap& TTermBox::PictureOf(TTermChar cell) {
  QPixmap& picture = pictures_[cell];
  if (picture.isNull()) {
    picture = QPixmap(kCellWidth, kRowHeight);
    TCanvas canvas(&picture);
    DrawCell(canvas, cell);
  }
  return picture;
}

void TTermBox::ShowRows() {
  // With 25 rows and a height of 300, 25 - 10 = 15 rows are out of view, so the bar runs from 0 to
  // 15.
  const int hiddenRows = std::max(Rows() - viewport()->height() / kRowHeight, 0);
  verticalScrollBar()->setMaximum(hiddenRows);
  verticalScrollBar()->setEnabled(hiddenRows > 0);
  viewport()->update();
}

void TTermBox::paintEvent(QPaintEvent*) {
  TCanvas canvas(viewport());
  const QSize area = viewport()->size();
  canvas.FillRect(0, 0, area.width(), area.height(), kWhite);

  const int columns = Columns();
  const int count = static_cast<int>(cells_.size());
  // The bar counts rows, so its value times the columns is the first cell in view.
  int index = verticalScrollBar()->value() * columns;
  for (int y = 0; y < area.height() && index < count; y += kRowHeight) {
    // Spans the full width, so the row also goes on to the right of its last cell.
    DrawRowBackground(canvas, y, area.width());
    for (int column = 0; column < columns && index < count; ++column) {
      canvas.Painter().drawPixmap(column * kCellWidth, y, PictureOf(cells_[index++]));
    }
  }
}

/*
 * Shows the newest commands as table rows, at most 51 of them, and numbers all that were added
 * since the last Clear. Add first works out which commands of the batch can be shown, then removes
 * old rows from the top to make room and appends the new ones at the bottom. Selection, editing
 * and focus are off, so the table is for display only.
 */
#include "shell/controls/uCommandList.h"

#include <QHeaderView>
#include <QStyle>

#include "common/uStringScan.h"

namespace {

constexpr std::size_t kMaxRows = 51;
constexpr int kRowHeight = 20;
constexpr int kMarkWidth = 24;
// Far more than fits in a row. A text that is sent can be of any length.
constexpr int kMaxShownCharacters = 300;

}  // namespace

TCommandList::TCommandList(QWidget* parent, int textWidth, bool marks)
    : QTableWidget(0, marks ? 2 : 1, parent) {
  horizontalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(kMarkWidth);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  setColumnWidth(0, textWidth);
  setColumnWidth(1, kMarkWidth);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(false);
  setShowGrid(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setStyleSheet("QTableView::item { border-bottom: 1px solid silver }");
  // Just wide enough for the columns, the scroll bar and the frame, as there is no horizontal
  // scrolling.
  setFixedWidth(horizontalHeader()->length() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                2 * frameWidth());
}

void TCommandList::Add(std::span<const TListedCommand> commands) {
  const auto shown = commands.last(std::min(commands.size(), kMaxRows));
  // Commands that are not shown still use up numbers: of the first 60, 9 are skipped and the top
  // row is number 10.
  counter_ += std::ssize(commands) - std::ssize(shown);
  // With 40 rows and 20 new ones, 60 - 51 = 9 rows must go.
  const int surplus = rowCount() + static_cast<int>(shown.size()) - static_cast<int>(kMaxRows);
  if (surplus > 0) model()->removeRows(0, surplus);

  for (const TListedCommand& command : shown) {
    const std::string text = std::to_string(++counter_) + " | " +
                             OnOneLine(CutToCharacters(command.text, kMaxShownCharacters));
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem(QString::fromStdString(text)));
    if (columnCount() > 1) setItem(row, 1, new QTableWidgetItem(command.accepted ? "x" : ""));
  }
}

void TCommandList::Clear() {
  setRowCount(0);
  counter_ = 0;
}

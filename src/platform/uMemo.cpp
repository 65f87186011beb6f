#include "platform/uMemo.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/uCanvas.h"

namespace {

constexpr int kMaxLines = 100'000;

}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setUndoRedoEnabled(false);
  SetLineLimit(kMaxLines);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  QScrollBar* const bar = verticalScrollBar();
  SetTextFont(*bar, {});  // or its arrows would take the colour of the text
  connect(bar, &QScrollBar::actionTriggered, bar,
          [this, bar] { following_ = bar->sliderPosition() == bar->maximum(); });
  connect(bar, &QScrollBar::rangeChanged, bar, [this] {
    if (following_) ScrollToEnd();
  });
}

void TMemo::SetBackColor(TColor color) {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, ToQColor(color));
  setPalette(colors);
}

void TMemo::SetLineLimit(int limit) {
  limit = std::clamp(limit, 1, kMaxLines);
  if (limit != maximumBlockCount()) setMaximumBlockCount(limit);
}

void TMemo::AppendLine(std::string_view tag, TColor tagColor, std::string_view text) {
  QTextCharFormat tagFormat;
  tagFormat.setForeground(ToQColor(tagColor));

  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.beginEditBlock();
  if (!std::exchange(empty_, false)) end.insertBlock({}, {});
  end.insertText(QString::fromUtf8(tag), tagFormat);
  end.insertText(QString::fromUtf8(text), {});
  end.endEditBlock();
  if (following_) ScrollToEnd();
}

void TMemo::AppendText(const QString& text) {
  // Of a flood of lines, those that would make room at once are not worth inserting.
  qsizetype start = text.size();
  for (int breaks = 0; start > 0 && breaks < maximumBlockCount();) {
    if (text[--start] == '\n') ++breaks;
  }
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  end.insertText(text.sliced(start), {});
  empty_ = false;
  if (following_) ScrollToEnd();
}

void TMemo::ScrollToEnd() {
  following_ = true;
  // While it is hidden, Qt lets the last line scroll up to the top. The web view would show that.
  const int room = viewport()->height() - 2 * qRound(document()->documentMargin());
  const int excess = isVisible() ? 0 : room / std::max(fontMetrics().lineSpacing(), 1) - 1;
  verticalScrollBar()->setValue(verticalScrollBar()->maximum() - excess);
}

void TMemo::Clear() {
  clear();
  empty_ = following_ = true;
}

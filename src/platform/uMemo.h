// A read-only list of lines of plain text. It keeps the newest line in view, unless the user has
// scrolled away from it. GUI thread only.
#pragma once

#include <QPlainTextEdit>

#include <string_view>

#include "platform/uStyle.h"

class TMemo final : public QPlainTextEdit {
 public:
  explicit TMemo(QWidget* parent);

  void SetBackColor(TColor color);
  // The oldest lines make room. However high the limit is set, the memory stays bounded.
  void SetLineLimit(int limit);

  // Adds a line that begins with a tag in a colour of its own.
  void AppendLine(std::string_view tag, TColor tagColor, std::string_view text);
  // Continues the last line. A line feed in the text begins a new one.
  void AppendText(const QString& text);
  void Clear();
  // From then on the newest line is kept in view again.
  void ScrollToEnd();

 private:
  bool empty_ = true;  // a document cannot tell no line from one empty line
  bool following_ = true;
};

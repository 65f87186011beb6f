// A label that never takes its text for markup, and lets the mouse through. GUI thread only.
#pragma once

#include <QLabel>

#include <string_view>

#include "platform/uStyle.h"

class TLabel : public QLabel {
 public:
  explicit TLabel(QWidget* parent = nullptr, Qt::Alignment horizontal = Qt::AlignLeft);

  void SetCaption(std::string_view caption);
  const TFont& GetFont() const { return font_; }
  void SetFont(const TFont& font);

 private:
  TFont font_;
};

// For buttons, check boxes and menus, which would read a '&' as the mark of a shortcut.
inline QString WithoutMnemonic(QString text) { return text.replace('&', "&&"); }

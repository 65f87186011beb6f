#include "platform/uLabel.h"

#include "platform/uCanvas.h"

TLabel::TLabel(QWidget* parent, Qt::Alignment horizontal) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(horizontal | Qt::AlignVCenter);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLabel::SetCaption(std::string_view caption) { setText(QString::fromUtf8(caption)); }

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  SetTextFont(*this, font);
}

#include "elements/controls/uKMControl.h"

void TKMControl::SetFont(const TFont& font) {
  font_ = font;
  FontChanged();
  NotifyElementChanged();
}

std::string TKMControl::OutputCaption() const {
  std::string caption = showDenom_ ? GetDenom() : "";
  if (showSource_) caption += (showDenom_ ? " >> " : ">> ") + GetSource();
  return caption;
}

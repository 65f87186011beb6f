/*
 * Builds the caption from name and source, and turns a value into an index or a lamp colour.
 */
#include "elements/displays/uKMIndicator.h"

TKMIndicator::TKMIndicator(const TElementKind& kind, TColor textColor, Qt::Alignment alignment)
    : TKMElement(kind), captionLabel_(this, alignment) {
  captionLabel_.SetFont({.color = textColor});
}

void TKMIndicator::SetFont(const TFont& font) {
  captionLabel_.SetFont(font);
  PanelResize();
  NotifyElementChanged();
}

std::string TKMIndicator::Caption() const {
  return (showDenom_ ? GetDenom() : "") + (showSource_ ? '=' + GetSource() : "");
}

int TKMIndicator::SelectedIndex(int count) const {
  const double value = GetValueLocked();
  for (int index = 0; index < count; ++index) {
    // 0.3 gives 1 and 1.2 gives 2, but 1 stays 1 thanks to the tolerance. Negative values give 0.
    if (value - kTolerance < index) return index;
  }
  return count;
}

void TKMLamp::ShowLamp(TColor color) {
  if (color == GetBckGndColor()) return;
  SetBckGndColor(color);
  NotifyValueHook();
}

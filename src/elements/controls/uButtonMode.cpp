#include "elements/controls/uButtonMode.h"

void TKMButtonBase::ButtonClick() {
  switch (mode_) {
    case TButtonMode::Standard: SendFloat(1); break;
    case TButtonMode::DoubleNotify: break;
    case TButtonMode::FreeText: SendString(freeText_); break;
    case TButtonMode::FreeNumber: SendFloat(freeNumber_); break;
  }
}

void TKMButtonBase::ButtonMouseDown() {
  if (mode_ == TButtonMode::DoubleNotify) SendFloat(1);
}

void TKMButtonBase::ButtonMouseUp() {
  if (mode_ == TButtonMode::DoubleNotify) SendFloat(0);
}

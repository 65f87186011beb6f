/*
 * Sends what the mode asks for on a click, or on pressing and releasing. DoubleNotify leaves the
 * click silent, since its 1 and 0 have already gone out.
 */
#include "elements/controls/uButtonMode.h"

void TKMButtonBase::ButtonClick() {
  switch (GetMode()) {
    case TButtonMode::Standard: SendFloat(1); break;
    case TButtonMode::DoubleNotify: break;
    case TButtonMode::FreeText: SendString(GetFreeText()); break;
    case TButtonMode::FreeNumber: SendFloat(GetFreeNumber()); break;
  }
}

void TKMButtonBase::ButtonMouseDown() {
  if (GetMode() == TButtonMode::DoubleNotify) SendFloat(1);
}

void TKMButtonBase::ButtonMouseUp() {
  if (GetMode() == TButtonMode::DoubleNotify) SendFloat(0);
}

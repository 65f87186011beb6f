// Copying puts no settings on the clipboard, only a token that stands for the element for as long
// as that lives. GUI thread only.
#pragma once

#include <QByteArray>
#include <QPointer>

#include "elements/uKMElementBasis.h"

class TCopyPaste {
 public:
  void Copy(TKMElement& element);
  // Null if the clipboard holds something else by now, or the element is gone.
  TKMElement* Paste() const;

 private:
  QByteArray token_;  // new with each copy, in this and any other run of the program
  QPointer<TKMElement> element_;
};

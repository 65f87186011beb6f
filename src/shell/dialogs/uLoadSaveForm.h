// The progress dialog that is shown while a project is read or written. GUI thread only.
#pragma once

#include <QWidget>

#include "common/uFileLoader.h"

class TFormLoadSave final : public QWidget, public TProgressDisplay {
 public:
  TFormLoadSave();

  void Show(const TText& title) override;
  void SetPercent(int percent) override;
  void Hide(bool succeeded) override;

 private:
  void paintEvent(QPaintEvent*) override;

  int percent_ = 0;
};

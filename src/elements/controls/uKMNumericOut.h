// Sends the number that the user types. A caption stands left of the field, and a unit right of it.
#pragma once

#include "elements/controls/uKMEntry.h"

class TKMNumericOut final : public TKMEntry {
 public:
  static const TElementKind& Kind();

  TKMNumericOut();

  const std::string& GetUnit() const { return unit_; }
  void SetUnit(const std::string& unit);
  bool GetShowUnit() const { return showUnit_; }
  void SetShowUnit(bool show) { SetCaptionPart(showUnit_, show); }
  bool GetIntOnly() const { return intOnly_; }
  void SetIntOnly(bool intOnly) { intOnly_ = intOnly; }

 private:
  void UpdateCaption() override;
  void FontChanged() override;
  void PanelResize() override;
  void Send() override;
  bool Accepts(QChar typed) const override;

  TLabel unitLabel_{this};
  std::string unit_;
  bool showUnit_ = false;
  bool intOnly_ = false;
};

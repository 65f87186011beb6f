// Shows the text that was last received on one channel.
#pragma once

#include "elements/uKMElementBasis.h"
#include "platform/uLabel.h"

// Keeps the initial text apart from the binding's current one, so that a value reset can bring it
// back after other texts have arrived. The label fills the inside of the frame.
class TKMRemoteLabel final : public TKMElement {
 public:
  static const TElementKind& Kind();

  TKMRemoteLabel();

  void Update() override;
  void ApplyInitialValue() override;

  const std::string& GetInitText() const { return initText_; }
  void SetInitText(const std::string& text);
  const TFont& GetFont() const { return label_.GetFont(); }
  void SetFont(const TFont& font);

 private:
  void PanelResize() override { label_.setGeometry(Inside()); }

  TLabel label_{this, Qt::AlignHCenter};
  std::string initText_;
};

// The base of the elements that work behind the scenes. On the sheet each is a small grey panel: an
// icon with the name beside it, and a line of detail below.
#pragma once

#include "common/uText.h"
#include "elements/uKMElementBasis.h"
#include "platform/uLabel.h"

class TKMIconElement : public TKMAnimElement {
 public:
  bool GetShowDenom() const { return showDenom_; }
  void SetShowDenom(bool show);

 protected:
  static constexpr int kLineHeight = 20;
  static constexpr int kMargin = 3;
  static constexpr int kBesideIcon = 28;

  // `picture` is a built-in one.
  TKMIconElement(const TElementKind& kind, const TText& defaultName, std::string_view picture);

  // Puts the name on the first line, if it is to be shown.
  void UpdateCaption() override;
  void PanelResize() override;
  // For a kind whose height follows the lines that it shows.
  virtual void ShowDenomChanged() {}

  TLabel& NameLabel() { return nameLabel_; }
  TLabel& DetailLabel() { return detailLabel_; }
  // Lines count from 0.
  void PlaceLabel(TLabel& label, int left, int line);
  void PlaceIcon(int left, int top) { iconPosition_ = {left, top}; }
  // On the line of detail. Of a name that is too long, the end stays in view.
  void ShowFileName(const std::string& name);

 private:
  void Paint(TCanvas& canvas) override;
  void AlignDetail();

  const QImage icon_;
  QPoint iconPosition_;
  TLabel nameLabel_{this};
  TLabel detailLabel_{this};
  bool detailIsFileName_ = false;
  bool showDenom_ = true;
};

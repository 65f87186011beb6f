// Sends whatever its input delivers straight on to its output channel, in the delivering thread.
#pragma once

#include "elements/utilities/uIconElement.h"

class TKMInOut final : public TKMIconElement {
 public:
  static const TElementKind& Kind();

  TKMInOut();

  void SetValue(double value) override;
  void SetString(const std::string& text) override;
  void ApplyInitialValue() override {}
  TCompileState CompileState() const override;

  const std::string& GetOutSource() const { return output_.GetSource(); }
  void SetOutSource(const std::string& source) { output_.SetSource(source); }

 private:
  void UpdateCaption() override;
  void PanelResize() override;
  void ShowDenomChanged() override;

  // `store` keeps the value; `send` puts it on a channel and tells whether an interface took it.
  void Forward(auto store, auto send);

  TAttachedKMElement output_{*this, TBindingMode::Output};
  TLabel outLabel_{this};
};

// A bar of up to ten switches. A click sends their new state as one number, and the peer can set
// them with the same numbers on a control channel.
#pragma once

#include <array>
#include <bitset>
#include <mutex>

#include "elements/controls/uKMControl.h"
#include "elements/controls/uSwitch.h"
#include "platform/uLabel.h"

enum class TSwitchMode {
  Xor,        // one switch is on; the number is its index
  SwitchBar,  // ten times the index of one switch, plus its state
  DipSwitch,  // one bit for each switch
};

class TKMSwitch final : public TKMControl {
 public:
  static constexpr int kMaxSwitches = 10;

  static const TElementKind& Kind();

  TKMSwitch();

  // Turning the bar keeps the size of its switches.
  int GetIsVert() const { return isVert_ ? 1 : 0; }
  void SetIsVert(int isVert);
  TSwitchMode GetMode() const { return mode_; }
  void SetMode(TSwitchMode mode) { mode_ = mode; }
  int GetSwitchQty() const { return switchQty_; }
  void SetSwitchQty(int quantity);
  const std::string& GetCaption(int index) const { return switches_.at(index).GetCaption(); }
  void SetCaption(int index, const std::string& caption);
  const std::string& GetControlSource() const { return control_.GetSource(); }
  void SetControlSource(const std::string& source) { control_.SetSource(source); }

 private:
  struct TState {
    void Select(int index);

    std::bitset<kMaxSwitches> on = 1;
    int selected = 0;  // in XOR mode
  };

  void UpdateCaption() override;
  void FontChanged() override;
  void PanelResize() override;
  void Trigger(bool) override { ShowState(); }

  void SwitchClick(int index);
  // Gives the number to send, if anything has changed.
  std::optional<int> Operate(int index);
  void ControlValue(double value);
  void ControlInit();
  void ShowState();

  std::array<TSwitch, kMaxSwitches> switches_;
  TLabel captionLabel_{this};
  TAttachedKMElement control_{*this, TBindingMode::Number};
  bool isVert_ = false;
  TSwitchMode mode_ = TSwitchMode::Xor;
  int switchQty_ = 2;
  int captionHeight_ = 0;

  // Clicks and control values change the state as they come, each in its own thread, and the GUI
  // thread copies it to the switches. So a flood needs no queue, and none of its values is lost.
  std::mutex stateMutex_;
  TState state_;
};

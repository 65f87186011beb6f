// The interfaces tab: a column with a box for each interface, and beside it the settings of the
// selected one. GUI thread only.
#pragma once

#include <QScrollArea>
#include <QStackedWidget>

#include <map>
#include <memory>
#include <vector>

#include "common/uSingleton.h"
#include "shell/interfaces/uPortBox.h"

class TInterfaceSheet final : public QScrollArea,
                              public TSingleton<TInterfaceSheet>,
                              public TPortObserver {
 public:
  TInterfaceSheet();

  // While connected a box can be selected, but neither edited nor deleted.
  void SelectPortBox(TPortBox& box);
  void DeselectPortBox();
  void DeleteSelectedPortBox();

  void PortAdded(TKMPort& port) override;
  void PortRemoving(TKMPort& port) override;
  void PortDisabledChanged(TKMPort& port) override;
  void SetLED(TKMPort& port, bool connected) override;
  void HideLED(TKMPort& port) override;

 private:
  TPortBox* BoxOf(const TKMPort& port) const;
  // Built on first use.
  TSettingsFrame& FrameOf(const TPortKind& kind);
  void ArrangePortBoxes();

  void mousePressEvent(QMouseEvent*) override { DeselectPortBox(); }

  QWidget content_;
  QScrollArea column_;
  TShape outline_;
  QStackedWidget notebook_;
  std::vector<std::unique_ptr<TPortBox>> portBoxes_;
  std::map<const TPortKind*, TSettingsFrame*> frames_;
  TPortBox* selected_ = nullptr;
};

inline TInterfaceSheet& InterfaceSheet() { return TInterfaceSheet::Instance(); }

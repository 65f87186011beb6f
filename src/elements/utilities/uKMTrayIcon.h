// An icon in the desktop's notification area, chosen by the element's input. A click on it sends 1,
// or in tray mode brings back the main window.
#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

#include <array>

#include "elements/utilities/uIconElement.h"

class TKMTrayIcon final : public TKMIconElement {
 public:
  static constexpr int kMaxIcons = 10;

  static const TElementKind& Kind();

  TKMTrayIcon();
  ~TKMTrayIcon() override;

  void Update() override;
  void StreamStart() override { ShowTrayIcon(); }
  void StreamStop() override { ShowTrayIcon(); }
  TCompileState CompileState() const override;

  const std::string& GetOutSource() const { return output_.GetSource(); }
  void SetOutSource(const std::string& source) { output_.SetSource(source); }
  bool GetShowSource() const { return showSource_; }
  void SetShowSource(bool show) { SetCaptionPart(showSource_, show); }
  bool GetTrayMode() const { return trayMode_; }
  // Refused while another element holds the tray mode.
  void SetTrayMode(bool on);
  const std::string& GetOfflineIconFile() const { return offlineIcon_.file; }
  void SetOfflineIconFile(const std::string& name) { Load(offlineIcon_, name); }
  int GetIconQty() const { return iconQty_; }
  void SetIconQty(int count);
  const std::string& GetIconFile(int index) const { return icons_[index].file; }
  void SetIconFile(int index, const std::string& name) { Load(icons_[index], name); }

 private:
  struct TIcon {
    std::string file;
    QImage picture;
  };

  const TBinding& Output() const override { return output_; }
  void UpdateCaption() override;

  void Load(TIcon& icon, const std::string& name);
  void ShowTrayIcon();
  void TrayIconClick();

  TAttachedKMElement output_{*this, TBindingMode::Output};
  bool showSource_ = true;
  bool trayMode_ = false;
  int iconQty_ = 1;
  std::array<TIcon, kMaxIcons> icons_;
  TIcon offlineIcon_;

  int currentIndex_ = 0;
  qint64 shownKey_ = 0;  // of the picture in the tray
  QMenu menu_;
  QSystemTrayIcon trayIcon_{this};
};

// Paints the sheet on screen for the web view. It keeps each picture until the element is redrawn,
// and works while the window is hidden or shows another tab. GUI thread only.
#pragma once

#include <QObject>

#include <map>

#include "channels/webview/uWebScene.h"
#include "elements/uKMElementBasis.h"

class TSheet;

class TWebSceneRenderer final : private QObject, public TWebScene, public TValueObserver {
 public:
  std::vector<TScenePicture> Capture() override;
  void Release() override;
  void ValueShown(TKMElement& element) override { pictures_.erase(&element); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  const TSheet* sheet_ = nullptr;  // the one that the pictures are of
  QImage backdrop_;
  std::map<const QObject*, QImage> pictures_;  // by element
};

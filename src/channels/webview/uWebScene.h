// What the web view needs of the sheets. GUI thread only.
#pragma once

#include <QImage>

#include <vector>

#include "common/uHook.h"

struct TScenePicture {
  QPoint position;
  QImage image;
};

class TWebScene {
 public:
  virtual ~TWebScene() = default;
  // The run view without its elements, then the elements of the sheet on screen from the bottom up.
  virtual std::vector<TScenePicture> Capture() { return {}; }
  // The web view has stopped, and elements may go.
  virtual void Release() {}
};

inline THook<TWebScene> WebScene;

#include "shell/uWebSceneRenderer.h"

#include <QApplication>

#include "platform/uCanvas.h"
#include "shell/uMain.h"
#include "shell/uRunSheet.h"
#include "shell/uSheetList.h"

namespace {

// A project may hold any number of elements of any size. Pictures are cut to the first limit, and
// elements that would exceed the second are left out.
constexpr QSize kMaxPictureSize(4096, 4096);
constexpr int kMaxElementPixels = 4096 * 4096;

QImage TransparentImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Render(QWidget& element, QSize size) {
  QImage image = TransparentImage(size);
  element.render(&image, {}, {}, QWidget::DrawChildren);
  return image;
}

// The sheet's background with the tabs below it.
QImage RenderBackdrop(const TSheet& sheet, QSize size) {
  QImage image = TransparentImage(size);
  TCanvas canvas(&image);
  sheet.Background().Paint(canvas, image.rect());
  Sheets().Tabs().render(&canvas.Painter(), {0, size.height() - TRunSheet::kTabsRoom});
  return image;
}

}  // namespace

std::vector<TScenePicture> TWebSceneRenderer::Capture() {
  const TSheet& sheet = Sheets().Current();
  if (&sheet != sheet_) {
    Release();
    sheet_ = &sheet;
    qApp->installEventFilter(this);
  }

  std::vector<TScenePicture> scene(1);
  QSize extent = MainForm().ViewArea().size();
  int pixelsLeft = kMaxElementPixels;
  for (TKMElement* element : sheet.Elements()) {
    const QSize size = element->size().boundedTo(kMaxPictureSize);
    const int pixels = size.width() * size.height();
    if (element->GetDisabled() || element->GetHideInRun()) continue;
    if (pixels == 0 || pixels > pixelsLeft) continue;
    pixelsLeft -= pixels;

    if (!pictures_.contains(element)) pictures_.emplace(element, Render(*element, size));
    scene.push_back({element->pos(), pictures_[element]});
    // The browser does the scrolling, so it gets the whole sheet.
    extent = extent.expandedTo(size + QSize(element->x(), element->y() + TRunSheet::kTabsRoom));
  }

  extent = extent.boundedTo(kMaxPictureSize);
  if (backdrop_.size() != extent) backdrop_ = RenderBackdrop(sheet, extent);
  scene.front().image = backdrop_;
  return scene;
}

void TWebSceneRenderer::Release() {
  qApp->removeEventFilter(this);
  sheet_ = nullptr;
  backdrop_ = {};
  pictures_.clear();
}

// An element also changes without a new value: the user operates it, or an animation runs on it.
bool TWebSceneRenderer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  for (const QObject* part = watched; part; part = part->parent()) pictures_.erase(part);
  return false;
}

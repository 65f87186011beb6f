/*
 * Holds the numbered pictures of a bitmap element, paints them on that element's canvas and passes
 * mouse events on as callbacks. A slot number counts from kMain, and at() throws when it lies
 * outside the list. Points are mapped to the parent before they are handed out.
 */
#include "elements/controls/uSkin.h"

#include <QMouseEvent>

#include "common/uProjectPaths.h"
#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"

TSkin::TSkin(QWidget& element, std::initializer_list<const char*> builtInPictures)
    : TLabel(&element, Qt::AlignHCenter) {
  setAttribute(Qt::WA_TransparentForMouseEvents, false);
  for (const char* name : builtInPictures) slots_.push_back({name, "", BuiltInPicture(name)});
}

void TSkin::SetFile(int slot, const std::string& file) {
  TSlot& changed = slots_.at(slot - kMain);
  changed.file = file;
  const QImage picture = file.empty() ? BuiltInPicture(changed.builtIn) : LoadPicture(file);
  // The new file name stays even when its picture does not load, so Matches then still counts the
  // slot as the user's.
  if (!picture.isNull()) changed.picture = picture;
}

void TSkin::Draw(TCanvas& canvas, int slot) const {
  // Crops and never scales: a 30x20 picture on a 25x40 skin shows its left 25x20.
  const QRect shown({}, PictureSize(slot).boundedTo(size()));
  if (shown.isEmpty()) return;
  canvas.Painter().drawImage(shown.translated(pos()), Slot(slot).picture, shown);
}

void TSkin::DrawAt(TCanvas& canvas, int slot, QPoint corner) const {
  canvas.Painter().drawImage(QRect(corner, PictureSize(slot)), Slot(slot).picture);
}

// Qt sends the second press of a double click here as well.
void TSkin::mousePressEvent(QMouseEvent* event) {
  SetLook(pressed_, true);
  if (OnMouseDown) OnMouseDown(event->button(), mapToParent(event->pos()));
}

void TSkin::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) OnMouseMove(mapToParent(event->pos()));
}

void TSkin::mouseReleaseEvent(QMouseEvent* event) {
  // Cleared first, so that the callbacks already find Pressed() false.
  SetLook(pressed_, false);
  if (OnClick && event->button() == Qt::LeftButton && rect().contains(event->pos())) OnClick();
  if (OnMouseUp) OnMouseUp(mapToParent(event->pos()));
}

void TSkin::SetLook(bool& state, bool value) {
  state = value;
  parentWidget()->update();
}

#include "elements/controls/uKMEntry.h"

#include <QKeyEvent>

#include "common/uGraphics.h"
#include "platform/uBuiltInPictures.h"
#include "platform/uCanvas.h"

namespace {

constexpr int kGlyphMargin = 2;

// False for the keys that move, delete, copy and paste.
bool TypesCharacter(const QKeyEvent& key) {
  return !key.text().isEmpty() && key.text().front().category() != QChar::Other_Control &&
         key.modifiers() != Qt::ControlModifier;
}

}  // namespace

void TSendButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  const QRect area = rect().adjusted(kGlyphMargin, kGlyphMargin, -kGlyphMargin, -kGlyphMargin);
  if (area.isEmpty()) return;
  // Enlarging is left to the painter, which needs no memory for it.
  const QImage glyph = BuiltInPicture("ausgang4");
  TCanvas canvas(this);
  canvas.Painter().setRenderHint(QPainter::SmoothPixmapTransform);
  canvas.Painter().drawImage(area, ResampleBitmap(glyph, glyph.size().boundedTo(area.size())));
}

TKMEntry::TKMEntry(const TElementKind& kind) : TKMControl(kind) {
  connect(&sendButton_, &QPushButton::clicked, this, [this] { Send(); });
  edit_.installEventFilter(this);
}

void TKMEntry::SetEditText(const std::string& text) {
  edit_.setText(QString::fromStdString(text));
  edit_.setCursorPosition(0);  // of a long text, show the beginning
  NotifyElementChanged();
}

bool TKMEntry::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    Send();
    return true;
  }
  return TypesCharacter(key) && !Accepts(key.text().front());
}

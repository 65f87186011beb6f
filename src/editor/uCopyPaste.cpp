/*
 * Hands an element from copy to paste by a random token, which proves that the clipboard still
 * holds this copy.
 */
#include "editor/uCopyPaste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

namespace {

constexpr const char* kFormat = "CF_KMELEMENT";

}  // namespace

void TCopyPaste::Copy(TKMElement& element) {
  token_ = QUuid::createUuid().toRfc4122();
  element_ = &element;
  auto* const contents = new QMimeData;
  contents->setData(kFormat, token_);
  // The clipboard takes ownership of the contents.
  QGuiApplication::clipboard()->setMimeData(contents);
}

TKMElement* TCopyPaste::Paste() const {
  if (!element_) return nullptr;
  const QMimeData* const contents = QGuiApplication::clipboard()->mimeData();
  return contents && contents->data(kFormat) == token_ ? element_.data() : nullptr;
}

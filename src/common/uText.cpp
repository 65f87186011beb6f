#include "common/uText.h"

#include <QObject>

#include <list>

namespace {

std::vector<const TText*>& Declared() {
  static std::vector<const TText*> texts;
  return texts;
}

TTranslation currentTranslation;
std::list<std::function<void()>> retexters;

}  // namespace

TText::TText(const char* textKey, const char* germanText) : key(textKey), german(germanText) {
  Declared().push_back(this);
}

const std::vector<const TText*>& TText::All() { return Declared(); }

QString Tr(const TText& text) {
  const auto found = currentTranslation.find(text.key);
  return found == currentTranslation.end() ? text.german : found->second.c_str();
}

void ApplyTranslation(TTranslation translation) {
  currentTranslation = std::move(translation);
  for (const auto& apply : retexters) apply();
}

void Retext(QObject& owner, std::function<void()> apply) {
  apply();
  const auto entry = retexters.insert(retexters.end(), std::move(apply));
  QObject::connect(&owner, &QObject::destroyed, [entry] { retexters.erase(entry); });
}

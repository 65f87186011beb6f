// The texts that a user sees. Each is declared once, at namespace scope, with its key and its
// German default; a translation replaces it by key. GUI thread only.
//
//   const TText kOpen("ufilehandling.sfileopen", "Öffnen");
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QObject;

class TText {
 public:
  TText(const char* textKey, const char* germanText);
  TText(const TText&) = delete;

  // Every text of the program.
  static const std::vector<const TText*>& All();

  const char* const key;
  const char* const german;
};

// In the language of the moment.
QString Tr(const TText& text);

using TTranslation = std::map<std::string, std::string, std::less<>>;  // by key

// Switches the language, and puts the new texts on the screen.
void ApplyTranslation(TTranslation translation);

// Runs `apply` now, and after every language switch for as long as `owner` lives.
void Retext(QObject& owner, std::function<void()> apply);

// Keeps the text of a label, button or menu item in the language of the moment.
void BindText(auto& control, const TText& text) {
  Retext(control, [&control, &text] { control.setText(Tr(text)); });
}

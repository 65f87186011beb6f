// The platform's own dialogs. Each gives nothing when the user cancels. GUI thread only.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "platform/uStyle.h"

// The dialog starts in the project's directory, or without one in the current directory.
struct TFileChoice {
  QString title;
  QString filter = {};  // such as "Pictures (*.png *.bmp)"
  QString defaultSuffix = {};
  std::string initialName = {};
};

std::optional<std::string> ChooseFileToOpen(const TFileChoice& choice);
// Does not ask before it gives the name of a file that exists.
std::optional<std::string> ChooseFileToSave(const TFileChoice& choice);

std::optional<TColor> ChooseColor(TColor initial);
// Keeps the colour.
std::optional<TFont> ChooseFont(const TFont& initial);

void ShowError(const QString& text);

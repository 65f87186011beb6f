#include "common/uProjectSettings.h"

#include "common/uVersion.h"

const TFLSet& TProjectGeneralSettings::Kind() {
  using T = TProjectGeneralSettings;
  static const TFLSet set =
      Section<T>("KMGENERAL", []() -> TPersistent* { return &ProjectSettings(); })
          .Text("version", kWriteVersion, kIgnoreVersion)
          .Flag("showCompileState", &T::GetShowCompileState, &T::SetShowCompileState)
          .Flag("consoleActive", &T::GetConsoleActive, &T::SetConsoleActive)
          .Flag("consoleRecActive", &T::GetConsoleRecActive, &T::SetConsoleRecActive)
          .Text("consoleRecFile", &T::GetConsoleRecFile, &T::SetConsoleRecFile)
          .Font("consoleFont", &T::GetConsoleFont, &T::SetConsoleFont)
          .Colour("consoleBackColor", &T::GetConsoleBackColor, &T::SetConsoleBackColor);
  return set;
}

/*
 * Describes the editor page for the background of a sheet. The object being edited is the TSheet,
 * while the settings belong to its TSheetBckgnd, so each accessor is wrapped in kOfBackground or
 * kToBackground to get from one to the other.
 */
#include "editor/pages/uPage.h"
#include "shell/uSheet.h"

namespace {

const TText kTitle("usheetbckgnd.ssbktitel", "Blatthintergrund");
const TText kColour("usheetbckgnd.ssbfarbe", "Farbe");
const TText kPicMode("usheetbckgnd.ssbkmodus", "Bildmodus");
const TText kStretch("usheetbckgnd.ssbkmstretch", "Strecken");
const TText kFixWidth("usheetbckgnd.ssbkmfixwidth", "Feste Breite");
const TText kFixHeight("usheetbckgnd.ssbkmfixheight", "Feste Höhe");
const TText kOriginal("usheetbckgnd.ssbkmorig", "Originalgröße");
const TText kPicFile("usheetbckgnd.ssbkpicfile", "Bilddatei");
const TText kDescription("usheetbckgnd.ssbkdescr",
                         "Hintergrundfarben und Hintergrundbild.\n"
                         "Die Einstellungen beziehen sich nur auf das aktuelle Blatt. Weitere "
                         "Blätter werden getrennt eingestellt.");

}  // namespace

TEditorPage TEESheetBckgnd() {
  using B = TSheetBckgnd;
  // Title is used instead of Header, whose check box works on a TKMElement. The items carry no
  // numbers, so their order must agree with the int of GetPicMode. EditsEnabledIf belongs to the
  // pair just above it, with the first condition for the width and the second for the height.
  return Page<TSheet>()
      .Title(kTitle)
      .Line()
      .Colour(kColour, kOfBackground<&B::GetColor>, kToBackground<&B::SetColor>)
      .Line()
      .Choice(kPicMode, {kStretch, kFixWidth, kFixHeight, kOriginal}, kOfBackground<&B::GetPicMode>,
              kToBackground<&B::SetPicMode>)
      .IntegerPair(kSizeCaption, kWidthCaption, kOfBackground<&B::GetShownWidth>,
                   kToBackground<&B::SetPicWidth>, kHeightCaption,
                   kOfBackground<&B::GetShownHeight>, kToBackground<&B::SetPicHeight>)
      .EditsEnabledIf(kOfBackground<&B::HasFixedWidth>, kOfBackground<&B::HasFixedHeight>)
      .Picture(kPicFile, kOfBackground<&B::GetPicFile>, kToBackground<&B::SetPicFile>)
      .Line()
      .Footer(80, kDescription);
}

#include "editor/pages/uDisplayRows.h"
#include "elements/displays/uKMPicture.h"

namespace {

const TText kTitle("ukmpicture.spictitel", "Bildanzeige");
const TText kViewMode("ukmpicture.spicmodus", "Bildmodus");
const TText kFit("ukmpicture.spicmfit", "Einpassen");
const TText kStretch("ukmpicture.spicmstretch", "Strecken");
const TText kFixWidth("ukmpicture.spicmfixedwidth", "Feste Breite");
const TText kFixHeight("ukmpicture.spicmfixedheight", "Feste Höhe");
const TText kOriginal("ukmpicture.spicmorigsize", "Originalgröße");
const TText kPictureCount("ukmpicture.spicpicqty", "Anzahl Bilder");
const TText kFile("ukmpicture.spicfile", "Bilddatei");
const TText kInitialValue("ukmpicture.spicinitval", "Anfangswert");
const TText kDescription(
    "ukmpicture.spicdescr",
    "Bildanzeige für die Formate PNG, BMP und JPG. Es können bis zu 10 Bilder hinterlegt werden. "
    "Jedem Bild ist ein Index zugeordnet über welchen es über den Eingang angewählt werden kann. "
    "Ein Eingangswert von 0 blendet das Instrument aus, ein Wert von 1 zeigt Bild 1 usw.. "
    "Zwischenwerte werden aufgerundet.\n"
    "Das Instrument ist genauso zur statischen Anzeige eines Bildes geeignet. Der Eingang bleibt "
    "in diesem Fall frei.");

}  // namespace

TEditorPage TEEPicture() {
  using T = TKMPicture;
  return Page<T>()
      .Header(kTitle)
      .With(kIndicatorCaptionRows)
      .Line()
      .Choice(kViewMode, {kFit, kStretch, kFixWidth, kFixHeight, kOriginal}, &T::GetViewMode,
              &T::SetViewMode)
      .Line()
      .Position()
      .Size()
      .EditsEnabledIf(&T::HasFreeWidth, &T::HasFreeHeight)
      .Line()
      .Integer(kPictureCount, &T::GetPicQty, &T::SetPicQty)
      .Family({1, T::kMaxPictures}, &T::GetPicQty,
              [](auto& each) { each.Picture(kFile + " (={})", &T::GetPicFile, &T::SetPicFile); })
      .Line()
      .Real(kInitialValue, &T::GetInitialValue, &T::SetInit)
      .Line()
      .Font()
      .Frame()
      .Footer(220, kDescription);
}

#include "editor/pages/uControlRows.h"
#include "elements/controls/uKMSwitch.h"

namespace {

const TText kTitle("ukmswitch.sswititel", "Schalterleiste");
const TText kXor("ukmswitch.sswixor", "XOR - Radioleiste");
const TText kSwitchBar("ukmswitch.sswiswibar", "Schalterleiste");
const TText kDipSwitch("ukmswitch.sswidip", "DIP-Schalter");
const TText kQuantity("ukmswitch.sswiquanty", "Schaltflächen");
const TText kCaption("ukmswitch.sswibeschr", "Beschriftung");
const TText kDescription(
    "ukmswitch.sswidescr",
    "Schalterleiste mit 1 bis 10 Schaltelementen. Es sind drei unterschiedliche Modi möglich:\n"
    "1. Im XOR-Modus ist immer nur ein Schalter gedrückt, wird ein anderer Schalter gedrückt, löst "
    "sich automatisch der zuvor gedrückte. In diesem Modus wird der Index (0..9) als Wert an die "
    "Schnittstelle geschickt. Zum Beispiel mit #5 als Ausgang ergibt sich der Befehl #5F2; wenn "
    "der dritte Schalter von links (bzw. oben) gedrückt wurde.\n"
    "2. Im Modus \"Schaltleiste\" können auch mehrere Schalter gleichzeitig gedrückt sein. Beim "
    "Drücken wird die Schalternummer gefolgt vom Zustand (0 oder 1) gesendet. Bei Drücken des "
    "dritten Schalters ergibt sich #5F20;, wenn er zuvor schon gedrückt war, ansonsten #5F21; (ist "
    "nun gedrückt).\n"
    "3. Beim Modus DIP-Schalter können ebenfalls mehrere Schalter gleichzeitig gedrückt sein. Der "
    "Schalterindex wird binär interpretiert (2 hoch Index) und bei Druck einer Taste gesendet. Bei "
    "gedrückten Tasten 0 und 2 ergibt sich der Wert 5 (=1+4) für den Ausgang (z.B. #5F5;).\n"
    "Der Initialwert entspricht dem DIP-Schalter Modus. Ein Wert von 1 setzt den Schalter 0, ein "
    "Wert von 3 setzt den Schalter 0 und 1, usw.");
const TText kControlDescription(
    "ukmswitch.sswisteuerkanaldescr",
    "Über den Steuerkanal lassen sich die Schalter von der Gegenstelle aus setzen. Die Werte sind "
    "als Zahlenwerte (F) entsprechend dem eingestellten Modus (XOR/Schalterleiste/DIP) in gleicher "
    "Weise zu senden, wie auch die Kelmora bei Tastendruck Werte sendet.");

TEditorPage ControlChannelPage() {
  using T = TKMSwitch;
  return Page<T>()
      .Title(kControlChannelCaption)
      .Line()
      .Input(&T::GetControlSource, &T::SetControlSource)
      .Line()
      .Description(160, kControlDescription);
}

}  // namespace

TEditorPage TEESwitch() {
  using T = TKMSwitch;
  return Page<T>()
      .Header(kTitle)
      .With(kNameAndOutputRows)
      .Line()
      .Choice(kOrientationCaption, {kHorizontalCaption, kVerticalCaption}, &T::GetIsVert,
              &T::SetIsVert)
      .Choice(kModeCaption, {kXor, kSwitchBar, kDipSwitch}, &T::GetMode, &T::SetMode)
      .Bounds()
      .Integer(kQuantity, &T::GetSwitchQty, &T::SetSwitchQty)
      .Family({0, T::kMaxSwitches - 1}, &T::GetSwitchQty,
              [](auto& each) { each.Text(kCaption + " (={})", &T::GetCaption, &T::SetCaption); })
      .Line()
      .Integer(kInitValCaption, &T::GetInitVal, &T::SetInitVal)
      .SubListing(kControlChannelCaption, ControlChannelPage())
      .Line()
      .With(kAnimationAndFontRows)
      .Background()
      .With(ClosingRows(500, kDescription));
}

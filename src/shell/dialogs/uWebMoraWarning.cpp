#include "shell/dialogs/uWebMoraWarning.h"

#include <QBoxLayout>

#include "shell/dialogs/uEmbeddedModalForm.h"
#include "shell/uLangStrings.h"

namespace {

const TText kTitle("tdlgwebmorawarning.caption", "Netzwerksicherheit");
const TText kAttention("tdlgwebmorawarning.label1.caption", "ACHTUNG:");
const TText kWarning(
    "tdlgwebmorawarning.memoversion.lines",
    "Die Web-Visualisierung ist nur für geschlossene Netzwerke ohne Zugang aus dem Internet "
    "gedacht.\n\n"
    "Sie öffnet einen Zugangspunkt, über den Dritte diesen Rechner angreifen könnten. Der "
    "Betreiber "
    "muss solche Angriffe ausschließen.\n\n"
    "Die Daten werden unverschlüsselt übertragen.");

constexpr int kWidth = 480;

}  // namespace

void ShowWebMoraWarning() {
  QWidget form;
  form.setObjectName("DlgWebMoraWarning");
  TLabel attention(&form);
  attention.SetFont({.color = kRed, .bold = true});
  attention.setText(Tr(kAttention));
  TLabel warning(&form);
  warning.setWordWrap(true);
  warning.setText(Tr(kWarning));

  auto* const layout = new QVBoxLayout(&form);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(&attention);
  layout->addWidget(&warning);
  form.resize(kWidth, form.heightForWidth(kWidth));
  Dialogs().ShowModal({.form = form, .title = Tr(kTitle), .okCaption = Tr(kOk)});
}

#include "channels/ports/uPortRegistry.h"
#include "channels/uKMPorts.h"
#include "channels/uTerminal.h"
#include "shell/dialogs/uWebMoraWarning.h"
#include "shell/interfaces/uInterfaceSheet.h"
#include "shell/ribbon/uRibbonPages.h"
#include "shell/ribbon/uRibbonParts.h"
#include "shell/uLangStrings.h"

namespace {

const TText kAddGroup("tmainform.labeladdinterface.caption", "Schnittstelle Hinzufügen");
const TText kSerial("tmainform.bitbtncom.caption", "Serielle");
const TText kUdp("tmainform.bitbtnudp.caption", "UDP-Verbindung");
const TText kServer("tmainform.bitbtntcpserv.caption", "Server");
const TText kClient("tmainform.bitbtntcpconn.caption", "Client");
const TText kUrl("tmainform.bitbtnurl.caption", "URL-Anfrage");
const TText kWebView("tmainform.bitbtnwebmora.caption", "Web-Visualisierung");
const TText kTest("tmainform.buttontest.caption", "Verbindungstest");
const TText kHelpText(
    "ulangstrings.shelpinterf",
    "Ein Projekt kann beliebig viele Schnittstellen zugleich benutzen. Ein Klick auf eine "
    "Schnittstelle zeigt ihre Einstellungen; ändern lassen sie sich nur bei getrennter "
    "Verbindung.\n\n"
    "Gesendete Befehle gehen an jede aktive Schnittstelle. Der Kanalfilter beschränkt eine "
    "Schnittstelle in beiden Richtungen auf einen Kanalbereich; die Kanäle 0 bis 49 lässt er immer "
    "durch.\n\n"
    "Der Verbindungstest öffnet jede aktive Schnittstelle kurz und zeigt das Ergebnis in Grün oder "
    "Rot.");

TRibbonPage::TCommand AddPort(std::string_view keyword) {
  return [keyword] {
    if (Terminal().Connected()) return;
    for (const TFLSet* kind : RegisterPortClasses()) {
      if (kind->Keyword() == keyword) kind->Create();
    }
  };
}

void AddWebView() {
  if (Terminal().Connected()) return;
  ShowWebMoraWarning();
  AddPort("KMWEBMORA")();
}

}  // namespace

std::unique_ptr<TRibbonPage> BuildInterfacePage() {
  auto page = std::make_unique<TRibbonPage>("PageInterface", kToolPageColor);
  page->AddGroup(kEditGroup);
  page->AddTallButton("BitBtnEntf", kRemove, "delete",
                      [] { InterfaceSheet().DeleteSelectedPortBox(); });

  page->AddGroup(kAddGroup);
  page->AddButton("BitBtnCom", kSerial, "port_serial", AddPort("KMCOMPORT"));
  page->AddButton("BitBtnUDP", kUdp, "port_udp", AddPort("KMUDPPORT"));
  page->AddButton("BitBtnTCPServ", kServer, "port_server", AddPort("KMTCPSERVER"));
  page->AddButton("BitBtnTCPConn", kClient, "port_client", AddPort("KMTCPCONNECTION"));
  page->AddButton("BitBtnURL", kUrl, "port_url", AddPort("KMURLPORT"));
  page->AddButton("BitBtnWebMora", kWebView, "port_url", AddWebView).hide();

  page->AddGroup(kToolsGroup);
  page->AddButton("ButtonHelpInterf", kHelp, "help", ShowHelp(kHelpText));
  page->AddButton("ButtonTest", kTest, "test", TKMPort::TestAll);
  return page;
}

#include "channels/webview/uWebMoraPort.h"

#include <algorithm>
#include <ctime>

const TFLSet& TWebMoraPort::Kind() {
  using T = TWebMoraPort;
  static const TFLSet set = Section<T>("KMWEBMORA", CreateIfFirst)
                                .Flag("disabled", &T::GetDisabled, &T::SetDisabled)
                                .Text("ip", &T::GetListenIp, &T::SetListenIp)
                                .Text("port", &T::GetListenPort, &T::SetListenPort)
                                .Integer("refresh", &T::GetRefresh, &T::SetRefresh)
                                .Integer("ajaxTimeout", &T::GetAjaxTimeout, &T::SetAjaxTimeout);
  return set;
}

TPersistent* TWebMoraPort::CreateIfFirst() {
  const auto isWebView = [](const auto& port) { return &port->FileSet() == &Kind(); };
  return std::ranges::any_of(PortList(), isWebView) ? nullptr : &CreatePort<TWebMoraPort>();
}

void TWebMoraPort::SetRefresh(int interval) {
  refresh_ = std::clamp(interval, kMinInterval, kMaxRefresh);
}

void TWebMoraPort::SetAjaxTimeout(int timeout) {
  ajaxTimeout_ = std::clamp(timeout, kMinInterval, kMaxAjaxTimeout);
}

bool TWebMoraPort::Open() {
  std::optional<TTcpListener> listener = TTcpListener::Listen(listen_);
  if (!listener) return false;
  const TWebTiming timing{refresh_, ajaxTimeout_, std::time(nullptr)};
  server_ = std::make_unique<TGUIServer>(std::move(*listener), timing);
  return true;
}

// The interface that lets browsers look at the panel. It exchanges no frames, and a project has at
// most one.
#pragma once

#include "channels/uKMPorts.h"
#include "channels/webview/uGUIServer.h"

class TWebMoraPort final : public TKMPort {
 public:
  // In milliseconds, as are the settings.
  static constexpr int kMinInterval = 100;
  static constexpr int kMaxRefresh = 3'600'000;
  static constexpr int kMaxAjaxTimeout = 60'000;

  static const TFLSet& Kind();
  const TFLSet& FileSet() const override { return Kind(); }
  std::string GetDescription() const override { return "WebMora | " + listen_.port; }

  const std::string& GetListenIp() const { return listen_.host; }
  void SetListenIp(const std::string& ip) { listen_.host = ip; }
  const std::string& GetListenPort() const { return listen_.port; }
  void SetListenPort(const std::string& port) { listen_.port = port; }
  int GetRefresh() const { return refresh_; }
  void SetRefresh(int interval);
  int GetAjaxTimeout() const { return ajaxTimeout_; }
  void SetAjaxTimeout(int timeout);

 private:
  static TPersistent* CreateIfFirst();

  bool Open() override;
  void Close() override { server_.reset(); }
  void Execute(const TStopSignal& stop) override { server_->Run(stop); }
  void Send(std::string_view, const TStopSignal&) override {}

  TEndpoint listen_{"0.0.0.0", "80"};
  int refresh_ = 500;
  int ajaxTimeout_ = 4000;
  std::unique_ptr<TGUIServer> server_;
};

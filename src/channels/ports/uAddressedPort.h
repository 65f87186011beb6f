// The base of the interfaces that talk from one local address to one remote address.
#pragma once

#include "channels/uKMPorts.h"
#include "platform/uSocketAddress.h"

class TAddressedPort : public TKMPort {
 public:
  // Addresses and ports are kept as text and not checked here. TTCPConnection::Open, for one,
  // parses both ports before it connects.
  const std::string& GetLocalIp() const { return local_.host; }
  void SetLocalIp(const std::string& ip) { local_.host = ip; }
  const std::string& GetLocalPort() const { return local_.port; }
  void SetLocalPort(const std::string& port) { local_.port = port; }
  const std::string& GetRemoteIp() const { return remote_.host; }
  void SetRemoteIp(const std::string& ip) { remote_.host = ip; }
  const std::string& GetRemotePort() const { return remote_.port; }
  void SetRemotePort(const std::string& port) { remote_.port = port; }

 protected:
  TAddressedPort(TEndpoint local, TEndpoint remote)
      : local_(std::move(local)), remote_(std::move(remote)) {}

  // The project file keys shared by the derived kinds, which add them to their section by
  // With(kAddressKeys). "ip" and "port" are the local side, "clientIp" and "clientPort" the remote
  // one. It is generic because the section's type depends on the kind.
  static constexpr auto kAddressKeys = [](auto& section) {
    using T = TAddressedPort;
    section.Text("ip", &T::GetLocalIp, &T::SetLocalIp)
        .Text("port", &T::GetLocalPort, &T::SetLocalPort)
        .Text("clientIp", &T::GetRemoteIp, &T::SetRemoteIp)
        .Text("clientPort", &T::GetRemotePort, &T::SetRemotePort);
  };

  const TEndpoint& Local() const { return local_; }
  const TEndpoint& Remote() const { return remote_; }

 private:
  TEndpoint local_;
  TEndpoint remote_;
};

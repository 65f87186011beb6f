// From the texts that a user types to the addresses that sockets take. Any thread.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uThread.h"

// How long opening a socket may take, the look-up of its names included.
inline constexpr std::chrono::milliseconds kOpenTimeout{3000};

// As typed: a host name or a numeric address, and a port number. An empty host means all local
// addresses.
struct TEndpoint {
  std::string host;
  std::string port;
};

// A number from 0 to 65535, with or without blanks around it.
std::optional<std::uint16_t> ParsePort(std::string_view text);

// The addresses that the machine's own name resolves to; none if that takes more than a moment.
std::vector<std::string> GetLocalAddresses();

class TSocketAddress {
 public:
  // A name that takes too long is given up, however the system's resolver is configured. With
  // AF_UNSPEC a numeric address may be of either family, and a name gives an IPv4 address.
  static std::optional<TSocketAddress> Resolve(const TEndpoint& endpoint, int family,
                                               const TStopSignal& stop,
                                               std::chrono::milliseconds timeout);

  TSocketAddress(const sockaddr* address, socklen_t size);

  int Family() const { return storage_.ss_family; }
  const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage_); }
  socklen_t Size() const { return size_; }

 private:
  sockaddr_storage storage_{};
  socklen_t size_;
};

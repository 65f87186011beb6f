/*
 * Turns the host and port that a user typed into a socket address. Resolve checks the port first,
 * then tries the host as a numeric address on the calling thread, and only after that as a name. A
 * name is looked up on a detached thread that shares its result through a TLookUp, so the caller
 * can leave at a timeout or a stop signal while the thread finishes later. The machine's own name
 * goes the same way. A failed look-up comes back as an empty list, which Resolve turns into
 * nullopt.
 */
#include "platform/uSocketAddress.h"

#include <netdb.h>
#include <poll.h>

#include <atomic>
#include <charconv>
#include <climits>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

namespace {

using TAddressList = std::vector<TSocketAddress>;

constexpr std::chrono::milliseconds kOwnNameTimeout{500};
// A look-up cannot be cancelled, only abandoned. While the name server is down they would pile up.
constexpr int kMaxPendingLookUps = 16;
std::atomic<int> pendingLookUps = 0;

std::string_view WithoutBlanks(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

TAddressList AskResolver(const TEndpoint& endpoint, int family, int flags) {
  addrinfo hints{};
  hints.ai_flags = flags | AI_NUMERICSERV;
  hints.ai_family = family;
  // Without a socket type getaddrinfo lists the same address once for every type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* first = nullptr;
  if (::getaddrinfo(endpoint.host.c_str(), endpoint.port.c_str(), &hints, &first) != 0) return {};

  TAddressList addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    addresses.emplace_back(entry->ai_addr, entry->ai_addrlen);
  }
  ::freeaddrinfo(first);
  return addresses;
}

// Shared by the one who asks and the thread that finds out, whichever ends first.
struct TLookUp {
  TLookUp() { ++pendingLookUps; }
  ~TLookUp() { --pendingLookUps; }

  TAddressList addresses;
  TStopSignal done;
};

TAddressList LookUpName(const TEndpoint& endpoint, int family, const TStopSignal& stop,
                        std::chrono::milliseconds timeout) {
  if (pendingLookUps >= kMaxPendingLookUps) return {};
  const auto lookUp = std::make_shared<TLookUp>();
  try {
    // Captures by value: the thread needs its own endpoint and its own share of the result, as it
    // may outlive this call.
    std::thread([=] {
      lookUp->addresses = AskResolver(endpoint, family, 0);
      lookUp->done.Raise();
    }).detach();
  } catch (const std::system_error&) {
    return {};
  }
  stop.WaitFor(lookUp->done.Descriptor(), POLLIN, timeout);
  // The outcome of the wait does not matter, only the flag. It is raised after the addresses are
  // written, so they are read only once they are complete.
  return lookUp->done.IsRaised() ? lookUp->addresses : TAddressList();
}

}  // namespace

std::optional<std::uint16_t> ParsePort(std::string_view text) {
  text = WithoutBlanks(text);
  const char* const end = text.data() + text.size();
  std::uint16_t port = 0;
  const auto [stoppedAt, error] = std::from_chars(text.data(), end, port);
  // Rejects "80a", where parsing stops early, and "70000", which overflows 16 bits, as well as an
  // empty text.
  if (error != std::errc() || stoppedAt != end) return std::nullopt;
  return port;
}

std::vector<std::string> GetLocalAddresses() {
  // One byte more than gethostname may fill, so the name ends in a zero even if it is cut.
  char name[HOST_NAME_MAX + 1] = {};
  if (::gethostname(name, HOST_NAME_MAX) != 0) return {};
  std::vector<std::string> texts;
  for (const auto& address : LookUpName({name, "0"}, AF_INET, TStopSignal(), kOwnNameTimeout)) {
    char text[NI_MAXHOST] = {};
    ::getnameinfo(address.Get(), address.Size(), text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    texts.emplace_back(text);
  }
  return texts;
}

std::optional<TSocketAddress> TSocketAddress::Resolve(const TEndpoint& endpoint, int family,
                                                      const TStopSignal& stop,
                                                      std::chrono::milliseconds timeout) {
  const std::optional<std::uint16_t> port = ParsePort(endpoint.port);
  if (!port) return std::nullopt;
  const std::string_view host = WithoutBlanks(endpoint.host);
  const TEndpoint clean{std::string(host.empty() ? "0.0.0.0" : host), std::to_string(*port)};

  // A numeric address needs no name server, so this can run right here without a timeout.
  TAddressList addresses = AskResolver(clean, family, AI_NUMERICHOST);
  if (addresses.empty()) {
    addresses = LookUpName(clean, family == AF_UNSPEC ? AF_INET : family, stop, timeout);
  }
  if (addresses.empty()) return std::nullopt;
  return addresses.front();
}

TSocketAddress::TSocketAddress(const sockaddr* address, socklen_t size) : size_(size) {
  std::memcpy(&storage_, address, size);
}

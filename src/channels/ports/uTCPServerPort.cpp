/*
 * Serves a listener and its peers from one thread. Execute polls them together with the stop
 * signal, reads once from each ready peer and then accepts at most one new peer. Send may run
 * beside it, so it walks the list under clientsMutex_, the lock that Execute takes to add or erase
 * a peer.
 */
#include "channels/ports/uTCPServerPort.h"

#include <poll.h>

const TFLSet& TTCPServer::Kind() {
  using T = TTCPServer;
  static const TFLSet set = PortSection<T>("KMTCPSERVER")
                                .Text("ip", &T::GetListenIp, &T::SetListenIp)
                                .Text("port", &T::GetListenPort, &T::SetListenPort)
                                .With(kFilterKeys);
  return set;
}

std::string TTCPServer::GetDescription() const {
  return "TCP Server on " + listen_.host + " /" + listen_.port;
}

bool TTCPServer::Open() {
  listener_ = TTcpListener::Listen(listen_);
  return listener_.has_value();
}

void TTCPServer::Close() {
  listener_.reset();
  clients_.clear();
}

void TTCPServer::Execute(const TStopSignal& stop) {
  std::vector<char> buffer(kSocketReadSize);
  std::vector<pollfd> watched;
  while (!stop.IsRaised()) {
    watched.clear();
    for (const TClient& client : clients_) {
      watched.push_back({client.socket.Descriptor(), POLLIN, 0});
    }
    // The order matters: peers first, in list order, so that `event` stays in step with `client`,
    // and the listener last, where back() finds it.
    watched.push_back({stop.Descriptor(), POLLIN, 0});
    watched.push_back({listener_->Descriptor(), POLLIN, 0});
    ::poll(watched.data(), watched.size(), -1);

    // One read for each in turn: a peer that floods does not starve the others.
    auto event = watched.begin();
    for (auto client = clients_.begin(); client != clients_.end() && !stop.IsRaised(); ++event) {
      if (event->revents == 0 || ReadClient(*client, buffer)) {
        ++client;
      } else {
        MarkStop();
        const std::scoped_lock lock(clientsMutex_);
        // `event` moves on for an erased peer as well, so the next peer still meets its own entry.
        client = clients_.erase(client);
      }
    }
    // Accepting comes after the loop above, as a new peer has no entry in `watched` until the next
    // round.
    if (watched.back().revents != 0) AcceptClient(stop);
  }
  // Peers that left earlier were marked when they were erased, so this covers just those still
  // connected.
  for (std::size_t i = 0; i < clients_.size(); ++i) MarkStop();
}

void TTCPServer::AcceptClient(const TStopSignal& stop) {
  // Does not wait: the connection may have gone since the poll, and the other peers must not be
  // held up.
  std::optional<TTcpSocket> socket = listener_->Accept(stop, std::chrono::milliseconds::zero());
  if (!socket) return;
  socket->DiscardOnClose();
  const std::scoped_lock lock(clientsMutex_);
  clients_.push_back({std::move(*socket)});
}

bool TTCPServer::ReadClient(TClient& client, std::span<char> buffer) const {
  // No value means that the connection has ended; an empty one means that it stands but had
  // nothing to read.
  const std::optional<std::string_view> bytes = client.socket.ReceiveNow(buffer);
  if (bytes && !bytes->empty()) {
    ReceiveStream(client.framer, *bytes);
    MarkPacketEnd();
  }
  return bytes.has_value();
}

void TTCPServer::Send(std::string_view frame, const TStopSignal&) {
  const std::scoped_lock lock(clientsMutex_);
  for (TClient& client : clients_) {
    // A peer that cannot take the frame is cut off rather than waited for. The receive thread then
    // finds its connection ended and erases it, as Send must not change the list.
    if (client.socket.SendNow(frame) != TSendResult::Sent) client.socket.Shutdown();
  }
}

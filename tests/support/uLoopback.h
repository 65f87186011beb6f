// Network peers on the loopback address, with ports that the system picks.
#pragma once

#include <string>

#include "support/uPeer.h"

inline const std::string kLoopback = "127.0.0.1";

// A TCP port that the system hands to nobody else. Either the program listens on it and the test
// connects, or the test listens. Until one of them does, connections are refused.
class TLoopbackPort {
 public:
  TLoopbackPort();

  const std::string& Number() const { return number_; }

  // Waits until the program listens.
  TPeer Connect() const;

  void Listen();
  bool HasCaller() const;
  TPeer Accept();
  // Listens with a full backlog: callers get no answer, as from a host that is switched off.
  void PlayDead();

 private:
  TFileDescriptor socket_;
  std::string number_;
  TFileDescriptor backlogFiller_;
};

class TUdpPeer {
 public:
  TUdpPeer();

  const std::string& Port() const { return port_; }

  void SendTo(const std::string& port, std::string_view datagram);
  // Waits for the next datagram.
  std::string Receive();
  // Where that came from.
  const std::string& SenderPort() const { return senderPort_; }

 private:
  TFileDescriptor socket_;
  std::string port_;
  std::string senderPort_;
};

// How the interfaces tab presents a kind of interface. GUI thread only.
#pragma once

#include <memory>
#include <string>

#include "channels/uKMPorts.h"
#include "common/uText.h"

class TSettingsFrame;

struct TPortKind {
  const TFLSet& fileSet;
  const TText& caption;
  const char* picture;
  std::string (*summary)(const TKMPort&);
  std::unique_ptr<TSettingsFrame> (*newFrame)();
};

// `Frame` names its interface class as TPort, and has a static Summary(const TPort&).
template <class Frame>
TPortKind DescribePortKind(const TText& caption, const char* picture) {
  using TPort = typename Frame::TPort;
  return {TPort::Kind(), caption, picture,
          [](const TKMPort& port) { return Frame::Summary(static_cast<const TPort&>(port)); },
          []() -> std::unique_ptr<TSettingsFrame> { return std::make_unique<Frame>(); }};
}

// Null for an interface that has no place on the tab.
const TPortKind* FindPortKind(const TKMPort& port);

// The web view while it runs: the picture store, the HTTP server, and what each path answers.
//
//   /            the page, resources/web/index.html
//   /state       the timing, and the place and version of each picture, as JSON
//   /picture/N   picture N as PNG; 0 is the run view behind the elements
//   /paused, /favicon
//
// No path leads to a file, and none changes anything. Create and destroy it in the GUI thread.
#pragma once

#include "channels/webview/uHTTPServer.h"
#include "channels/webview/uServerDataHandling.h"

struct TWebTiming {
  int refresh;             // milliseconds between two questions of a browser
  int ajaxTimeout;         // milliseconds for which it waits for an answer
  std::int64_t startTime;  // Unix time; tells it that the versions it has are another run's
};

class TGUIServer {
 public:
  TGUIServer(TTcpListener listener, const TWebTiming& timing);
  // Connections may be waiting for this very thread, so they are sent away before they are joined.
  ~TGUIServer() { data_.Stop(); }

  // See THttpServer.
  void Run(const TStopSignal& stop) { server_.Run(stop); }

 private:
  THttpReply Dispatch(const THttpRequest& request);
  THttpReply State();
  THttpReply Png(TPngPicture* picture);

  const TWebTiming timing_;
  const std::string page_;
  TPngPicture paused_;
  TPngPicture favicon_;
  TServerData data_;
  THttpServer server_;  // last, since its threads use all of the above
};

#include "channels/webview/uGUIServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "common/uConversions.h"
#include "common/uStringScan.h"
#include "platform/uBuiltInPictures.h"
#include "platform/uFiles.h"

namespace {

constexpr std::string_view kPicturePath = "/picture/";
constexpr int kServiceUnavailable = 503;

THttpReply Content(const std::string& type, std::string body) {
  return {.status = 200,
          .headers = {"Content-type: " + type, "Cache-Control: no-store"},
          .body = std::move(body)};
}

}  // namespace

TGUIServer::TGUIServer(TTcpListener listener, const TWebTiming& timing)
    : timing_(timing),
      page_(ReadWholeFile(":/web/index.html").value_or("")),
      paused_(BuiltInPicture("paused")),
      favicon_(BuiltInPicture("favicon")),
      server_(std::move(listener),
              {.handler = [this](const THttpRequest& request) { return Dispatch(request); }}) {}

THttpReply TGUIServer::Dispatch(const THttpRequest& request) {
  const std::string_view path = request.path;
  if (path == "/") return Content("text/html; charset=utf-8", page_);
  if (path.starts_with("/state")) return State();
  if (path.starts_with("/paused")) return Png(&paused_);
  if (path.starts_with("/favicon")) return Png(&favicon_);
  if (path.starts_with(kPicturePath)) {
    const std::string_view number = RunOf(path.substr(kPicturePath.size()), kDigits);
    return Png(data_.Picture(StrToIntCheck(number).value_or(-1)).get());
  }
  return {};
}

THttpReply TGUIServer::State() {
  const auto pictures = data_.Refresh(std::chrono::milliseconds(timing_.ajaxTimeout));
  if (!pictures) return {.status = kServiceUnavailable};

  QJsonArray list;
  for (const TElementData& picture : *pictures) {
    list.append(QJsonObject{{"version", static_cast<qint64>(picture.version)},
                            {"left", picture.position.x()},
                            {"top", picture.position.y()}});
  }
  const QJsonObject state{{"refresh", timing_.refresh},
                          {"timeout", timing_.ajaxTimeout},
                          {"started", static_cast<qint64>(timing_.startTime)},
                          {"pictures", list}};
  return Content("application/json",
                 QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString());
}

THttpReply TGUIServer::Png(TPngPicture* picture) {
  if (!picture) return {};
  std::string bytes = picture->Bytes(data_.Stopped());
  if (bytes.empty()) return {.status = kServiceUnavailable};
  return Content("image/png", std::move(bytes));
}

/*
 * Talks to the X server through the connection that Qt already holds. Each question is a request
 * followed by a wait for its reply, from which Take reads one field. The message for the window
 * manager goes to the root window, where it listens. Without an X11 connection the public
 * functions answer false or do nothing.
 */
#include "platform/uWindowManager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <string_view>

namespace {

xcb_connection_t* Connection() {
  const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// One field of a reply, which is freed. XCB_NONE if the request failed.
template <class Reply>
std::uint32_t Take(Reply* reply, std::uint32_t Reply::*field) {
  const std::uint32_t value = reply ? reply->*field : 0;
  std::free(reply);
  return value;
}

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
  // The 0 lets the server create the atom if it does not exist yet.
  const auto request = xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.data());
  return Take(xcb_intern_atom_reply(x, request, nullptr), &xcb_intern_atom_reply_t::atom);
}

xcb_window_t RootOf(xcb_connection_t* x, const QWidget& window) {
  const auto request = xcb_query_tree(x, static_cast<xcb_window_t>(window.winId()));
  return Take(xcb_query_tree_reply(x, request, nullptr), &xcb_query_tree_reply_t::root);
}

}  // namespace

bool LacksWindowManager(const QWidget& window) {
  xcb_connection_t* const x = Connection();
  if (!x) return false;
  const auto request = xcb_get_window_attributes(x, RootOf(x, window));
  const std::uint32_t watched = Take(xcb_get_window_attributes_reply(x, request, nullptr),
                                     &xcb_get_window_attributes_reply_t::all_event_masks);
  // A window manager selects this event on the root window, and X grants it to one client at a
  // time. The mask joins the selections of all clients, so a missing bit means that nobody manages
  // the windows.
  return (watched & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) == 0;
}

void SetTaskBarEntry(const QWidget& window, bool listed) {
  xcb_connection_t* const x = Connection();
  if (!x || !window.isVisible()) return;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = Atom(x, "_NET_WM_STATE");
  // The state says to skip the task bar, so listing the window removes it.
  message.data.data32[0] = listed ? 0 : 1;  // remove or add
  message.data.data32[1] = Atom(x, "_NET_WM_STATE_SKIP_TASKBAR");

  xcb_send_event(x, 0, RootOf(x, window),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  // xcb buffers requests, and without this the message could wait for a later flush.
  xcb_flush(x);
}

bool HasInputFocus(const QWidget& window) {
  xcb_connection_t* const x = Connection();
  return x && window.winId() == Take(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr),
                                     &xcb_get_input_focus_reply_t::focus);
}

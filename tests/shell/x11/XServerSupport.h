// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for tests against the real X server the test program runs on: other
// X clients (xset, xdotool, xclip, a window manager) run as child processes
// (tests/shell/ChildProcesses.h) while the program's own event loop keeps
// turning, as it does in the game; the windows on the server are found and
// asked to close through xcb.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "tests/shell/ChildProcesses.h"

namespace kv::test {

// The window that has the keyboard focus, as an X window id.
inline QString FocusedWindow() {
  QProcess query;
  query.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
  if (!query.waitForFinished(10000)) return {};
  return QString::fromLatin1(query.readAllStandardOutput()).trimmed();
}

// The X server's replies, which it hands over for the caller to free.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

inline xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Where a window's top-left pixel lies on the screen, frame or no frame.
inline QPoint WindowOrigin(const QString& window) {
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return {-1, -1};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const XReply<xcb_translate_coordinates_reply_t> reply(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, window.toUInt(), root, 0, 0), nullptr),
      &std::free);
  return reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
}

inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// True when the window says it is a dialog, as the title screen, the help and
// About windows and the error box do; the game window is a normal window.
inline bool IsDialog(const QString& window) {
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return false;
  const XReply<xcb_get_property_reply_t> types(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window.toUInt(), Atom(connection, "_NET_WM_WINDOW_TYPE"),
                           XCB_ATOM_ATOM, 0, 32),
          nullptr),
      &std::free);
  if (!types) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(types.get()));
  const int count = xcb_get_property_value_length(types.get()) / 4;
  const xcb_atom_t dialog = Atom(connection, "_NET_WM_WINDOW_TYPE_DIALOG");
  return std::find(atoms, atoms + count, dialog) != atoms + count;
}

// The window a dialog belongs to (WM_TRANSIENT_FOR), which desktops keep it
// above, as an X window id; empty for a window that belongs to none.
inline QString TransientFor(const QString& window) {
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return {};
  const XReply<xcb_get_property_reply_t> owner(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window.toUInt(),
                                              XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
                             nullptr),
      &std::free);
  if (!owner || xcb_get_property_value_length(owner.get()) != 4) return {};
  return QString::number(*static_cast<const xcb_window_t*>(xcb_get_property_value(owner.get())));
}

// The visible windows whose title (the UTF-8 one desktops show) is exactly
// title, as X window ids, frames of a window manager or not.
inline QStringList VisibleWindows(const QString& title) {
  xcb_connection_t* connection = XConnection();
  if (connection == nullptr) return {};
  const xcb_atom_t nameAtom = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  QStringList found;
  std::vector<xcb_window_t> pending{xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root};
  while (!pending.empty()) {
    const xcb_window_t window = pending.back();
    pending.pop_back();
    const XReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    if (tree) {
      const xcb_window_t* children = xcb_query_tree_children(tree.get());
      pending.insert(pending.end(), children,
                     children + xcb_query_tree_children_length(tree.get()));
    }
    const XReply<xcb_get_property_reply_t> name(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, nameAtom, utf8, 0, 1024), nullptr),
        &std::free);
    if (!name || QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                                   xcb_get_property_value_length(name.get())) != title) {
      continue;
    }
    const XReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window),
                                        nullptr),
        &std::free);
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
      found.append(QString::number(window));
    }
  }
  return found;
}

// What a window manager sends for the close box or Alt+F4: the
// WM_DELETE_WINDOW message of the close protocol, here sent by the test itself
// where no window manager runs.
inline void SendCloseRequest(const QString& window) {
  xcb_connection_t* connection = XConnection();
  ASSERT_NE(connection, nullptr) << "the tests need the xcb platform";
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window.toUInt();
  message.type = Atom(connection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

}  // namespace kv::test

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/x11/XServer.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/shell/ChildProcesses.h"
#include "tests/shell/GameCopy.h"

namespace kv::test {
namespace {

// The X server's replies, which it hands over for the caller to free.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* ProgramConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
          nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Where a window's client area lies on the screen, frame or no frame.
QRect ClientArea(xcb_connection_t* connection, xcb_window_t window) {
  const XReply<xcb_translate_coordinates_reply_t> origin(
      xcb_translate_coordinates_reply(
          connection, xcb_translate_coordinates(connection, window, Root(connection), 0, 0),
          nullptr),
      &std::free);
  const XReply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  if (!origin || !geometry) return {};
  return {origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

// True when the keyboard focus lies on window or inside it.
bool HasFocus(xcb_connection_t* connection, xcb_window_t window) {
  const XReply<xcb_get_input_focus_reply_t> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
  if (!focus) return false;
  for (xcb_window_t at = focus->focus;
       at != XCB_WINDOW_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT;) {
    if (at == window) return true;
    const XReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, at), nullptr), &std::free);
    if (!tree || tree->parent == XCB_WINDOW_NONE || at == tree->root) return false;
    at = tree->parent;
  }
  return false;
}

// True when the window says it is a dialog, as the title screen, the help and
// About windows and the error box do; the game window is a normal window.
bool IsDialog(xcb_connection_t* connection, xcb_window_t window) {
  const XReply<xcb_get_property_reply_t> types(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, Atom(connection, "_NET_WM_WINDOW_TYPE"),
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
// above; none for a window that belongs to none.
xcb_window_t TransientFor(xcb_connection_t* connection, xcb_window_t window) {
  const XReply<xcb_get_property_reply_t> owner(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
          nullptr),
      &std::free);
  if (!owner || xcb_get_property_value_length(owner.get()) != 4) return XCB_WINDOW_NONE;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(owner.get()));
}

// The viewable windows whose title (the UTF-8 one desktops show) is exactly
// title, frames of a window manager or not.
std::vector<xcb_window_t> TitledWindows(xcb_connection_t* connection, const QString& title) {
  const xcb_atom_t nameAtom = Atom(connection, "_NET_WM_NAME");
  const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
  std::vector<xcb_window_t> found;
  std::vector<xcb_window_t> pending{Root(connection)};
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
    if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) found.push_back(window);
  }
  return found;
}

// The WM_DELETE_WINDOW message of the close protocol, which a window manager
// sends for the close box or Alt+F4.
void SendCloseRequest(xcb_connection_t* connection, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom(connection, "WM_PROTOCOLS");
  message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// The whole screen of a server the test program does not draw on, read
// through the connection itself: a depth of 24 in 32 bits a pixel, as Xvfb's
// screens are.
QImage ScreenOf(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const XReply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                        screen->width_in_pixels, screen->height_in_pixels, ~0U),
                          nullptr),
      &std::free);
  if (!image || image->depth != 24) return {};
  const QImage view(xcb_get_image_data(image.get()), screen->width_in_pixels,
                    screen->height_in_pixels, QImage::Format_RGB32);
  return view.copy();
}

// True once a window manager that follows the desktop conventions runs.
bool WindowManagerRuns(const QProcessEnvironment& environment) {
  QProcess query;
  query.setProcessEnvironment(environment);
  query.setStandardOutputFile(QProcess::nullDevice());
  query.setStandardErrorFile(QProcess::nullDevice());
  query.start(QStringLiteral("wmctrl"), {QStringLiteral("-m")});
  return query.waitForFinished(kGameWaitLimitMs) && query.exitCode() == 0;
}

}  // namespace

XServer::XServer(WindowManager manager, XDisplay display) {
  if (display == XDisplay::OfItsOwn) {
    if (!StartOwnServer()) return;
  } else {
    connection_ = ProgramConnection();
  }
  if (connection_ == nullptr) return;
  if (manager == WindowManager::Openbox) {
    windowManager_ = std::make_unique<Companion>(
        QStringLiteral("openbox"), QStringList{QStringLiteral("--sm-disable")}, environment_);
    if (!windowManager_->Started() ||
        !QTest::qWaitFor([this] { return WindowManagerRuns(environment_); }, kGameWaitLimitMs)) {
      return;
    }
  }
  started_ = true;
}

XServer::~XServer() = default;

void XServer::ConnectionEnd::operator()(xcb_connection_t* connection) const {
  xcb_disconnect(connection);
}

// Xvfb picks a free display itself and names it on its standard output
// (-displayfd 1), so that any number start at once. Without -noreset it would
// reset whenever its last client goes, as a short tool's look before the
// window manager has connected can make it.
bool XServer::StartOwnServer() {
  ownServer_ = std::make_unique<Companion>(
      QStringLiteral("Xvfb"),
      QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")},
      QProcessEnvironment::systemEnvironment(), CompanionOutput::Kept);
  QProcess& server = ownServer_->Process();
  if (!ownServer_->Started() ||
      !RunEventLoopUntil([&server] { return server.canReadLine(); }, kGameWaitLimitMs)) {
    return false;
  }
  const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine()).trimmed();
  environment_.insert(QStringLiteral("DISPLAY"), display);
  ownConnection_.reset(xcb_connect(display.toLatin1().constData(), nullptr));
  if (xcb_connection_has_error(ownConnection_.get()) != 0) return false;
  connection_ = ownConnection_.get();
  return true;
}

bool XServer::EndServer() {
  if (!ownServer_) return false;
  QProcess& server = ownServer_->Process();
  server.kill();
  return server.waitForFinished(kGameWaitLimitMs);
}

bool XServer::RunXTool(const QString& program, const QStringList& arguments) const {
  return RunClient(program, arguments, 30000, environment_);
}

QProcessEnvironment XServer::GameEnvironment() const { return environment_; }

std::vector<ShownWindow> XServer::Windows(const QString& title) const {
  std::vector<ShownWindow> windows;
  if (connection_ == nullptr || xcb_connection_has_error(connection_) != 0) return windows;
  for (const xcb_window_t window : TitledWindows(connection_, title)) {
    windows.push_back(
        {QString::number(window), ClientArea(connection_, window), HasFocus(connection_, window)});
  }
  return windows;
}

bool XServer::PointAt(QPoint point, PointerButton button) {
  QStringList arguments{QStringLiteral("mousemove"), QString::number(point.x()),
                        QString::number(point.y())};
  if (button != PointerButton::None) {
    arguments << QStringLiteral("click")
              << (button == PointerButton::Left ? QStringLiteral("1") : QStringLiteral("3"));
  }
  return RunXTool(QStringLiteral("xdotool"), arguments);
}

bool XServer::Type(const QStringList& chords) {
  return RunXTool(
      QStringLiteral("xdotool"),
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + chords);
}

bool XServer::KeysAtOnce(const QStringList& keys) {
  return RunXTool(
      QStringLiteral("xdotool"),
      QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0")} + keys);
}

bool XServer::Hold(const QString& chord, int holdMs) {
  const bool down = RunXTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), chord});
  QTest::qWait(holdMs);
  return RunXTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), chord}) && down;
}

bool XServer::Close(const ShownWindow& window) {
  if (windowManager_) {
    return RunXTool(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-c"), window.id});
  }
  if (connection_ == nullptr) return false;
  SendCloseRequest(connection_, window.id.toUInt());
  return true;
}

QImage XServer::Screenshot() const {
  if (ownConnection_) return ScreenOf(connection_);
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

const ShownWindow& XServer::TitleScreen(const std::vector<ShownWindow>& pair) const {
  const bool firstIsTitle = IsDialog(connection_, pair.front().id.toUInt());
  const ShownWindow& title = firstIsTitle ? pair.front() : pair.back();
  const ShownWindow& game = firstIsTitle ? pair.back() : pair.front();
  // Belonging to the game window keeps it above that window on every desktop,
  // Wayland's included, where no window can ask to stay on top.
  EXPECT_EQ(TransientFor(connection_, title.id.toUInt()), game.id.toUInt());
  return title;
}

}  // namespace kv::test

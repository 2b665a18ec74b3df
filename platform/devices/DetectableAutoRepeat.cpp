// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/devices/DetectableAutoRepeat.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <cstdint>
#include <cstdlib>
#include <memory>

// One field of the XKB protocol header is named after a C++ keyword.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit xkb_explicit  // NOLINT(readability-identifier-naming): the keyword itself
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace kv {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

enum class Flag { Off, On };

// The connection Qt's xcb backend reads its events from; null on any other
// platform.
xcb_connection_t* QtXcbConnection() {
  if (qGuiApp == nullptr) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// Sets or clears detectable auto-repeat for this client; true when the server
// reports the flag as asked.
bool SetDetectableAutoRepeat(xcb_connection_t* connection, Flag flag) {
  const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
  if (xkb == nullptr || xkb->present == 0) return false;
  // Qt has already done this on its connection; asking again changes nothing,
  // and the server takes no other XKB request before it.
  const ReplyPtr<xcb_xkb_use_extension_reply_t> use(xcb_xkb_use_extension_reply(
      connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
      nullptr));
  if (use == nullptr || use->supported == 0) return false;
  const std::uint32_t bit = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const std::uint32_t wanted = flag == Flag::On ? bit : 0;
  const ReplyPtr<xcb_xkb_per_client_flags_reply_t> reply(xcb_xkb_per_client_flags_reply(
      connection,
      xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, bit, wanted, 0, 0, 0),
      nullptr));
  return reply != nullptr && (reply->supported & bit) != 0 && (reply->value & bit) == wanted;
}

}  // namespace

// Where the server sends no release for a held key, a release Qt marks as a
// repeat is a real one followed at once by a press of the same key: it is
// handed on unmarked. Key events reach a top-level window first, which hands
// them on to its focus widget, so replacing them there replaces them for
// every widget.
class DetectableAutoRepeat::RealReleases : public QObject {
 public:
  RealReleases() { QCoreApplication::instance()->installEventFilter(this); }
  ~RealReleases() override {
    if (QCoreApplication* application = QCoreApplication::instance()) {
      application->removeEventFilter(this);
    }
  }
  RealReleases(const RealReleases&) = delete;
  RealReleases& operator=(const RealReleases&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyRelease || !watched->isWindowType()) return false;
    const auto& marked = *static_cast<const QKeyEvent*>(event);
    if (!marked.isAutoRepeat()) return false;
    QKeyEvent release(QEvent::KeyRelease, marked.key(), marked.modifiers(), marked.nativeScanCode(),
                      marked.nativeVirtualKey(), marked.nativeModifiers(), marked.text(),
                      /*autorep=*/false, static_cast<quint16>(marked.count()), marked.device());
    release.setTimestamp(marked.timestamp());
    QCoreApplication::sendEvent(watched, &release);
    return true;
  }
};

DetectableAutoRepeat::DetectableAutoRepeat() {
  xcb_connection_t* connection = QtXcbConnection();
  if (connection == nullptr || !SetDetectableAutoRepeat(connection, Flag::On)) return;
  route_ = AutoRepeatRoute::ServerFlag;
  realReleases_ = std::make_unique<RealReleases>();
}

DetectableAutoRepeat::~DetectableAutoRepeat() {
  // The flag belongs to the connection, which outlives this object; clearing
  // it gives the toolkit's marks back their meaning within the same run.
  if (route_ != AutoRepeatRoute::ServerFlag) return;
  if (xcb_connection_t* connection = QtXcbConnection()) {
    SetDetectableAutoRepeat(connection, Flag::Off);
  }
}

}  // namespace kv

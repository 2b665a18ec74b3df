// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/DetectableAutoRepeat.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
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

// The client-side route. Two views of the same releases meet here: the
// server's events, in the order the server sent them (a native event filter),
// and the key events Qt makes of them (an event filter on the application).
// Each release from the server is answered with a marker, a property change on
// a window of our own; the server sends the marker's notice after every event
// it had already made, the repeat's press included. So when the notice comes
// back without a press of the same key and time stamp before it, the release
// was the player's. Qt's key event for the release is held until then and
// delivered, in order with the other releases, or dropped.
class DetectableAutoRepeat::HeldReleases : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit HeldReleases(xcb_connection_t* connection);
  ~HeldReleases() override;
  HeldReleases(const HeldReleases&) = delete;
  HeldReleases& operator=(const HeldReleases&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Verdict { Open, Player, Repeat };

  struct Release {
    xcb_keycode_t keycode = 0;
    xcb_timestamp_t time = 0;
    std::uint64_t marker = 0;
    Verdict verdict = Verdict::Open;
    // Qt's key event for it, once it has reached a window, and that window.
    std::unique_ptr<QKeyEvent> event;
    QPointer<QObject> window;
  };

  void OnServerRelease(const xcb_key_release_event_t& release);
  void OnServerPress(const xcb_key_press_event_t& press);
  void OnMarkerBack();
  bool OnKeyRelease(QObject* window, const QKeyEvent& event);
  // Delivers or drops the decided releases at the front, in order.
  void DeliverDecided();
  void DeliverLater();

  static constexpr std::size_t kMostWaiting = 64;

  xcb_connection_t* connection_;
  xcb_window_t markerWindow_ = XCB_NONE;
  xcb_atom_t markerAtom_ = XCB_NONE;
  std::uint64_t markersSent_ = 0;
  std::uint64_t markersBack_ = 0;
  std::deque<Release> releases_;
  const QKeyEvent* delivering_ = nullptr;
};

DetectableAutoRepeat::HeldReleases::HeldReleases(xcb_connection_t* connection)
    : connection_(connection) {
  static constexpr char kMarkerName[] = "_KERVANDAL_KEY_MARKER";
  const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, sizeof kMarkerName - 1, kMarkerName), nullptr));
  // Without its name no marker could come back, and every release would wait
  // for ever; releases then pass as Qt delivers them.
  if (atom == nullptr) return;
  markerAtom_ = atom->atom;
  // Never mapped and never seen: it only carries the marker property.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  markerWindow_ = xcb_generate_id(connection_);
  const std::uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, markerWindow_, screen->root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                    &eventMask);
  xcb_flush(connection_);
  QCoreApplication::instance()->installNativeEventFilter(this);
  QCoreApplication::instance()->installEventFilter(this);
}

DetectableAutoRepeat::HeldReleases::~HeldReleases() {
  if (markerWindow_ == XCB_NONE) return;
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeNativeEventFilter(this);
    application->removeEventFilter(this);
  }
  xcb_destroy_window(connection_, markerWindow_);
  xcb_flush(connection_);
}

bool DetectableAutoRepeat::HeldReleases::nativeEventFilter(const QByteArray& eventType,
                                                           void* message, qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // Events that another client sent are never repeats; their top bit is set.
  switch (event->response_type) {
    case XCB_KEY_RELEASE:
      OnServerRelease(*reinterpret_cast<const xcb_key_release_event_t*>(event));
      return false;
    case XCB_KEY_PRESS:
      OnServerPress(*reinterpret_cast<const xcb_key_press_event_t*>(event));
      return false;
    case XCB_PROPERTY_NOTIFY: {
      const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (notify->window != markerWindow_) return false;
      OnMarkerBack();
      return true;
    }
    default:
      return false;
  }
}

void DetectableAutoRepeat::HeldReleases::OnServerRelease(const xcb_key_release_event_t& release) {
  // Releases that no window ever receives are otherwise cleared by the next
  // one a window does receive; this bounds them when none does.
  while (releases_.size() >= kMostWaiting && releases_.front().event == nullptr) {
    releases_.pop_front();
  }
  Release& entry = releases_.emplace_back();
  entry.keycode = release.detail;
  entry.time = release.time;
  entry.marker = markersSent_++;
  const std::uint32_t value = static_cast<std::uint32_t>(entry.marker);
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, markerWindow_, markerAtom_,
                      XCB_ATOM_CARDINAL, 32, 1, &value);
  xcb_flush(connection_);
}

void DetectableAutoRepeat::HeldReleases::OnServerPress(const xcb_key_press_event_t& press) {
  // The server makes a repeat's press together with its release, so it
  // always comes before that release's marker.
  for (auto entry = releases_.rbegin(); entry != releases_.rend(); ++entry) {
    if (entry->verdict == Verdict::Open && entry->keycode == press.detail &&
        entry->time == press.time) {
      entry->verdict = Verdict::Repeat;
      DeliverLater();
      return;
    }
  }
}

void DetectableAutoRepeat::HeldReleases::OnMarkerBack() {
  const std::uint64_t marker = markersBack_++;
  for (Release& entry : releases_) {
    if (entry.marker != marker) continue;
    if (entry.verdict == Verdict::Open) entry.verdict = Verdict::Player;
    DeliverLater();
    return;
  }
}

bool DetectableAutoRepeat::HeldReleases::eventFilter(QObject* watched, QEvent* event) {
  // Key events reach a top-level window first, which hands them on to its
  // focus widget; holding them there holds them for every widget.
  if (!watched->isWindowType() || event == delivering_) return false;
  if (event->type() == QEvent::KeyPress) {
    // Releases that came before this press and are decided go first.
    DeliverDecided();
    return false;
  }
  if (event->type() != QEvent::KeyRelease) return false;
  return OnKeyRelease(watched, *static_cast<QKeyEvent*>(event));
}

bool DetectableAutoRepeat::HeldReleases::OnKeyRelease(QObject* window, const QKeyEvent& event) {
  const auto matches = [&event](const Release& entry) {
    return entry.event == nullptr && entry.keycode == event.nativeScanCode() &&
           entry.time == event.timestamp();
  };
  const auto found = std::find_if(releases_.begin(), releases_.end(), matches);
  if (found == releases_.end()) {
    // Not one the server sent us, such as a test's synthetic event.
    DeliverDecided();
    return false;
  }
  // Releases before this one that no window has received by now never will
  // (Qt had no window for them): they would only stand in the way.
  const auto stale = std::remove_if(releases_.begin(), found,
                                    [](const Release& entry) { return entry.event == nullptr; });
  Release& entry = *releases_.erase(stale, found);
  // Qt may have seen the press already and marked the release itself.
  if (event.isAutoRepeat()) entry.verdict = Verdict::Repeat;
  entry.event.reset(event.clone());
  entry.window = window;
  DeliverDecided();
  return true;
}

void DetectableAutoRepeat::HeldReleases::DeliverDecided() {
  while (!releases_.empty()) {
    Release& front = releases_.front();
    if (front.event == nullptr || front.verdict == Verdict::Open) return;
    Release entry = std::move(front);
    releases_.pop_front();
    if (entry.verdict == Verdict::Player && entry.window != nullptr) {
      delivering_ = entry.event.get();
      QCoreApplication::sendEvent(entry.window, entry.event.get());
      delivering_ = nullptr;
    }
  }
}

void DetectableAutoRepeat::HeldReleases::DeliverLater() {
  // Not from inside the native event filter: a window's handler may open a
  // modal window, whose event loop must not start in the middle of Qt's
  // reading of the server's events.
  QMetaObject::invokeMethod(
      this, [this] { DeliverDecided(); }, Qt::QueuedConnection);
}

DetectableAutoRepeat::DetectableAutoRepeat(AutoRepeatRoute wanted) {
  xcb_connection_t* connection = QtXcbConnection();
  if (connection == nullptr || wanted == AutoRepeatRoute::Toolkit) return;
  if (wanted == AutoRepeatRoute::ServerFlag && SetDetectableAutoRepeat(connection, Flag::On)) {
    route_ = AutoRepeatRoute::ServerFlag;
    return;
  }
  heldReleases_ = std::make_unique<HeldReleases>(connection);
  route_ = AutoRepeatRoute::HeldRelease;
}

DetectableAutoRepeat::~DetectableAutoRepeat() {
  // The flag belongs to the connection, which outlives this object; clearing
  // it lets another route take over within the same run.
  if (route_ != AutoRepeatRoute::ServerFlag) return;
  if (xcb_connection_t* connection = QtXcbConnection()) {
    SetDetectableAutoRepeat(connection, Flag::Off);
  }
}

}  // namespace kv

/*
 * Works with an X11 window manager through Qt's xcb connection. afterWindowManager runs a callback
 * once a _NET_REQUEST_FRAME_EXTENTS round trip on a hidden probe window comes back, the manager
 * having handled what was sent before it; it acts only where framesToldByWindowManager holds.
 * managedFrame reads a window's place, size and the extents the manager wrote, and placeManaged
 * and withdrawAttention send EWMH client messages; these need only a connection and a native
 * window. Built without X11 frame support, every one does nothing or finds no frame.
 */
#include "platform/windows/ManagedFrame.h"

#include "platform/windows/FullScreenPlacement.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>

#if PELLANDRA_X11_FRAMES && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

// XWayland reports the xcb platform too; onWaylandDesktop rules it out, leaving plain X11 only.
bool framesToldByWindowManager() {
#if PELLANDRA_X11_FRAMES && QT_CONFIG(xcb)
  return QGuiApplication::platformName() == QLatin1String("xcb") && !onWaylandDesktop();
#else
  return false;
#endif
}

#if PELLANDRA_X11_FRAMES && QT_CONFIG(xcb)

namespace {

xcb_connection_t* managedFrameConnection() {
  // Null without an application or off X11; each caller checks for null before using it.
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t managedFrameRoot(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t managedFrameAtom(xcb_connection_t* connection, const char* name) {
  // only_if_exists is 0, so a missing atom is made; a failed request yields XCB_ATOM_NONE, and
  // free of a null reply does nothing.
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// Sends a window manager's client message about `window` to the root window, as the EWMH asks.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         const uint32_t (&data)[5]) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  std::memcpy(message.data.data32, data, sizeof data);
  // Propagate 0 with the substructure masks sends it to whoever selects substructure redirect on
  // the root, the window manager.
  xcb_send_event(connection, 0, managedFrameRoot(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// Round trips through the window manager. The manager handles what clients send in order, and
// answers _NET_REQUEST_FRAME_EXTENTS about a window it does not manage by writing its
// _NET_FRAME_EXTENTS: on a window of the program's own, never shown, that only these round trips use.
class WindowManagerRoundTrips : public QObject, public QAbstractNativeEventFilter {
public:
  // Made on first use as a child of the application; without an X11 connection it returns null and
  // tries again on the next call.
  static WindowManagerRoundTrips* instance() {
    static QPointer<WindowManagerRoundTrips> made;
    if (!made && qGuiApp) {
      xcb_connection_t* connection = managedFrameConnection();
      if (!connection) return nullptr;
      made = new WindowManagerRoundTrips(connection, qGuiApp);
    }
    return made;
  }

  void send(QWindow& window, std::function<void()> answered) {
    // Sequence numbers start at 1, in the order the requests leave.
    pending_.push_back({++sent_, QPointer<QWindow>(&window), std::move(answered)});
    sendToWindowManager(connection_, probe_, request_, {0, 0, 0, 0, 0});
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The mask drops the bit X sets on an event sent by a client.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (changed->window != probe_ || changed->atom != answer_) return false;
    // A manager that dropped a request still answers the later ones, which come after it.
    const quint64 answeredUpTo = ++answered_;
    // Queued: the callbacks run later from the event loop, not inside native event filtering.
    QMetaObject::invokeMethod(
        this,
        [this, answeredUpTo] {
          // Example: pending 1, 2 and 3 with answeredUpTo 2 runs callbacks 1 and 2; 3 waits for
          // the next answer.
          while (!pending_.empty() && pending_.front().sequence <= answeredUpTo) {
            Pending done = std::move(pending_.front());
            pending_.pop_front();
            // A callback whose window was destroyed meanwhile is dropped unrun.
            if (done.window) done.answered();
          }
        },
        Qt::QueuedConnection);
    return false;
  }

private:
  struct Pending {
    quint64 sequence;
    QPointer<QWindow> window;
    std::function<void()> answered;
  };

  WindowManagerRoundTrips(xcb_connection_t* connection, QObject* parent)
      : QObject(parent), connection_(connection) {
    request_ = managedFrameAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    answer_ = managedFrameAtom(connection, "_NET_FRAME_EXTENTS");
    // A 1×1 input-only child of the root, never mapped, that selects property changes so the
    // manager's writes reach nativeEventFilter as PropertyNotify.
    probe_ = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, 0, probe_, managedFrameRoot(connection), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    qGuiApp->installNativeEventFilter(this);
  }
  ~WindowManagerRoundTrips() override {
    if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
  }

  xcb_connection_t* connection_;
  xcb_window_t probe_ = 0;
  xcb_atom_t request_ = XCB_ATOM_NONE, answer_ = XCB_ATOM_NONE;
  quint64 sent_ = 0, answered_ = 0;
  std::deque<Pending> pending_;
};

} // namespace

void afterWindowManager(QWindow& window, std::function<void()> answered) {
  // Outside plain X11, or without a connection, nothing is queued and `answered` never runs.
  if (!framesToldByWindowManager()) return;
  if (WindowManagerRoundTrips* roundTrips = WindowManagerRoundTrips::instance())
    roundTrips->send(window, std::move(answered));
}

std::optional<ManagedFrame> managedFrame(const QWindow& window) {
  xcb_connection_t* connection = managedFrameConnection();
  if (!connection || !window.handle()) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // Interned on the first call only, then kept.
  static const xcb_atom_t extents = managedFrameAtom(connection, "_NET_FRAME_EXTENTS");
  // All three requests leave before any reply is awaited, so together they cost one round trip.
  const xcb_get_property_cookie_t told =
      xcb_get_property(connection, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4);
  const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection, id);
  const xcb_translate_coordinates_cookie_t place =
      xcb_translate_coordinates(connection, id, managedFrameRoot(connection), 0, 0);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> toldReply(
      xcb_get_property_reply(connection, told, nullptr), &std::free);
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> sizeReply(
      xcb_get_geometry_reply(connection, size, nullptr), &std::free);
  std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> placeReply(
      xcb_translate_coordinates_reply(connection, place, nullptr), &std::free);
  // None too if the manager wrote no extents, or wrote them other than as four 32-bit values.
  if (!toldReply || !sizeReply || !placeReply || toldReply->format != 32 ||
      xcb_get_property_value_length(toldReply.get()) != 4 * 4)
    return std::nullopt;
  // left, right, top, bottom
  const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(toldReply.get()));
  // Place on the root and size are the contents window's own; QMargins takes left, top, right,
  // bottom, hence sides 0, 2, 1, 3.
  return ManagedFrame{QRect(placeReply->dst_x, placeReply->dst_y, sizeReply->width, sizeReply->height),
                      QMargins(static_cast<int>(side[0]), static_cast<int>(side[2]),
                               static_cast<int>(side[1]), static_cast<int>(side[3]))};
}

void placeManaged(QWindow& window, const QRect& contents) {
  xcb_connection_t* connection = managedFrameConnection();
  if (!connection || !window.handle()) return;
  static const xcb_atom_t moveResize = managedFrameAtom(connection, "_NET_MOVERESIZE_WINDOW");
  // Static gravity: the place is the contents' own, whatever the frame. Place and size given,
  // asked by the application.
  constexpr uint32_t kStaticGravity = 10, kAllGiven = 0xfu << 8, kFromApplication = 1u << 12;
  // The flags word is 10 | 0xf00 | 0x1000 = 0x1f0a; a negative coordinate goes out as its 32-bit
  // two's complement.
  sendToWindowManager(connection, static_cast<xcb_window_t>(window.winId()), moveResize,
                      {kStaticGravity | kAllGiven | kFromApplication, static_cast<uint32_t>(contents.x()),
                       static_cast<uint32_t>(contents.y()), static_cast<uint32_t>(contents.width()),
                       static_cast<uint32_t>(contents.height())});
}

void withdrawAttention(QWindow& window) {
  xcb_connection_t* connection = managedFrameConnection();
  if (!connection || !window.handle()) return;
  static const xcb_atom_t state = managedFrameAtom(connection, "_NET_WM_STATE");
  static const xcb_atom_t attention = managedFrameAtom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
  constexpr uint32_t kRemove = 0, kFromApplication = 1;
  // Data words: action 0 (remove), the state to remove, no second state, source 1 (application),
  // unused.
  sendToWindowManager(connection, static_cast<xcb_window_t>(window.winId()), state,
                      {kRemove, attention, 0, kFromApplication, 0});
}

#else

void afterWindowManager(QWindow&, std::function<void()>) {}
std::optional<ManagedFrame> managedFrame(const QWindow&) { return std::nullopt; }
void placeManaged(QWindow&, const QRect&) {}
void withdrawAttention(QWindow&) {}

#endif

} // namespace platform

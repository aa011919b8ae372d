#include "platform/windows/Application.h"

#include "platform/Notices.h"
#include "platform/PrinterSetup.h"
#include "platform/WavePlayer.h"
#include "platform/windows/EnterRule.h"
#include "platform/windows/MenuAtClick.h"
#include "platform/windows/MessageBoxNotices.h"
#include "platform/windows/OpeningMonitor.h"
#include "platform/windows/PrinterOutput.h"
#include "platform/windows/QtWavePlayer.h"
#include "platform/windows/WaylandSizeHints.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QWindow>

#include <exception>

#if PELLANDRA_X11_FRAMES && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// Qt counts a Wayland window as hidden once its compositor is 100 ms late with a frame, and a size
// the compositor gives it meanwhile is taken without being told back: a busy compositor then
// keeps the window at its former size (a full-screen window twice its monitor at scale 2). With
// no such deadline the window waits for the frame as before and always answers the size. Qt reads
// it as each window is made; one set by the person who starts the program holds.
void keepWaylandWindowsAnswering() {
  constexpr char kFrameDeadline[] = "QT_WAYLAND_FRAME_CALLBACK_TIMEOUT";
  if (!qEnvironmentVariableIsSet(kFrameDeadline)) qputenv(kFrameDeadline, "0");
}

// A key event the window system gives a window, before Qt hands it to a widget.
bool isWindowSystemKey(const QObject& receiver, const QEvent& event) {
  const QEvent::Type type = event.type();
  return (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) &&
         event.spontaneous() && receiver.isWindowType();
}

#if PELLANDRA_X11_FRAMES && QT_CONFIG(xcb)
// Every key press and release X sends, told to the rule for held keys: Qt gives a window that a
// question blocks no key, not even the release of the key whose press asked the question.
class KeysHeard final : public QAbstractNativeEventFilter {
public:
  explicit KeysHeard(EnterRule& rule) : rule_(rule) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = event->response_type & 0x7f;
    if (eventType == "xcb_generic_event_t" && (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)) {
      const auto* key = static_cast<const xcb_key_press_event_t*>(message);
      rule_.heard(key->detail, type == XCB_KEY_PRESS, key->time);
    }
    return false;
  }

private:
  EnterRule& rule_;
};
#endif

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
#if PELLANDRA_X11_FRAMES && QT_CONFIG(xcb)
  keysHeard_ = std::make_unique<KeysHeard>(enterRule_);
  installNativeEventFilter(keysHeard_.get());
#endif
  keepWaylandWindowsAnswering();
  setDefaultNotices(&messageBoxNotices());
  PrinterSetup::setSystemReader(systemDefaultPrinter);
  setDefaultWavePlayer(new QtWavePlayer(this));
}

Application::~Application() {
  if (keysHeard_) removeNativeEventFilter(keysHeard_.get());
  setDefaultWavePlayer(nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  // Every button of every window follows the desktop's rule for Enter.
  if (event->type() == QEvent::Polish)
    if (auto* button = qobject_cast<QAbstractButton*>(receiver)) enterRule_.take(*button);
  // Every window the program opens opens on the monitor of the window it comes from; one opened
  // from a window is put there from its making, before Qt makes its native window.
  if (receiver->isWidgetType())
    if (auto* widget = static_cast<QWidget*>(receiver);
        widget->isWindow() && ((event->type() == QEvent::Show && !event->spontaneous()) ||
                               (widget->parentWidget() && !widget->testAttribute(Qt::WA_WState_Created))))
      openOnItsMonitor(*widget);
  // Once the window has readied itself to show, before Qt shows it.
  if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(receiver);
    const bool delivered = deliver(receiver, event);
    openSmallForTheFirstScale(*widget);
    return delivered;
  }
  // Before it is drawn, so that the compositor has it as it places the window.
  if (event->type() == QEvent::Expose && receiver->isWindowType())
    tellLargestSizeWithFrame(*static_cast<QWindow*>(receiver));
  // A held key acts once: the rule judges each key from the window system as it reaches its window,
  // before the shortcuts, the application's filters and the widgets see it.
  if (isWindowSystemKey(*receiver, *event)) {
    auto& key = static_cast<QKeyEvent&>(*event);
    switch (enterRule_.follow(*static_cast<QWindow*>(receiver), key)) {
    case EnterRule::KeyWay::Dropped: key.accept(); return true;
    case EnterRule::KeyWay::GoesAsRepeat: {
      EnterRule::Repeat repeat(key);
      const bool done = deliver(receiver, &repeat);
      key.setAccepted(repeat.isAccepted());
      return done;
    }
    case EnterRule::KeyWay::Goes: break;
    }
  }
  return deliver(receiver, event);
}

bool Application::deliver(QObject* receiver, QEvent* event) {
  const ClickBeingAnswered click(*event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    notices().errorBox(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    notices().errorBox(QStringLiteral("Unexpected error."));
  }
  return false;
}

} // namespace platform

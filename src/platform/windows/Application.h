#pragma once

#include "platform/windows/EnterRule.h"

#include <QApplication>

#include <memory>

class QAbstractNativeEventFilter;

namespace platform {

// The program's application object. It installs the desktop's message boxes and
// printers for the core layers, and an error that escapes an event handler is shown
// in the application's error box instead of ending the program. It also installs the
// desktop's wave player. Every button follows the desktop's rule for Enter, and every key the rule for a held
// key (`EnterRule`), which X also tells of each key let go, those Qt gives no window included.
// A Wayland window always answers the size its compositor gives it, however late its frames. Every
// window opens on the monitor of the window it comes from (`openOnItsMonitor`).
class Application : public QApplication {
public:
  Application(int& argc, char** argv);
  ~Application() override;
  bool notify(QObject* receiver, QEvent* event) override;

private:
  // Qt's delivery, with the error box for an error that escapes it.
  bool deliver(QObject* receiver, QEvent* event);

  EnterRule enterRule_;
  std::unique_ptr<QAbstractNativeEventFilter> keysHeard_; // on X11
};

} // namespace platform

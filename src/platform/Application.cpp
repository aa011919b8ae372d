/*
 * Events pass through the application's notify, where an exception escaping a handler is shown in
 * an error box instead of leaving the event loop.
 */
#include "platform/Application.h"

#include "platform/Notices.h"

#include <exception>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    notices().errorBox(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    notices().errorBox(QStringLiteral("Unexpected error."));
  }
  // An event whose handler threw counts as unhandled.
  return false;
}

} // namespace platform

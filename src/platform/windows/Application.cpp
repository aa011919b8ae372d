#include "platform/windows/Application.h"

#include "platform/Notices.h"
#include "platform/PrinterSetup.h"
#include "platform/WavePlayer.h"
#include "platform/windows/MessageBoxNotices.h"
#include "platform/windows/PrinterOutput.h"
#include "platform/windows/QtWavePlayer.h"

#include <QPushButton>

#include <exception>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setDefaultNotices(&messageBoxNotices());
  PrinterSetup::setSystemReader(systemDefaultPrinter);
  setDefaultWavePlayer(new QtWavePlayer(this));
}

Application::~Application() { setDefaultWavePlayer(nullptr); }

bool Application::notify(QObject* receiver, QEvent* event) {
  // Enter clicks a button only where its window makes it the default: no push button of any
  // window becomes the default by taking the focus or by being a dialog's first, so an Enter
  // that the focused control does not use clicks nothing.
  if (event->type() == QEvent::Polish)
    if (auto* button = qobject_cast<QPushButton*>(receiver)) button->setAutoDefault(false);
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

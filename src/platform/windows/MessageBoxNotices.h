#pragma once

#include "platform/Notices.h"

#include <QPointer>

#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// Qt message boxes, the program's own message dialog and the desktop's file picker. Each opens over
// the active window (the draw screen for the hall's screen and its boxes: `deskWindowOf`), or as
// the innermost `BoxesOver` standing says; once a question is answered the keyboard is there again.
Notices& messageBoxNotices();
// The window a box opens over now.
QWidget* boxOwner();

// The Qt message box that `messageBoxNotices().messageBox` shows for these arguments, not yet shown.
std::unique_ptr<QMessageBox> messageBoxFor(const QString& text, const QString& title, NoticeIcon icon,
                                           NoticeButtons buttons, QWidget* owner = nullptr);

// While it stands, boxes open over `window` whatever holds the focus, which a Wayland desktop gives
// where it likes. `Inside` draws its message boxes inside the window rather than as windows of
// their own: on a Wayland desktop nothing may stand above a full-screen window, not even its own
// dialogs.
class BoxesOver {
public:
  enum Placement { Over, Inside };
  BoxesOver(QWidget* window, Placement placement);
  ~BoxesOver();
  BoxesOver(const BoxesOver&) = delete;
  BoxesOver& operator=(const BoxesOver&) = delete;

private:
  QPointer<QWidget> previousWindow_;
  Placement previousPlacement_;
};

} // namespace platform

#pragma once

#include <QString>
#include <QVersionNumber>

namespace platform {

// What the start of the program finds of the window systems around it.
struct DisplayEnvironment {
  QString chosenPlatform; // QT_QPA_PLATFORM: the person's own choice
  QString sessionType;    // XDG_SESSION_TYPE
  QString waylandDisplay; // WAYLAND_DISPLAY: Qt takes Wayland whenever it is set
  QString x11Display;     // DISPLAY: an X server at hand, Xwayland on a Wayland session
};

DisplayEnvironment processDisplayEnvironment();

// The Qt platform the program asks for before its application starts; empty leaves Qt's own
// choice. Qt's Wayland client before 6.8.2 may crash the program as a window hides or closes in
// the moment the compositor answers its last frame (its frame thread and the window both free
// that frame's callback): where Qt would take Wayland (a Wayland session, or a compositor's
// socket named) and Xwayland is at hand, the program then runs through Xwayland. A platform the
// person chose is kept.
QString platformAtStart(const DisplayEnvironment& environment, const QVersionNumber& qt);

} // namespace platform

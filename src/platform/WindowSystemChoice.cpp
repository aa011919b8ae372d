#include "platform/WindowSystemChoice.h"

#include <QtGlobal>

namespace platform {

DisplayEnvironment processDisplayEnvironment() {
  return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
          qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY")};
}

QString platformAtStart(const DisplayEnvironment& environment, const QVersionNumber& qt) {
  // The first Wayland client read to guard its frame callback against the window's own hiding.
  static const QVersionNumber waitsForItsFrames(6, 8, 2);
  const bool qtTakesWayland =
      !environment.waylandDisplay.isEmpty() || environment.sessionType == QLatin1String("wayland");
  if (!environment.chosenPlatform.isEmpty() || environment.x11Display.isEmpty() || !qtTakesWayland ||
      qt >= waitsForItsFrames)
    return {};
  return QStringLiteral("xcb");
}

} // namespace platform

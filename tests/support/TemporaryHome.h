#pragma once

#include <QDir>
#include <QTemporaryDir>

// Sends the program's data and settings folders into a fresh folder on the offscreen
// platform, so that no run touches a real user's files. Made before the application object.
class TemporaryHome {
public:
  TemporaryHome() {
    // The offscreen platform may come with its options, as a screen of a given size.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home_.path().toLocal8Bit());
    // The folders exist, as on a real desktop (the trash, for one, needs its data folder).
    QDir().mkpath(home_.path() + "/data");
    QDir().mkpath(home_.path() + "/config");
  }

private:
  QTemporaryDir home_;
};

#pragma once

#include <QSettings>

// Empties the program's settings store, so that a test starts as on a first run whatever
// ran before it in the same process.
inline void clearSettings() {
  QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Dravik"),
            QStringLiteral("instancecartD"))
      .clear();
}

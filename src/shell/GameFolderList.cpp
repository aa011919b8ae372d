/*
 * Reads the games folder and the current game from the settings; an empty folder setting gives
 * nullopt rather than an empty list.
 */
#include "shell/GameFolderList.h"

#include "platform/Paths.h"
#include "shell/Settings.h"

namespace shell {

std::optional<QStringList> gameFiles() {
  const QString folder = settings::GamesFolder.read();
  if (folder.isEmpty()) return std::nullopt;
  return platform::listFiles(folder, QStringLiteral(".dat"));
}

int storedGamePosition() { return settings::CurrentGame.read(); }

} // namespace shell

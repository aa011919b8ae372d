#include "shell/GameFolderList.h"

#include "platform/Paths.h"
#include "shell/SettingsStore.h"

namespace shell {

std::optional<QStringList> gameFiles() {
  const QString folder = LireValeurReg(QStringLiteral("LocaAppCart"));
  if (folder.isEmpty()) return std::nullopt;
  return platform::listFiles(folder, QStringLiteral(".dat"));
}

int storedGamePosition() { return LireValeurReg(QStringLiteral("ClicLB")).trimmed().toInt(); }

} // namespace shell

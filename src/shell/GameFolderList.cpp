#include "shell/GameFolderList.h"

#include "platform/Paths.h"
#include "shell/SettingsStore.h"

namespace shell {

std::optional<QStringList> gameFiles() {
  const QString folder = LireValeurReg(QStringLiteral("LocaAppCart"));
  if (folder.isEmpty()) return std::nullopt;
  QStringList names = platform::listFiles(folder, QStringLiteral(".dat"));
  names.removeIf([](const QString& name) { return !name.endsWith(QLatin1String(".dat")); });
  return names;
}

int storedGamePosition() { return LireValeurReg(QStringLiteral("ClicLB")).trimmed().toInt(); }

} // namespace shell

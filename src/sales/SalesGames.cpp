#include "sales/SalesGames.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"

namespace sales {

QStringList gameNames(const DataPaths& paths) {
  return platform::listFiles(paths.gamesFolder(), QStringLiteral(".dat"));
}

int gamePosition(const QString& clicLB, int gameCount) {
  bool ok = false;
  const int position = clicLB.trimmed().toInt(&ok);
  return ok && position >= 0 && position < gameCount ? position : 0;
}

} // namespace sales

/*
 * Lists the games as .dat files of the games folder and clamps a stored list position; for
 * example, position 5 with 3 games gives 0.
 */
#include "sales/SalesGames.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"

namespace sales {

QStringList gameNames(const DataPaths& paths) {
  return platform::listFiles(paths.gamesFolder(), QStringLiteral(".dat"));
}

int gamePosition(int clicLB, int gameCount) { return clicLB >= 0 && clicLB < gameCount ? clicLB : 0; }

} // namespace sales

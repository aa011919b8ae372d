#pragma once

#include <QString>
#include <QStringList>

class DataPaths;

// The game list every sales window offers: the games folder in the one shared order, and
// the entry `ClicLB` designates.
namespace sales {

QStringList gameNames(const DataPaths& paths);
// Position 0 when `ClicLB` is negative or past the end (a missing or unreadable one reads 0).
int gamePosition(int clicLB, int gameCount);

} // namespace sales

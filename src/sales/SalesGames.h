#pragma once

#include <QString>
#include <QStringList>

class DataPaths;

// The game list every sales window offers: the games folder in the one shared order, and
// the entry `ClicLB` designates.
namespace sales {

QStringList gameNames(const DataPaths& paths);
// Position 0 when `ClicLB` is missing, not a number, negative or past the end.
int gamePosition(const QString& clicLB, int gameCount);

} // namespace sales

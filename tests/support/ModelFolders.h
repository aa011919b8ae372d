#pragma once

#include "shell/DataPaths.h"

#include <QDir>

// The data root with the folders of the 90- and 75-ball models and of their pictures, for
// the tests and benchmarks that lay out cards through models.
inline void makeModelFolders(const DataPaths& paths) {
  for (const QString& f :
       {paths.STR_CHEM_DOSS, paths.STR_CHEM_PRES, paths.STR_CHEM_PRES_BNG, paths.STR_CHEM_PRES_IMG})
    QDir().mkpath(paths.fullPath(f));
}

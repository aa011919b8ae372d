#pragma once

#include "shell/Services.h"
#include "support/FreshSettings.h"
#include "support/ModelFolders.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

// A fresh local application-data folder with the data root and the model and picture
// folders, empty settings (the built-in examples are written once, by a setting), services
// in the language the test asks for, and recorded message boxes.
class ModelFolders {
public:
  explicit ModelFolders(const QString& langue = QStringLiteral("Eng"))
      : services(langue, QStringLiteral("ZWK"), tmp.path()) {
    clearSettings();
    // The trash lives in the data home; without it Qt falls back on the working folder.
    QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME"));
    makeModelFolders(services);
  }
  QString loto(const QString& file) const { return services.fullPath(services.STR_CHEM_PRES_SL) + file; }
  QString bingo(const QString& file) const { return services.fullPath(services.STR_CHEM_PRES_SL_BNG) + file; }
  QString picture(const QString& file) const {
    return services.fullPath(services.STR_CHEM_PRES_IMG_SL) + file;
  }

  TempFolder tmp;
  ShellServices services;
  RecordingNotices notices;
};

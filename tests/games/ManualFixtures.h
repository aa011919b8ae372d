#pragma once

#include "games/CreaTirExt.h"
#include "shell/Services.h"
#include "support/ManualCards.h"
#include "support/TempFolder.h"

#include <QDir>

#include <memory>

// A data folder with its games folder and services whose call-backs are counted.
struct ManualGamesFolder {
  explicit ManualGamesFolder(const char* langue = "Frc", const char* edition = "ZWK") {
    services = std::make_unique<ShellServices>(QString::fromLatin1(langue), QString::fromLatin1(edition),
                                               folder.path());
    QDir().mkpath(services->gamesFolder());
    services->CreationListeCarte = [this] { ++listsRebuilt; };
    services->FichRecentsCreationNvFic = [this](const QString& path) { created.append(path); };
    services->FichRecentsRenommage = [this](const QString& path) { renamed.append(path); };
  }
  QString path(const QString& name) const { return creatirext::manualGamePath(*services, name); }

  // An empty manual game written straight to disk.
  QString writeEmpty(const QString& name, gamefile::GameType type) const {
    LcgRandom random;
    return folder.write(QDir(folder.path()).relativeFilePath(path(name)),
                        creatirext::manualGameBytes(type, false, QStringLiteral("05/03/2025"), random));
  }

  TempFolder folder;
  std::unique_ptr<ShellServices> services;
  int listsRebuilt = 0;
  QStringList created, renamed;
};

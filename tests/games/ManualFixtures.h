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
  QString path(const QString& name) const { return games::creatirext::manualGamePath(*services, name); }

  // A game's bytes written straight to disk under its name.
  QString write(const QString& name, const QByteArray& bytes) const {
    return folder.write(QDir(folder.path()).relativeFilePath(path(name)), bytes);
  }
  // An empty manual game written straight to disk.
  QString writeEmpty(const QString& name, games::gamefile::GameType type) const {
    LcgRandom random;
    return write(name, games::creatirext::manualGameBytes(type, false, QStringLiteral("05/03/2025"), random));
  }
  // A loto game of the earlier format: its header, then cards 1 to `cards` in their records.
  games::manual::GameImage earlierLoto(int cards) const {
    LcgRandom random;
    games::manual::GameImage image(games::creatirext::manualGameBytes(games::gamefile::GameType::Loto, false,
                                                                      QStringLiteral("05/03/2025"), random)
                                       .left(573));
    for (int n = 1; n <= cards; ++n)
      enterCard(image, n, n, lotoCells(n));
    return image;
  }

  TempFolder folder;
  std::unique_ptr<ShellServices> services;
  int listsRebuilt = 0;
  QStringList created, renamed;
};

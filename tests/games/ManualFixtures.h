#pragma once

#include "games/CreaTirExt.h"
#include "games/ManualGame.h"
#include "shell/Services.h"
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

  // An empty manual game written straight to disk.
  QString writeEmpty(const QString& name, games::gamefile::GameType type) const {
    LcgRandom random;
    return folder.write(
        QDir(folder.path()).relativeFilePath(path(name)),
        games::creatirext::manualGameBytes(type, false, QStringLiteral("05/03/2025"), random));
  }

  TempFolder folder;
  std::unique_ptr<ShellServices> services;
  int listsRebuilt = 0;
  QStringList created, renamed;
};

// Card `number` entered into record `index` of an image, in `state`.
inline void enterCard(games::manual::GameImage& image, int index, int number, const QByteArray& cells,
                      const char* state = "E") {
  platform::Record record(games::tcarte::layout());
  record.setTextBytes(games::tcarte::Num, QByteArray::number(number));
  record.setTextBytes(games::tcarte::LgnCarte, games::manual::fiveDigits(number) + ',' + cells);
  record.setTextBytes(games::tcarte::EtatCarte, state);
  image.put(index, record);
}

// A valid loto card's cells, column by column: rows 1 and 2 hold the column's first
// numbers in columns 1-5 and 5-9 (shifted by `shift`), row 3 columns 3, 4, 6, 7, 8.
inline QByteArray lotoCells(int shift = 0) {
  QByteArray cells;
  for (int column = 1; column <= 9; ++column)
    for (int row = 1; row <= 3; ++row) {
      const bool filled =
          (row == 1 && column <= 5) || (row == 2 && column >= 5) ||
          (row == 3 && (column == 3 || column == 4 || column == 6 || column == 7 || column == 8));
      const int value = filled ? (column - 1) * 10 + row + shift : 0;
      if (!cells.isEmpty()) cells.append(',');
      cells.append(QByteArray::number(value).rightJustified(2, '0'));
    }
  return cells;
}

// A bingo card's cells: column c holds 15(c-1) + 1 + row + shift, the centre "ZZ".
inline QByteArray bingoCells(int shift = 0) {
  QByteArray cells;
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      if (!cells.isEmpty()) cells.append(',');
      cells.append(column == 2 && row == 2
                       ? QByteArray("ZZ")
                       : QByteArray::number(15 * column + 1 + row + shift).rightJustified(2, '0'));
    }
  return cells;
}

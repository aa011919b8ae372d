/*
 * Builds a temporary data root for the window tests. The constructor prepares the model folders,
 * creates the games folder, installs the built-in models and runs the variable-naming check, all
 * through services rooted in the temporary folder. addGame then writes a game file into that games
 * folder and returns it: one header record, then one record per card.
 */
#pragma once

#include "games/GameFile.h"
#include "games/TCarte.h"
#include "models/BaseModelFields.h"
#include "models/ModelInstaller.h"
#include "platform/RecordFile.h"
#include "shell/Services.h"

#include "support/ModelFolders.h"
#include "support/TempFolder.h"

#include <QDir>

#include <functional>
#include <random>

// A data root with the built-in models and games written card by card, for the window tests.
struct PrintingRoot {
  // folder is declared before services, so it is constructed first and folder.path() is ready when
  // services is built; swapping the two members would break this.
  explicit PrintingRoot(const char* langue = "Eng") : services(langue, "ZWK", folder.path()) {
    makeModelFolders(services);
    QDir().mkpath(services.gamesFolder());
    models::installBuiltInModels(services, services);
    models::ControleNommageVariableBases(services, services, services);
  }

  // Game `name` (".dat" added) of `cards` cards; `card(n, record)` sets what a card differs in.
  platform::RecordFile addGame(const QString& name, int cards, bool bingo = false, const QString& kind = "A",
                               const std::function<void(int, platform::Record&)>& card = {}) {
    using namespace games::tcarte;
    std::vector<platform::Record> records;
    // The header carries the game's shape: Ville holds the card count, Tel the kind, and DispC is
    // "US" only for bingo games.
    platform::Record header(layout());
    header.setText(Num, u"0");
    header.setText(LgnCarte, u"00000,00");
    header.setText(Ville, QString::number(cards));
    header.setText(Tel, kind);
    header.setText(DispC, bingo ? u"US" : u"");
    header.setText(InfMB, u"1234567          ");
    records.push_back(header);
    // Seeding with the card count makes the cells repeatable, so the same count gives the same
    // cards on every run.
    std::mt19937 random(cards);
    for (int n = 1; n <= cards; ++n) {
      platform::Record record(layout());
      record.setText(Num, QString::number(n));
      std::vector<int> cells;
      // Bingo cards get 25 cells with index 12, the centre, set to kFree; other cards get 27
      // cells, each from 1 to 75.
      for (int c = 0; c < (bingo ? 25 : 27); ++c)
        cells.push_back(bingo && c == 12 ? games::gamefile::kFree : int(random() % 75) + 1);
      record.setText(LgnCarte, games::gamefile::formatLgnCarte(n, cells));
      record.setText(EtatCarte, u"D");
      record.setText(Coupon, u"S");
      // The callback runs after the defaults are set, so anything it writes replaces them.
      if (card) card(n, record);
      records.push_back(record);
    }
    platform::RecordFile file(services.gamesFolder() + name + ".dat", layout());
    file.create(records);
    return file;
  }

  TempFolder folder;
  ShellServices services;
};

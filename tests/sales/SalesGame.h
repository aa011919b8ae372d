/*
 * Builds a game file, in a temporary folder or a given one, and reads single records and fields
 * back for the tests. Record 0 is the header, followed by cards 1..n and, optionally, sheet cards
 * from 10001. Each accessor goes through a new RecordFile, so it sees what the code under test
 * wrote.
 */
#pragma once

#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "support/CardPrintLines.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

// A small game file for the sales tests: cards 1..n in the given states, then sheet cards
// (`DispC` "001"...) numbered from 10001 in their own states.
struct SalesGame {
  // `folder` (the test's own when empty) receives the game as Loto.dat.
  explicit SalesGame(const QString& states, const QString& kind = "A", const QString& sheetStates = {},
                     const QString& folderPath = {})
      : path_((folderPath.isEmpty() ? folder.path() : folderPath) + "/Loto.dat") {
    QDir().mkpath(QFileInfo(path_).path());
    std::vector<platform::Record> records;
    platform::Record header(games::tcarte::layout());
    header.setText(games::tcarte::Num, u"0");
    header.setText(games::tcarte::LgnCarte, u"00000,00");
    header.setText(games::tcarte::Tel, kind);
    header.setText(games::tcarte::InfMB, u"1234567          ");
    records.push_back(header);
    for (int i = 1; i <= states.size(); ++i)
      records.push_back(card(i, states.mid(i - 1, 1)));
    // Padding with D cards until record 10000 exists puts the first sheet card at index 10001,
    // matching its number.
    if (!sheetStates.isEmpty()) {
      while (records.size() <= 10000)
        records.push_back(card(static_cast<int>(records.size()), "D"));
      for (int k = 0; k < sheetStates.size(); ++k) {
        platform::Record sheet = card(10001 + k, sheetStates.mid(k, 1));
        // Six cards to a sheet: k = 0..5 name sheet "001", and k = 6 starts "002".
        sheet.setText(games::tcarte::DispC, QStringLiteral("%1").arg(k / 6 + 1, 3, 10, QLatin1Char('0')));
        records.push_back(sheet);
      }
    }
    file().create(records);
  }

  static platform::Record card(int number, const QString& state) {
    platform::Record card(games::tcarte::layout());
    card.setText(games::tcarte::Num, QString::number(number));
    // A 3 by 9 grid whose value is 10 * column + row + 1 (e.g. 83 at row 2, column 8), with 0 at
    // the odd columns of row 1.
    card.setText(games::tcarte::LgnCarte,
                 cardLine(number, 3, 9, [](int r, int c) { return r == 1 && c % 2 ? 0 : 10 * c + r + 1; }));
    card.setText(games::tcarte::EtatCarte, state);
    card.setText(games::tcarte::Coupon, u"S");
    card.setText(games::tcarte::Edit, u"01/02/2026");
    // Cards in play carry a name, so tests can see it replaced or cleared.
    if (state == u"J") card.setText(games::tcarte::Nom, u"Ancien");
    return card;
  }

  QString path() const { return path_; }
  platform::RecordFile file() const { return {path(), games::tcarte::layout()}; }
  platform::Record record(int index) const { return *file().read(index); }
  QString text(int index, int field) const { return record(index).text(field); }
  QString state(int index) const { return text(index, games::tcarte::EtatCarte); }
  QByteArray bytes() const { return TempFolder::read(path()); }

  // Declared before path_, so folder.path() is ready when path_ is initialised.
  TempFolder folder;
  QString path_;
};

#pragma once

// A 75-ball draw screen over a small game of its own, with its audience screen beside.
#include "Cards75.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/ZZBis.h"
#include "games/GameFile.h"
#include "games/TCarte.h"
#include "platform/RecordFile.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>

namespace bingodraw {

using cards75::card;

inline const QString kCross = "W,W,B,W,W,W,W,B,W,W,B,B,B,B,B,W,W,B,W,W,W,W,B,W,W";

// A bingo game of two cards in play, drawn with pattern A only, its audience screen beside.
struct Bingo {
  explicit Bingo(bool animate = false) : animate(animate) {
    window.showPrintWindow = [this](TMainForm& form) {
      ++printed;
      for (const platform::PageOp& op : ops(form.document(), 0, platform::PageOp::TextInRect))
        headings.append(op.text);
    };
    window.setAudience(feed);
    window.show();
  }
  void type(const QString& text) {
    window.Edit2->setText(text);
    window.Button11Click();
  }
  QStringList items(const QListWidget* list) const {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
      texts.append(list->item(i)->text());
    return texts;
  }

  TempFolder folder;
  ShellServices services{"Eng", "ZWK", folder.path()};
  RecordingNotices notices;
  draw::DrawStart start = [this] {
    draw::DrawStart s;
    s.cardLines = {card(1, 1), card(2, 6)};
    s.gamePath = services.gamesFolder() + "Bingo.dat";
    s.bingo = true;
    s.patternA = "Cross";
    s.squaresA = kCross;
    return s;
  }();
  bool animate;
  // Before the screen opens: the settings it reads and its game file.
  bool prepared = [this] {
    clearSettings();
    EcrireValeurReg("UAnimCpt", animate ? "O" : "N");
    EcrireValeurReg("USonTirN", "N");
    QDir().mkpath(services.gamesFolder());
    std::vector<platform::Record> records(1, platform::Record(games::tcarte::layout()));
    records[0].setText(games::tcarte::LgnCarte, u"00000,00");
    for (const QString& line : start.cardLines) {
      records.emplace_back(games::tcarte::layout());
      records.back().setText(games::tcarte::LgnCarte, line);
    }
    platform::RecordFile(start.gamePath, games::tcarte::layout()).create(records);
    return true;
  }();
  draw::DrawFeed feed;
  TAAEZBis audience{services, feed};
  TfrmAAETirage window{services, start, nullptr, {.random = [](int) { return 0; }}};
  int printed = 0;
  QStringList headings; // of the lists printed
};

} // namespace bingodraw

#pragma once

// The windows the program opens from its main window, for the walks over every window.

#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Tirage.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/Tbl.h"
#include "shell/Services.h"
#include "shell/WindowOpeners.h"
#include "shell/windows/Principal.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Brings forward in turn each other enabled page of each visible tab set of `window`, calls
// `visit` with it, then puts the set back on the page it showed.
inline void forEachOtherTabPage(QWidget& window, const std::function<void(int page)>& visit) {
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    const int first = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page)
      if (page != first && tabs->isTabEnabled(page)) {
        tabs->setCurrentIndex(page);
        visit(page);
      }
    tabs->setCurrentIndex(first);
  }
}

// The states a walk leads `window` to in turn after its first look: the raffle and the posters
// windows show more once they are given a name.
inline std::vector<std::function<void()>> programWindowStates(QWidget& window) {
  if (auto* raffle = dynamic_cast<TFrmTbl*>(&window))
    return {[raffle] {
              raffle->Edit13->setText(QStringLiteral("Spring raffle"));
              raffle->Button2->click();
            },
            [raffle] { raffle->sButton6->click(); }};
  if (auto* posters = dynamic_cast<TFrmCraff*>(&window))
    return {[posters] {
              posters->ZEdtNomFich->setText(QStringLiteral("Loto 12/05"));
              posters->ZBtnCreaAff->click();
            },
            [posters] { posters->RadioButton2->click(); }};
  // The draw screens' number and board pages, and the automatic draw running on the first.
  if (auto* loto = dynamic_cast<TfrmTirage*>(&window))
    return {[loto] { loto->PmPermSansGrilleClick(); }, [loto] { loto->showBoardPage(true); },
            [loto] {
              loto->Button9Click();
              loto->Edit4->setText(QStringLiteral("30"));
              loto->IntervalleClick();
            }};
  if (auto* bingo = dynamic_cast<TfrmAAETirage*>(&window))
    return {[bingo] { bingo->PmPermSansGrilleClick(); }, [bingo] { bingo->showBoardPage(); },
            [bingo] {
              bingo->sSpeedButton2Click();
              bingo->Edit4->setText(QStringLiteral("30"));
              bingo->IntervalleClick();
            }};
  return {};
}

// Calls `visit(window, name)` on each draw screen, opened on a game with no card in play, the
// 75-ball one with its two patterns.
inline void forEachDrawScreen(ShellServices& services,
                              const std::function<void(QWidget&, const QString&)>& visit) {
  for (const bool bingo : {false, true}) {
    draw::DrawStart start;
    start.bingo = bingo;
    start.gamePath =
        services.gamesFolder() + (bingo ? QStringLiteral("Bingo.dat") : QStringLiteral("Loto.dat"));
    if (bingo) {
      start.patternA = QStringLiteral("Cross");
      start.patternB = QStringLiteral("Frame");
    }
    std::unique_ptr<draw::DrawScreen> screen;
    if (bingo)
      screen = std::make_unique<TfrmAAETirage>(services, start);
    else
      screen = std::make_unique<TfrmTirage>(services, start);
    visit(*screen, screen->objectName());
  }
}

// Calls `visit(main)` on a new main window, the owner of the windows `openers` opens meanwhile.
inline void withMainWindow(ShellServices& services, AppWindowOpeners& openers,
                           const std::function<void(TfrmMain&)>& visit) {
  SystemDesktopLinks desktop;
  TfrmMain main(services, openers, desktop, programInstallers(services));
  openers.setOwner(&main);
  visit(main);
  openers.setOwner(nullptr);
}

// Calls `visit(window, name)` on the main window, then, with the main window still open, on
// each window made at start (every other window the main window opens), each one new.
inline void forEachProgramWindow(ShellServices& services, AppWindowOpeners& openers,
                                 const std::function<void(QWidget&, const QString&)>& visit) {
  withMainWindow(services, openers, [&](TfrmMain& main) {
    visit(main, QStringLiteral("main"));
    for (const StartupInstance& instance : startupInstances()) {
      std::unique_ptr<QWidget> window = instance.create(services, openers);
      visit(*window, instance.instance);
    }
  });
}

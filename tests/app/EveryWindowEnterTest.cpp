// Enter acts on the control that has the focus in every window the program opens, on each page
// and in each state a walk leads the window to: a focused button's Enter clicks that button and
// no other, a list's or a field's clicks none, as no window of the program names a default. The
// questions, which do, have their own table.
#include "ProgramWindows.h"
#include "ProgramWindowsTest.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Tirage.h"
#include "support/EnterWalk.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// The "window: control > button" rows where Enter may click a button the focus is not on (a
// window's named default). None: no window of the program names one.
const QSet<QString> kEnterRowsAllowedInProgramWindows = {};

// What each Enter did in `window` on its first page, then on each page of each tab set, as
// "window: row" (EnterStep::row), the rows that break the rule marked "BREAKS ".
QStringList enterRowsOnEveryPage(QWidget& window, const QString& name) {
  QStringList rows;
  const auto walkThisPage = [&] {
    for (const EnterStep& step : enterWalk(window)) {
      const QString row = name + QStringLiteral(": ") + step.row();
      rows << (step.followsTheRule() || kEnterRowsAllowedInProgramWindows.contains(row) ? row
                                                                                        : "BREAKS " + row);
    }
  };
  walkThisPage();
  forEachOtherTabPage(window, [&](int) { walkThisPage(); });
  window.hide();
  return rows;
}

class EveryWindowEnterTest : public ProgramWindowsTest {};

// The draw screens of both games over an empty game, each on its operator page, its number
// page with its own controls, its board page and its number page while the automatic draw runs,
// and the automation dialog of each.
void forEachDrawWindow(ShellServices& services, const std::function<void(QWidget&, const QString&)>& visit) {
  for (const bool bingo : {false, true}) {
    draw::DrawStart start;
    start.bingo = bingo;
    start.gamePath = services.gamesFolder() + QStringLiteral("Game.dat");
    const QString name = bingo ? QStringLiteral("AAETirage") : QStringLiteral("Tirage");
    const auto numberPage = [](draw::DrawScreen& screen) {
      if (auto* loto = dynamic_cast<TfrmTirage*>(&screen)) return loto->PmPermSansGrilleClick();
      dynamic_cast<TfrmAAETirage&>(screen).PmPermSansGrilleClick();
    };
    const std::function<void(draw::DrawScreen&)> pages[] = {
        [](draw::DrawScreen&) {}, numberPage,
        [](draw::DrawScreen& screen) {
          if (auto* loto = dynamic_cast<TfrmTirage*>(&screen)) return loto->showBoardPage(false);
          dynamic_cast<TfrmAAETirage&>(screen).showBoardPage();
        },
        [numberPage](draw::DrawScreen& screen) {
          numberPage(screen);
          screen.Edit4->setText(QStringLiteral("100"));
          screen.IntervalleClick();
        }};
    for (std::size_t page = 0; page < std::size(pages); ++page) {
      std::unique_ptr<draw::DrawScreen> screen;
      if (bingo)
        screen = std::make_unique<TfrmAAETirage>(services, start);
      else
        screen = std::make_unique<TfrmTirage>(services, start);
      screen->show();
      pages[page](*screen);
      visit(*screen, QStringLiteral("%1 page %2").arg(name).arg(page));
      if (page == 0) {
        TfrmAutom automation(services, screen->controller(), screen.get());
        visit(automation, name + QStringLiteral(" frmAutom"));
      }
    }
  }
}

} // namespace

TEST_F(EveryWindowEnterTest, EnterActsOnTheFocusedControlInEveryWindowPageOrState) {
  QStringList rows;
  // The walk takes the buttons' handlers off, so each state is reached on windows made anew.
  for (std::size_t reached = 0, most = 0; reached <= most; ++reached)
    forEachProgramWindow(services, openers, [&](QWidget& window, const QString& name) {
      const std::vector<std::function<void()>> states = programWindowStates(window);
      most = std::max(most, states.size());
      if (reached > states.size()) return;
      for (std::size_t state = 0; state < reached; ++state)
        states[state]();
      rows << enterRowsOnEveryPage(window,
                                   reached ? QStringLiteral("%1 state %2").arg(name).arg(reached) : name);
    });
  forEachDrawWindow(
      services, [&](QWidget& window, const QString& name) { rows << enterRowsOnEveryPage(window, name); });
  const QStringList breaking = rows.filter(QRegularExpression(QStringLiteral("^BREAKS ")));
  EXPECT_TRUE(breaking.isEmpty()) << breaking.join(u'\n').toStdString();
  // What the rows hold, so a walk that reached too little fails too: buttons that took their own
  // Enter on the draw screens' pages and in the automation dialog, and the Enter that moves on.
  for (const char* row :
       {"Tirage page 0: Button1 > Button1",
        "Tirage page 3: QPushButton \"Cancel Randow Draw\" > QPushButton \"Cancel Randow Draw\"",
        "AAETirage page 3: QPushButton \"Stop automatic drawing\" > QPushButton \"Stop "
        "automatic drawing\"",
        "AAETirage page 1: QPushButton \"<< BACK\" > QPushButton \"<< BACK\"",
        "Tirage frmAutom: QPushButton \"EXIT\" > QPushButton \"EXIT\"",
        "AAETirage frmAutom: QLineEdit > -; focus > QLineEdit"})
    EXPECT_TRUE(rows.contains(QString::fromLatin1(row))) << row;
}

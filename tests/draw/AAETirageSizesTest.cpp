// The 75-ball screen's stored sizes, on a desk wide enough for the window to take them.
#include "BingoDraw.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include <utility>

#include <gtest/gtest.h>

// The window opens maximised; the stored size is the one it restores to, and the board
// column keeps at least its stored width, taking the room the maximised window adds.
TEST(AAETirageSizesTest, TheStoredWindowAndBoardSizesComeBackAtTheNextOpening) {
  bingodraw::Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  EcrireValeurReg("UFrmTirW", "1200");
  EcrireValeurReg("UFrmTirH", "900");
  EcrireValeurReg("UPnl3W", "600");
  const auto reopen = [&w] {
    w.hide();
    w.setWindowState(Qt::WindowNoState);
    w.show();
    QCoreApplication::processEvents();
  };
  reopen(); // the board takes its width once the window is laid out
  EXPECT_TRUE(w.isMaximized());
  EXPECT_GE(w.Panel3->width(), 600);
  w.showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.size(), QSize(1200, 900));

  // Without the board's width, or with a height that is not a whole number (which counts as
  // 0), the window restores to the whole monitor.
  for (const auto& [board, height] : {std::pair{"", "900"}, std::pair{"600", "abc"}}) {
    EcrireValeurReg("UPnl3W", board);
    EcrireValeurReg("UFrmTirH", height);
    reopen();
    EXPECT_TRUE(w.isMaximized()) << height;
    w.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), w.screen()->availableGeometry().size()) << height;
  }
}

// The last number and the count grow as numbers are drawn, the last number hides while one is
// announced: the controls beside them keep their places.
TEST(AAETirageSizesTest, TheControlsKeepTheirPlacesAsNumbersAreDrawn) {
  bingodraw::Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  QCoreApplication::processEvents();
  const auto places = [&w] {
    QList<QPoint> at;
    const QWidget* controls[] = {w.Button7, w.BtnMultiEcr, w.Edit2, w.Button11, w.Edit4};
    for (const QWidget* control : controls)
      at.append(control->mapTo(&w, QPoint()));
    return at;
  };
  const QList<QPoint> opened = places();
  for (const char* n : {"1", "16", "31", "46", "61", "2", "17", "32", "47", "62"}) {
    bingo.type(n);
    QCoreApplication::processEvents();
    EXPECT_EQ(places(), opened) << "after " << n;
  }
}

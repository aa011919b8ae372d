// The 75-ball screen's stored sizes, on a desk wide enough for the window to take them.
#include "BingoDraw.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>

#include <tuple>
#include <utility>

#include <gtest/gtest.h>

// The window opens maximised; the stored size is the one it restores to, and the board column
// keeps its stored width, maximised or not, opening after opening: the program's own laying out
// stores nothing.
TEST(AAETirageSizesTest, TheStoredWindowAndBoardSizesComeBackAtEveryOpening) {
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
  for (int opening = 1; opening <= 4; ++opening) {
    reopen();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.Panel3->width(), 600) << "opening " << opening;
    w.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(1200, 900)) << "opening " << opening;
    EXPECT_EQ(w.Panel3->width(), 600) << "opening " << opening << ", restored";
    for (const auto& [key, value] : {std::pair{"UFrmTirW", "1200"}, {"UFrmTirH", "900"}, {"UPnl3W", "600"}})
      EXPECT_EQ(LireValeurReg(key), value) << key << " at opening " << opening;
  }

  // Without the board's width, with a height that is not a whole number (which counts as 0) or
  // with a size larger than the monitor, the window restores to the whole of its work area, its
  // frame included.
  for (const auto& [board, width, height] :
       {std::tuple{"", "1200", "900"}, {"600", "1200", "abc"}, {"600", "3000", "2000"}}) {
    EcrireValeurReg("UPnl3W", board);
    EcrireValeurReg("UFrmTirW", width);
    EcrireValeurReg("UFrmTirH", height);
    reopen();
    EXPECT_TRUE(w.isMaximized()) << height;
    w.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.frameGeometry(), w.screen()->availableGeometry()) << height;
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

// The 75-ball screen's stored sizes, on a desk wide enough for the window to take them.
#include "BingoDraw.h"

#include <QCoreApplication>
#include <QScreen>
#include <QSplitter>

#include <gtest/gtest.h>

TEST(AAETirageSizesTest, TheStoredWindowAndBoardSizesComeBackAtTheNextOpening) {
  bingodraw::Bingo bingo;
  TfrmAAETirage& w = bingo.window;
  EcrireValeurReg("UFrmTirW", "1200");
  EcrireValeurReg("UFrmTirH", "900");
  EcrireValeurReg("UPnl3W", "600");
  w.Onshowfrm();
  QCoreApplication::processEvents(); // the board takes its width once the window is laid out
  EXPECT_EQ(w.size(), QSize(1200, 900));
  EXPECT_EQ(w.Panel3->width(), 600);

  // Without the board's width the window opens as large as the desk allows.
  EcrireValeurReg("UPnl3W", "");
  w.Onshowfrm();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.size(), w.screen()->availableGeometry().size());
}

// A 75-ball evening at a desk with a hall monitor, driven through the X server only.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "HallFiles.h"
#include "PrintedCodes.h"
#include "XSession.h"

#include <QThread>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString kBingoGame = QStringLiteral("Bingo Night.dat");
constexpr QPoint kMultiScreensFromLastCell{-39, 22}; // the button right under the board's end
constexpr QPoint kBingoAudienceDrawMenu{352, 8};     // "Draw a number" in the audience screen's menu bar

QList<QRect> waitForBingoBoard(const XSession& session, const QRect& area, const QList<int>& counts) {
  QList<QRect> found;
  XSession::waitUntil([&] {
    const QImage screen = session.screenshot();
    for (int count : counts)
      if (found = findCells(screen, area, count); !found.isEmpty()) return true;
    return false;
  });
  return found;
}

QSet<int> drawnBingoNumbers(const QImage& screen, const QList<QRect>& numberCells) {
  QSet<int> drawn;
  for (int i = 0; i < numberCells.size(); ++i)
    if (isDrawnColour(cellColour(screen, numberCells[i]))) drawn.insert(i + 1);
  return drawn;
}

// The audience board without its letter cells (the first of each row of 16), when it has them.
QList<QRect> numbersOnly(const QList<QRect>& cells) {
  if (cells.size() != 80) return cells;
  QList<QRect> numbers;
  for (int i = 0; i < cells.size(); ++i)
    if (i % 16 != 0) numbers.append(cells[i]);
  return numbers;
}

} // namespace

TEST(HallEvening, BingoWithReaderPrintedCodesAndHallMonitor) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  ASSERT_TRUE(createBingoGame(session, QStringLiteral("Bingo Night")));
  const QString home = session.dataHome();

  // A keypad reader with NumLock off while the list of games has the keyboard: its keys (Down,
  // End, ...) move no row, so the game chosen stays the one clicked, and the code is said.
  const QString chosen = session.setting(QStringLiteral("ClicLB"));
  ASSERT_TRUE(answerWithEnter(session, [&] { session.scanWithKeypad(QStringLiteral("2000000000008")); }))
      << "a keypad's code went unsaid";
  EXPECT_EQ(session.setting(QStringLiteral("ClicLB")), chosen) << "a keypad reader's keys chose another game";

  // Four cards in the default model of two per page, codes in the bottom-right corner.
  const QString pdf = session.scratch(QStringLiteral("bingo-cards.pdf"));
  ASSERT_TRUE(editAndPrintCards(session, 4, 3, pdf));
  const QString id = barcodeId(home, kBingoGame);
  ASSERT_EQ(id.size(), 7);
  const PrintedPages printed = readPdf(session, pdf);
  const std::string game = id.toStdString();
  ASSERT_EQ(dataDigits(printed.codes),
            std::vector<std::string>({game + "00001", game + "00002", game + "00003", game + "00004"}));
  ASSERT_FALSE(printed.pages.isEmpty());
  XSession::keepPicture(printed.pages.first(), QStringLiteral("bingo-two-per-page-print.png"));
  const CodeInk ink = inkAcrossCodes(printed);
  EXPECT_EQ(ink.codes, 4);
  EXPECT_TRUE(ink.crossed.isEmpty()) << "other ink across the bar codes: "
                                     << ink.crossed.join(", ").toStdString();

  // Six to a page with the codes at the bottom: clear of the next card's lines.
  const QString six = session.scratch(QStringLiteral("bingo-six-per-page.pdf"));
  ASSERT_TRUE(reprintSixPerPage(session, 1, 4, 3, six));
  const PrintedPages sixPerPage = readPdf(session, six);
  ASSERT_FALSE(sixPerPage.pages.isEmpty());
  XSession::keepPicture(sixPerPage.pages.first(), QStringLiteral("bingo-six-per-page-reprint.png"));
  EXPECT_EQ(dataDigits(sixPerPage.codes), dataDigits(printed.codes))
      << "a reprinted card has no readable code";
  const CodeInk sixInk = inkAcrossCodes(sixPerPage);
  EXPECT_EQ(sixInk.codes, 4);
  EXPECT_TRUE(sixInk.crossed.isEmpty())
      << "other ink across the bar codes: " << sixInk.crossed.join(", ").toStdString();

  const qulonglong preparation = openDrawPreparation(session, true);
  ASSERT_TRUE(preparation);
  for (const QString& code : printed.codes)
    session.scan(code);
  ASSERT_TRUE(XSession::waitUntil([&] {
    for (int card = 1; card <= 4; ++card)
      if (cardState(home, kBingoGame, card) != QLatin1String("J")) return false;
    return true;
  })) << "the scanned cards did not go into play";

  // With the game list open and the pointer on the other game, a card read still moves, and the
  // window stays on this game: an open list takes Enter before the key is pressed.
  const QRect area = session.geometry(preparation);
  const QPoint gameList{area.center().x(), area.top() + 22};
  session.click(gameList);
  session.point(gameList + QPoint(0, 22));
  session.keepScreenshot(QStringLiteral("bingo-preparation-game-list-open.png"));
  session.scan(printed.codes.first());
  EXPECT_TRUE(XSession::waitUntil([&] { return cardState(home, kBingoGame, 1) == QLatin1String("E"); }))
      << "a card read with the game list open did not move";
  session.click(area.topLeft() + QPoint(40, area.height() / 2)); // below the list: closes it, if still open
  // Read again past the second in which the same card read twice is one read.
  QThread::msleep(1100);
  session.scan(printed.codes.first());
  ASSERT_TRUE(XSession::waitUntil([&] { return cardState(home, kBingoGame, 1) == QLatin1String("J"); }))
      << "the game list took the reader's Enter: the window left this game";

  // The draw screen opens maximised on the desk monitor, whole, its numbers drawn whole.
  QList<qulonglong> before = session.windows();
  session.click(kBingoStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  const QList<QRect> board = waitForBingoBoard(session, XSession::kDesk, {75});
  ASSERT_EQ(board.size(), 75);
  EXPECT_TRUE(XSession::kDesk.contains(session.geometry(drawScreen)))
      << "the 75-ball draw screen reaches outside the desk monitor";
  const QImage opened = session.screenshot();
  for (const QRect& cell : board)
    EXPECT_GE(inkHeight(opened, cell), cell.height() / 4) << "elided number";

  // The audience screen on the hall monitor answers its menu while the draw screen is up.
  before = session.windows();
  session.click(board.last().bottomRight() + kMultiScreensFromLastCell);
  const qulonglong audience = session.waitForNewWindow(before);
  ASSERT_TRUE(audience);
  const QRect hall = session.geometry(audience);
  EXPECT_TRUE(XSession::kHall.contains(hall)) << "audience screen outside the hall monitor";
  const QList<QRect> audienceBoard = numbersOnly(waitForBingoBoard(session, hall, {80, 75}));
  ASSERT_EQ(audienceBoard.size(), 75);
  session.click(hall.topLeft() + kBingoAudienceDrawMenu);
  EXPECT_TRUE(XSession::waitUntil([&] {
    return drawnBingoNumbers(session.screenshot(), audienceBoard).size() == 1;
  })) << "\"Draw a number\" of the audience screen drew nothing";
  session.keepScreenshot(QStringLiteral("bingo-evening-two-monitors.png"));
  const QSet<int> shown = drawnBingoNumbers(session.screenshot(), audienceBoard);

  // Escape neither ends the draw nor asks to.
  before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("Escape"));
  const qulonglong question = session.newWindowWithin(before, 3000);
  EXPECT_FALSE(question) << "Escape asked to end the 75-ball draw";
  if (question) {
    session.activate(question);
    session.key(QStringLiteral("Escape"));
    session.waitUntilGone(question);
  }
  ASSERT_TRUE(session.exists(drawScreen)) << "Escape ended the 75-ball draw";

  // The window manager's close asks first; Yes writes the result list and shows it.
  before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("alt+F4"));
  const qulonglong exitQuestion = session.waitForNewWindow(before);
  ASSERT_TRUE(exitQuestion) << "closing the draw screen asked nothing";
  session.activate(exitQuestion);
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(closeShownResultList(session, before + QList<qulonglong>{exitQuestion}))
      << "the result list was not shown";
  EXPECT_TRUE(session.waitUntilGone(drawScreen));
  const QStringList lists = resultLists(home, kBingoGame);
  ASSERT_EQ(lists.size(), 1) << "no result list after the draw was closed";
  const RecordedDraw recorded = readResultList(home, lists.first());
  EXPECT_EQ(recorded.drawn, shown);
  EXPECT_EQ(recorded.inPlay, QStringList({"00001", "00002", "00003", "00004"}));
  EXPECT_TRUE(session.exists(preparation)) << "closing the draw closed the draw preparation";
}

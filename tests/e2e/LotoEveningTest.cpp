// A 90-ball evening at a desk with a hall monitor, driven through the X server only.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "HallFiles.h"
#include "PrintedCodes.h"
#include "XSession.h"

#include "platform/Ean13.h"

#include <QThread>

#include <utility>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

constexpr QPoint kInPlayFrom{373, 505}; // the draw preparation's first range field of the cards in play
constexpr QRect kInPlayCaption{240, 80, 345, 18}; // "INCLUDED CARDS", or how many of them are selected
constexpr QPoint kDrawNumber{112, 731}, kExit{514, 519};
constexpr QPoint kExitClose{553, 562};          // "Close - Exit session" of the menu under EXIT
constexpr QPoint kLotoAudienceDrawMenu{336, 8}; // "Draw a number" in the audience screen's menu bar
constexpr QPoint kLotoAudienceMonitorMenu{420, 8};
// "Screen Display options" of that menu bar and two of its items
constexpr QPoint kAudienceDisplayMenu{78, 8}, kNumberOnly{56, 73}, kNumberAndBoard{100, 29};

QSet<int> drawnLotoNumbers(const QImage& screen, const QList<QRect>& cells) {
  QSet<int> drawn;
  for (int i = 0; i < cells.size(); ++i)
    if (isDrawnColour(cellColour(screen, cells[i]))) drawn.insert(i + 1);
  return drawn;
}

QList<QRect> waitForLotoBoard(const XSession& session, qulonglong window, int cells) {
  QList<QRect> found;
  XSession::waitUntil([&] {
    found = findCells(session.screenshot(), session.geometry(window), cells);
    return !found.isEmpty();
  });
  return found;
}

bool waitForDrawnCount(const XSession& session, const QList<QRect>& cells, int count, int timeoutMs = 20000) {
  return XSession::waitUntil([&] { return drawnCells(session.screenshot(), cells) == count; }, timeoutMs);
}

// Clicks the draw button until the board lights one more number: the button takes no number while
// the previous one is still being announced, as an organiser sees and clicks again. A loaded machine
// may take seconds to show a number taken: an earlier second click would draw two.
bool drawAtDesk(const XSession& session, const QList<QRect>& board) {
  const int before = drawnCells(session.screenshot(), board);
  for (int attempt = 0; attempt < 3; ++attempt) {
    session.click(kDrawNumber);
    if (XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) > before; }, 15000))
      return true;
  }
  return false;
}

// The numbers the board shows once it stands still: a screenshot taken while the board repaints may
// catch a cell between its colours.
QSet<int> settledDrawnNumbers(const XSession& session, const QList<QRect>& board) {
  QSet<int> shown = drawnLotoNumbers(session.screenshot(), board);
  XSession::waitUntil([&] {
    QThread::msleep(1000);
    const QSet<int> again = drawnLotoNumbers(session.screenshot(), board);
    return std::exchange(shown, again) == again;
  });
  return shown;
}

} // namespace

TEST(HallEvening, LotoWithReaderPrintedCodesAndHallMonitor) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  const QString id = barcodeId(home, kLotoGame);
  ASSERT_EQ(id.size(), 7);

  // Cards printed with their codes, read back by a scanner: the first four available cards.
  const QString pdf = session.scratch(QStringLiteral("loto-cards.pdf"));
  ASSERT_TRUE(editAndPrintCards(session, 4, 1, pdf));
  const PrintedPages printed = readPdf(session, pdf);
  ASSERT_FALSE(printed.pages.isEmpty());
  XSession::keepPicture(printed.pages.first(), QStringLiteral("loto-three-per-page-print.png"));
  const CodeInk ink = inkAcrossCodes(printed);
  EXPECT_EQ(ink.codes, 4);
  EXPECT_TRUE(ink.crossed.isEmpty()) << "other ink across the bar codes: "
                                     << ink.crossed.join(", ").toStdString();
  const std::string game = id.toStdString();
  ASSERT_EQ(dataDigits(printed.codes),
            std::vector<std::string>({game + "00501", game + "00502", game + "00503", game + "00504"}));
  for (int card = 501; card <= 504; ++card)
    EXPECT_EQ(cardState(home, kLotoGame, card), QStringLiteral("E")) << card;

  // Six to a page with the codes at the top: each card keeps a readable code clear of the card above.
  const QString six = session.scratch(QStringLiteral("loto-six-per-page.pdf"));
  ASSERT_TRUE(reprintSixPerPage(session, 1, 6, 1, six));
  const PrintedPages sixPerPage = readPdf(session, six);
  ASSERT_FALSE(sixPerPage.pages.isEmpty());
  XSession::keepPicture(sixPerPage.pages.first(), QStringLiteral("loto-six-per-page-reprint.png"));
  EXPECT_EQ(dataDigits(sixPerPage.codes),
            std::vector<std::string>({game + "00001", game + "00002", game + "00003", game + "00004",
                                      game + "00005", game + "00006"}))
      << "a reprinted card has no readable code";
  const CodeInk sixInk = inkAcrossCodes(sixPerPage);
  EXPECT_EQ(sixInk.codes, 6);
  EXPECT_TRUE(sixInk.crossed.isEmpty())
      << "other ink across the bar codes: " << sixInk.crossed.join(", ").toStdString();

  // The reader puts the printed cards into play; the permanent mode writes each move.
  qulonglong preparation = openDrawPreparation(session, true);
  ASSERT_TRUE(preparation);
  for (const QString& code : printed.codes)
    session.scan(code);
  EXPECT_TRUE(XSession::waitUntil([&] {
    for (int card = 501; card <= 504; ++card)
      if (cardState(home, kLotoGame, card) != QLatin1String("J")) return false;
    return true;
  })) << "the scanned cards did not go into play";

  // Alt+F4 closes no window while the reader is on: the next scan still reaches the window.
  session.activate(preparation);
  session.key(QStringLiteral("alt+F4"));
  session.scan(printed.codes.first());
  EXPECT_TRUE(XSession::waitUntil([&] { return cardState(home, kLotoGame, 501) == QLatin1String("E"); }))
      << "Alt+F4 closed the draw preparation";
  if (!session.exists(preparation)) preparation = openDrawPreparation(session, true);
  // Card 501 back into play, whichever way it went: read again past the second in which a
  // second read of the same card is a double read.
  QThread::msleep(1100);
  if (cardState(home, kLotoGame, 501) != QLatin1String("J")) session.scan(printed.codes.first());
  ASSERT_TRUE(XSession::waitUntil([&] { return cardState(home, kLotoGame, 501) == QLatin1String("J"); }));

  // A card of this game in neither list: its message comes once the reader's Enter is handled,
  // and stays until it is answered. The focus is back in the range field by then, where a digit
  // typed next selects a card.
  session.activate(preparation);
  session.click(kInPlayFrom);
  const QImage caption = session.screenshot().copy(kInPlayCaption);
  QList<qulonglong> before = session.windows();
  const QString missing = id + QStringLiteral("99999");
  session.scan(missing + QString::number(platform::ean13::checkDigit(missing)));
  const qulonglong message = session.waitForNewWindow(before);
  ASSERT_TRUE(message) << "a card in neither list went unsaid";
  EXPECT_FALSE(session.goneWithin(message, 1500)) << "the reader's Enter closed the message";
  session.activate(message);
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(message));
  // As a person would, once the window manager has given the window back its focus.
  session.activate(preparation);
  session.type(QStringLiteral("7"));
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(kInPlayCaption) != caption; }, 5000))
      << "the digit typed after the message reached no field";
  session.key(QStringLiteral("BackSpace"));

  // The draw screen opens maximised on the desk monitor, its board's numbers drawn whole.
  before = session.windows();
  session.click(kLotoStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  EXPECT_TRUE(XSession::kDesk.contains(session.geometry(drawScreen)))
      << "draw screen outside the desk monitor";
  const QList<QRect> board = waitForLotoBoard(session, drawScreen, 90);
  ASSERT_EQ(board.size(), 90);
  const QImage opened = session.screenshot();
  int elided = 0;
  for (const QRect& cell : board)
    elided += inkHeight(opened, cell) < cell.height() / 4 ? 1 : 0;
  EXPECT_EQ(elided, 0) << "cells of the 90-ball board do not show their whole number";

  // The audience screen on the hall monitor answers its own menu and board.
  before = session.windows();
  session.click(kLotoMultiScreen);
  const qulonglong audience = session.waitForNewWindow(before);
  ASSERT_TRUE(audience);
  const QRect hall = session.geometry(audience);
  EXPECT_TRUE(XSession::kHall.contains(hall)) << "audience screen outside the hall monitor";
  const QList<QRect> audienceBoard = waitForLotoBoard(session, audience, 90);
  ASSERT_EQ(audienceBoard.size(), 90);
  // Its display menu puts the number alone on the screen, then the board back beside it.
  ASSERT_TRUE(chooseFromMenu(session, hall.topLeft() + kAudienceDisplayMenu, hall.topLeft() + kNumberOnly));
  EXPECT_TRUE(XSession::waitUntil([&] { return findCells(session.screenshot(), hall, 90).isEmpty(); }))
      << "the audience screen's display menu did not show the number alone";
  ASSERT_TRUE(
      chooseFromMenu(session, hall.topLeft() + kAudienceDisplayMenu, hall.topLeft() + kNumberAndBoard));
  ASSERT_EQ(waitForLotoBoard(session, audience, 90), audienceBoard);
  // Its Monitor menu names each monitor with its size in its pixels, kept for a person to read;
  // Escape closes it.
  const QRect underMonitorTitle(hall.topLeft() + kLotoAudienceMonitorMenu + QPoint(-10, 20), QSize(100, 20));
  const auto underMonitorMenu = [&] { return session.screenshot().copy(underMonitorTitle); };
  const QImage monitorMenuClosed = underMonitorMenu();
  session.click(hall.topLeft() + kLotoAudienceMonitorMenu);
  EXPECT_TRUE(XSession::waitUntil([&] { return underMonitorMenu() != monitorMenuClosed; }))
      << "the Monitor menu did not open";
  session.keepScreenshot(QStringLiteral("loto-evening-monitor-menu.png"));
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(XSession::waitUntil([&] { return underMonitorMenu() == monitorMenuClosed; }))
      << "Escape left the Monitor menu open";
  session.click(hall.topLeft() + kLotoAudienceDrawMenu);
  EXPECT_TRUE(waitForDrawnCount(session, audienceBoard, 1))
      << "\"Draw a number\" of the audience screen drew nothing";
  // A click on a number the hall's board shows not drawn draws it, on both boards: 27, unless the
  // draw above took it (a click on a drawn number only says so, in a message to answer first).
  const int picked = drawnLotoNumbers(session.screenshot(), audienceBoard).contains(27) ? 28 : 27;
  session.click(audienceBoard[picked - 1].center());
  const auto bothBoardsShowIt = [&] {
    const QImage screen = session.screenshot();
    const QSet<int> drawn = drawnLotoNumbers(screen, audienceBoard);
    return drawn.size() == 2 && drawn.contains(picked) && drawnLotoNumbers(screen, board) == drawn;
  };
  EXPECT_TRUE(XSession::waitUntil(bothBoardsShowIt))
      << "a click on " << picked << " on the audience board drew nothing";
  session.keepScreenshot(QStringLiteral("loto-evening-two-monitors.png"));

  // A number drawn at the desk; then Escape, which never ends a draw: the next number still comes.
  ASSERT_TRUE(drawAtDesk(session, board));
  session.activate(drawScreen);
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(drawAtDesk(session, board)) << "Escape ended the draw";
  const QSet<int> shown = settledDrawnNumbers(session, board);

  // Closing from EXIT asks first; Yes writes the result list and shows it.
  if (session.exists(drawScreen)) {
    before = session.windows();
    session.click(kExit);
    EXPECT_TRUE(clickAndConfirm(session, kExitClose)) << "closing the draw asked nothing";
    EXPECT_TRUE(closeShownResultList(session, before)) << "the result list was not shown";
    EXPECT_TRUE(session.waitUntilGone(drawScreen));
  }
  const QStringList lists = resultLists(home, kLotoGame);
  ASSERT_EQ(lists.size(), 1) << "no result list after the draw was closed";
  EXPECT_EQ(readResultList(home, lists.first()).drawn, shown);
  EXPECT_TRUE(shown.contains(picked));
  EXPECT_TRUE(session.exists(preparation)) << "closing the draw closed the draw preparation";
}

// Keys typed on the draw screens land only where the organiser aims, through the X server.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "HallFiles.h"
#include "ScreenChange.h"
#include "XSession.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <optional>

using namespace e2e;

namespace {

// "Standing" and its "Permanent - without Grid", then on the number page the typed number's field,
// the seconds' field beside "Randow Draw each" and "Randow Draw [Autom]".
constexpr QPoint kStanding{536, 689}, kWithoutGrid{640, 721}, kTypedNumber{310, 728}, kSeconds{690, 728},
    kRandomDraw{424, 728};
// The audience screen's display menu, its "Number and grid associated" (as the screen shows it
// first), its menu bar's "Draw a number" and a dark part that the menu covers once open, from the
// screen's top-left corner.
constexpr QPoint kHallMenu{78, 8}, kNumberAndBoardItem{100, 29}, kHallDrawNumber{336, 8},
    kHallMonitorMenu{420, 8}, kHallHelp{470, 8};
constexpr QRect kUnderHallMenu{10, 26, 200, 40};
// The draw preparation's range of the cards out of play, its button that brings them in, START.
constexpr QPoint kOutFrom{920, 503}, kOutTo{1062, 503}, kBringIn{685, 334};
// The 75-ball screen: its typed number and seconds (where they stand once B09 is the last number
// called), the first drawn number listed, "Cancel a draw" under that list and the first row of
// "All cards"; the card shown above the lists.
constexpr QPoint kBingoTyped{1313, 442}, kBingoSeconds{1146, 506}, kFirstDrawn{70, 64}, kCancelDraw{91, 565},
    kFirstCard{34, 614};
constexpr QRect kCardShown{180, 355, 850, 215};
// The main window's games list: its second row.
constexpr QPoint kSecondGameOfList{desk::kFirstGameOfList.x(), desk::kFirstGameOfList.y() + 14};

// The number page's "Randow Draw each" label.
constexpr QRect kRandomDrawEachLabel{533, 723, 110, 14};

// The sample loto game's draw screen on its number page and the audience screen on the hall, with
// the cells of the hall's board; the draw screen 0 when a step failed.
struct LotoDrawWithHall {
  qulonglong drawScreen = 0, audience = 0;
  QList<QRect> board;
};
LotoDrawWithHall openLotoDrawWithHall(const XSession& session) {
  LotoDrawWithHall draw;
  if (!waitForMainWindow(session) || !openDrawPreparation(session, false)) return {};
  QList<qulonglong> before = session.windows();
  session.click(kLotoStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  if (!drawScreen) return {};
  before = session.windows();
  session.click(kLotoMultiScreen);
  draw.audience = session.waitForNewWindow(before);
  if (!draw.audience || !XSession::waitUntil([&] {
        draw.board = findCells(session.screenshot(), session.geometry(draw.audience), 90);
        return !draw.board.isEmpty();
      }))
    return {};
  if (!chooseFromMenu(session, kStanding, kWithoutGrid)) return {};
  draw.drawScreen = drawScreen;
  return draw;
}

// Whether a window comes that was not in `before` within a moment, as a question would.
bool anyNewWindow(const XSession& session, const QList<qulonglong>& before) {
  return session.newWindowWithin(before, 3000) != 0;
}

// Closes the draw screen as the organiser does (alt+F4, Enter on its question, then the result
// list it shows closed): the numbers the game's one result list recorded, none when a step fails.
std::optional<QSet<int>> closeAndReadDrawn(XSession& session, qulonglong drawScreen, const QString& game) {
  const QList<qulonglong> before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("alt+F4"));
  const qulonglong question = session.waitForNewWindow(before);
  if (!question) {
    ADD_FAILURE() << "closing the draw screen asked nothing";
    return std::nullopt;
  }
  session.activate(question);
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(closeShownResultList(session, before + QList<qulonglong>{question}));
  if (!session.waitUntilGone(drawScreen)) {
    ADD_FAILURE() << "the draw screen stayed open";
    return std::nullopt;
  }
  const QStringList lists = resultLists(session.dataHome(), game);
  if (lists.size() != 1) {
    ADD_FAILURE() << lists.size() << " result lists, not one";
    return std::nullopt;
  }
  return readResultList(session.dataHome(), lists.first()).drawn;
}

} // namespace

// On the 90-ball number page a number typed and Enter draws that number alone, a card's code read
// there draws none, however a menu of the hall's screen closed before, and seconds typed and Enter
// start the automatic draw, which goes on drawing until Enter stops it. The hall's board shows the
// numbers.
TEST(DrawKeys, LotoNumberPageTypedNumberAndSecondsTakeEnter) {
  XSession session;
  ASSERT_TRUE(session.started());
  const QString home = session.dataHome();
  const LotoDrawWithHall draw = openLotoDrawWithHall(session);
  ASSERT_TRUE(draw.drawScreen) << "the draw did not open with the audience screen on the hall";
  const qulonglong drawScreen = draw.drawScreen, audience = draw.audience;
  const QList<QRect>& board = draw.board;

  session.click(kTypedNumber);
  session.type(QStringLiteral("27"));
  session.key(QStringLiteral("Return"));
  // Every step after counts the numbers drawn from this one: it stops here rather than wait
  // out each of theirs.
  ASSERT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == 1; }))
      << "the typed number was not drawn";
  // A card's code read there, where halls drawing from a ball machine keep the focus all evening,
  // draws nothing: a notice says so.
  session.click(kTypedNumber);
  ASSERT_TRUE(readCodeIsNoticed(session, cardCode(home, kLotoGame, 401)))
      << "a code read into the typed number went unsaid";
  EXPECT_FALSE(XSession::happensWithin([&] { return drawnCells(session.screenshot(), board) > 1; }, 3000))
      << "a code read into the typed number drew a number";

  // The field keeps the keyboard once the number is announced, and an item of the hall's menu (the
  // display as it is), which leaves the window manager's focus on the audience screen, does not
  // take it: the next number is typed straight away.
  const QRect underMenu = kUnderHallMenu.translated(session.geometry(audience).topLeft());
  const QImage menuClosed = session.screenshot().copy(underMenu);
  session.click(session.geometry(audience).topLeft() + kHallMenu);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(underMenu) != menuClosed; }))
      << "the audience screen's menu did not open";
  session.click(session.geometry(audience).topLeft() + kNumberAndBoardItem);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(underMenu) == menuClosed; }))
      << "the audience screen's menu stayed open";
  session.type(QStringLiteral("45"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == 2; }))
      << "the number typed after the hall's menu was not drawn";
  // The draw controls are off while a number is announced, "Randow Draw each" greyed; keys typed
  // then go to the field the keyboard comes back to. As a person would, wait for them to light.
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel); }))
      << "the draw controls stayed off";

  // A menu closed by Escape leaves the keyboard with the draw screen too, the pointer resting on
  // the menu bar's "Draw a number": the digits and their Enter draw 62 (the result list says
  // which), no menu drops open on the hall and no random number comes.
  session.click(session.geometry(audience).topLeft() + kHallMenu);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(underMenu) != menuClosed; }))
      << "the audience screen's menu did not open";
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(underMenu) == menuClosed; }))
      << "Escape left the audience screen's menu open";
  session.point(session.geometry(audience).topLeft() + kHallDrawNumber);
  session.type(QStringLiteral("62"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == 3; }))
      << "the number typed after Escape in the hall's menu was not drawn";
  EXPECT_EQ(session.screenshot().copy(underMenu), menuClosed) << "Enter opened a menu on the hall";
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel); }))
      << "the draw controls stayed off";

  // The projector goes: the draw screen's controls stay in sight, its title says why the hall is
  // dark, and a number typed is drawn. It comes back: the audience screen fills it again, with that
  // number, and the keyboard stays on the draw screen.
  const qulonglong drawScreenFrame = session.windowAt(kTypedNumber);
  session.unplugHall();
  EXPECT_TRUE(session.waitUntilGone(audience)) << "the audience screen stays on the desk";
  EXPECT_TRUE(XSession::waitUntil([&] {
    return session.name(drawScreen).contains(QStringLiteral("Hall monitor"));
  })) << "the draw screen does not say the hall's monitor is gone: "
      << session.name(drawScreen).toStdString();
  for (const QPoint control : {kTypedNumber, kSeconds})
    EXPECT_EQ(session.windowAt(control), drawScreenFrame) << "a control is covered at " << control.x();
  session.click(kTypedNumber);
  session.type(QStringLiteral("63"));
  session.key(QStringLiteral("Return"));
  session.plugHall();
  EXPECT_TRUE(XSession::waitUntil([&] {
    return session.exists(audience) && session.geometry(audience) == XSession::kHall;
  })) << "the audience screen did not fill the hall again";
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == 4; }))
      << "the number typed while the hall was dark was not drawn";
  session.keepScreenshot(QStringLiteral("keys-loto-hall-back.png"));
  // The window manager gives the keyboard to the window it maps; the program takes it back for the
  // draw screen once the audience screen stands still (a key typed meanwhile is passed on).
  EXPECT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == drawScreen; }, 5000))
      << "the keyboard stayed off the draw screen";
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel); }))
      << "the draw controls stayed off";

  // "Randow Draw [Autom]" clicked draws a number and keeps the keyboard; Return held on it three
  // seconds, longer than a number is announced, draws one more, however often the server repeats it.
  const auto drawControlsLit = [&] {
    return XSession::waitUntil([&] { return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel); });
  };
  session.click(kRandomDraw);
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == 5; }))
      << "\"Randow Draw [Autom]\" drew no number";
  EXPECT_TRUE(drawControlsLit()) << "the draw controls stayed off";
  session.holdKey(QStringLiteral("Return"), 3000);
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == 6; }))
      << "Return held on \"Randow Draw [Autom]\" drew no number";
  EXPECT_TRUE(drawControlsLit()) << "the draw controls stayed off";
  EXPECT_EQ(drawnCells(session.screenshot(), board), 6) << "Return held on \"Randow Draw [Autom]\" drew more";

  const int drawnByHand = drawnCells(session.screenshot(), board);
  session.click(kSeconds);
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("3"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) > drawnByHand; }))
      << "the automatic draw did not start";
  EXPECT_TRUE(
      XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) > drawnByHand + 1; }, 40000))
      << "the automatic draw did not go on";
  session.keepScreenshot(QStringLiteral("keys-loto-automatic.png"));
  // Started from the keyboard, it stops from the keyboard: the keyboard went to "Cancel Randow
  // Draw". Once the draw controls are back no number comes within two intervals.
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel); }))
      << "Enter did not stop the automatic draw";
  const int stoppedAt = drawnCells(session.screenshot(), board);
  EXPECT_FALSE(
      XSession::happensWithin([&] { return drawnCells(session.screenshot(), board) > stoppedAt; }, 6500))
      << "the automatic draw went on after Enter";

  // Monitor > desk: wherever the window manager puts the four-fifths window, it stands below the
  // draw screen, whose controls stay in sight, and the keyboard stays on the draw screen.
  const QRect underMonitor = underMenu.translated(kHallMonitorMenu.x() - kHallMenu.x(), 0);
  const QImage monitorClosed = session.screenshot().copy(underMonitor);
  session.click(session.geometry(audience).topLeft() + kHallMonitorMenu);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(underMonitor) != monitorClosed; }))
      << "the Monitor menu did not open";
  // Its window may be made afresh for the desk.
  const QList<qulonglong> onHall = session.windows();
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  qulonglong onDesk = 0;
  EXPECT_TRUE(XSession::waitUntil([&] {
    for (const qulonglong window : session.windows())
      if ((window == audience || !onHall.contains(window)) &&
          XSession::kDesk.contains(session.geometry(window)))
        onDesk = window;
    return onDesk != 0;
  })) << "the audience screen did not come to the desk";
  // Longer than the program watches a window it placed.
  QThread::msleep(6000);
  session.keepScreenshot(QStringLiteral("keys-loto-on-desk.png"));
  for (const QPoint at : {kTypedNumber, kSeconds, session.geometry(onDesk).center()})
    EXPECT_EQ(session.windowAt(at), drawScreenFrame)
        << "the audience screen covers " << at.x() << "," << at.y();
  EXPECT_EQ(session.activeWindow(), drawScreen) << "the keyboard left the draw screen";

  const std::optional<QSet<int>> recorded = closeAndReadDrawn(session, drawScreen, kLotoGame);
  ASSERT_TRUE(recorded);
  EXPECT_TRUE(recorded->contains(27) && recorded->contains(45) && recorded->contains(62) &&
              recorded->contains(63));
}

// The draw screen asked to close while the audience screen has the keyboard (a click on the hall,
// then the panel's "Close" on the draw screen): its question opens on the desk, the draw screen's,
// and its "No" leaves the keyboard on the draw screen.
TEST(DrawKeys, CloseQuestionAskedWithTheHallActiveIsTheDrawScreens) {
  XSession session;
  ASSERT_TRUE(session.started());
  const LotoDrawWithHall draw = openLotoDrawWithHall(session);
  ASSERT_TRUE(draw.drawScreen) << "the draw did not open with the audience screen on the hall";
  // The program hands the keyboard back to the draw screen while it watches the audience screen it
  // placed: activated again until it keeps it.
  ASSERT_TRUE(XSession::waitUntil([&] {
    session.activate(draw.audience);
    return !XSession::happensWithin([&] { return session.activeWindow() != draw.audience; }, 2500);
  })) << "the audience screen did not keep the keyboard";
  const QList<qulonglong> before = session.windows();
  session.closeFromPanel(draw.drawScreen);
  const qulonglong question = session.waitForNewWindow(before);
  ASSERT_TRUE(question) << "closing the draw screen asked nothing";
  session.keepScreenshot(QStringLiteral("keys-close-question-hall-active.png"));
  EXPECT_EQ(session.owner(question), draw.drawScreen) << "the question is not the draw screen's";
  EXPECT_TRUE(XSession::kDesk.contains(session.geometry(question))) << "the question opened off the desk";
  EXPECT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == question; }))
      << "the question has no keyboard";
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitUntilGone(question));
  EXPECT_TRUE(session.exists(draw.drawScreen)) << "the question's No closed the draw";
  EXPECT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == draw.drawScreen; }))
      << "the keyboard did not come back to the draw screen";
}

// The projector goes while the hall shows its display menu, then its Help box: the menu or box goes
// with it, and the number typed next, without a click, is drawn at once. The projector back, the
// next number typed is drawn, and no other: nothing typed while the hall was dark waited in a field.
TEST(DrawKeys, HallMenuAndBoxGoWithTheProjector) {
  XSession session;
  ASSERT_TRUE(session.started());
  const LotoDrawWithHall draw = openLotoDrawWithHall(session);
  ASSERT_TRUE(draw.drawScreen) << "the draw did not open with the audience screen on the hall";
  const qulonglong drawFrame = session.windowAt(kTypedNumber);
  session.click(kTypedNumber);
  const struct {
    const char* shown;
    QPoint opener;
    int whileGone, onceBack;
  } cases[] = {{"display menu", kHallMenu, 54, 55}, {"Help box", kHallHelp, 56, 57}};
  int drawn = 0;
  for (const auto& shown : cases) {
    SCOPED_TRACE(shown.shown);
    ASSERT_TRUE(XSession::waitUntil([&] {
      return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel);
    })) << "the draw controls stayed off";
    const QList<qulonglong> before = session.windows(), popupsBefore = session.popups();
    session.click(XSession::kHall.topLeft() + shown.opener);
    qulonglong box = 0;
    ASSERT_TRUE(XSession::waitUntil([&] {
      return session.popups() != popupsBefore || (box = session.newWindowWithin(before, 100)) != 0;
    })) << "nothing opened on the hall";
    session.keepScreenshot(QStringLiteral("keys-hall-shows-%1.png").arg(drawn));

    session.unplugHall();
    EXPECT_TRUE(session.waitUntilGone(draw.audience)) << "the audience screen stays on the desk";
    EXPECT_TRUE(XSession::waitUntil([&] { return session.popups() == popupsBefore; })) << "the menu stays";
    if (box) {
      EXPECT_TRUE(session.waitUntilGone(box)) << "the box stays";
    }
    for (const QPoint control : {kTypedNumber, kSeconds})
      EXPECT_EQ(session.windowAt(control), drawFrame) << "a control is covered at " << control.x();
    session.type(QString::number(shown.whileGone));
    session.key(QStringLiteral("Return"));
    // A number drawn greys the draw controls while it is announced.
    EXPECT_TRUE(XSession::waitUntil([&] {
      return !e2e::labelLit(session.screenshot(), kRandomDrawEachLabel);
    })) << "the number typed as the hall went was not drawn";
    session.keepScreenshot(QStringLiteral("keys-hall-gone-%1.png").arg(drawn));
    ASSERT_TRUE(XSession::waitUntil([&] {
      return e2e::labelLit(session.screenshot(), kRandomDrawEachLabel);
    })) << "the draw controls stayed off";

    session.plugHall();
    // Its native window may be made afresh.
    EXPECT_TRUE(XSession::waitUntil([&] {
      const QList<qulonglong> windows = session.windows();
      return std::any_of(windows.begin(), windows.end(),
                         [&](qulonglong window) { return session.geometry(window) == XSession::kHall; });
    })) << "the audience screen did not fill the hall again";
    EXPECT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == draw.drawScreen; }, 5000))
        << "the keyboard stayed off the draw screen";
    session.type(QString::number(shown.onceBack));
    session.key(QStringLiteral("Return"));
    drawn += 2;
    EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), draw.board) == drawn; }))
        << "the hall's board shows " << drawnCells(session.screenshot(), draw.board) << " numbers, not "
        << drawn;
    const QImage hall = session.screenshot();
    for (const int number : {shown.whileGone, shown.onceBack})
      EXPECT_TRUE(isDrawnColour(cellColour(hall, draw.board.value(number - 1))))
          << number << " was not drawn";
  }
}

// On the 75-ball screen: a card's code read into the typed number draws nothing; Enter after a
// number picked in "Selected Numbers" asks nothing and takes nothing out, nor does a code read
// into the question of taking it out answer it, and Tab to "No" and Return keep the number; the card shown
// follows "All cards" as the organiser presses Down or types a card's number, and Enter there asks nothing;
// seconds typed and Enter start the automatic draw.
TEST(DrawKeys, BingoDrawnListCardsListAndSecondsTakeEnter) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  ASSERT_TRUE(createBingoGame(session, QStringLiteral("Keys")));
  // One click on another game chooses it: the sample game, then this one, whose cards and draw
  // follow.
  session.click(kSecondGameOfList);
  session.click(desk::kFirstGameOfList);
  ASSERT_TRUE(editAndPrintCards(session, 4, 1, session.scratch(QStringLiteral("keys.pdf"))));
  ASSERT_TRUE(openDrawPreparation(session, false));
  session.click(kOutFrom);
  session.type(QStringLiteral("1"));
  session.click(kOutTo);
  session.type(QStringLiteral("4"));
  ASSERT_TRUE(clickAndConfirm(session, kBringIn));
  QList<qulonglong> before = session.windows();
  session.click(kBingoStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  QList<QRect> board;
  ASSERT_TRUE(XSession::waitUntil([&] {
    board = findCells(session.screenshot(), XSession::kDesk, 75);
    return !board.isEmpty();
  }));
  int drawn = 0;
  for (const char* number : {"5", "9"}) {
    session.click(kBingoTyped);
    session.type(QString::fromLatin1(number));
    session.key(QStringLiteral("Return"));
    ++drawn;
    ASSERT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) == drawn; }))
        << "the typed number " << number << " was not drawn";
  }
  const QString code = cardCode(home, QStringLiteral("Keys.dat"), 1);
  ASSERT_TRUE(readCodeIsNoticed(session, code)) << "a code read into the typed number went unsaid";
  EXPECT_FALSE(XSession::happensWithin([&] { return drawnCells(session.screenshot(), board) > 2; }, 3000))
      << "a code read into the typed number drew a number";

  before = session.windows();
  session.click(kFirstDrawn);
  session.key(QStringLiteral("Return"));
  EXPECT_FALSE(anyNewWindow(session, before)) << "Enter in the drawn list asked something";
  session.key(QStringLiteral("Return"));
  EXPECT_EQ(drawnCells(session.screenshot(), board), 2) << "Enter in the drawn list took a number out";
  // With the question of taking the number picked out open, a code answers nothing.
  before = session.windows();
  session.click(kCancelDraw);
  const qulonglong removal = session.waitForNewWindow(before);
  ASSERT_TRUE(removal) << "\"Cancel a draw\" asked nothing";
  session.activate(removal);
  EXPECT_TRUE(readCodeIsNoticed(session, code)) << "a code read into the question went unsaid";
  ASSERT_TRUE(session.exists(removal)) << "a code answered the question";
  // Tab to "No" and Return answer No: the number stays.
  session.activate(removal);
  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(removal)) << "Tab and Return did not answer the question";
  EXPECT_EQ(drawnCells(session.screenshot(), board), 2) << "Tab to No and Return took a number out";
  // Return held a second on "Cancel a draw", which the keyboard is on, asks once, and the question
  // takes nothing from the held key: the number stays until the question is answered.
  before = session.windows();
  session.holdKey(QStringLiteral("Return"), 1000);
  EXPECT_EQ(drawnCells(session.screenshot(), board), 2)
      << "Return held on \"Cancel a draw\" took a number out";
  const qulonglong heldQuestion = session.newWindowWithin(before, 5000);
  ASSERT_TRUE(heldQuestion) << "Return held on \"Cancel a draw\" left no question open";
  session.activate(heldQuestion);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(heldQuestion)) << "Escape did not answer the question";

  const auto card = [&] { return session.screenshot().copy(kCardShown); };
  const QImage empty = card();
  session.click(kFirstCard);
  ASSERT_TRUE(XSession::waitUntil([&] { return card() != empty; })) << "a click on a card showed nothing";
  const QImage first = card();
  session.key(QStringLiteral("Down"));
  EXPECT_TRUE(XSession::waitUntil([&] { return card() != first; })) << "Down left the card shown";
  // Home rather than typing "00001": a list's type-ahead takes the keys as one search only within
  // Qt's key interval, which a slow (sanitizer) build overruns. The offscreen list test types.
  session.key(QStringLiteral("Home"));
  EXPECT_TRUE(XSession::waitUntil([&] { return card() == first; })) << "Home did not show the first card";
  session.keepScreenshot(QStringLiteral("keys-bingo-card.png"));
  before = session.windows();
  session.key(QStringLiteral("Return"));
  EXPECT_FALSE(anyNewWindow(session, before)) << "Enter in \"All cards\" asked something";

  session.click(kBingoSeconds);
  session.type(QStringLiteral("3"));
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) >= 4; }, 40000))
      << "the automatic draw did not go on";

  const std::optional<QSet<int>> recorded =
      closeAndReadDrawn(session, drawScreen, QStringLiteral("Keys.dat"));
  ASSERT_TRUE(recorded);
  EXPECT_TRUE(recorded->contains(5) && recorded->contains(9));
}

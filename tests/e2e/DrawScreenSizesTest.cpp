// Both draw screens open with the board at the width the organiser left it, opening after opening,
// after a restart and after a theme change, and restored from maximised they lie whole on the
// desk, through the X server.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// A game's draw screen: how its preparation starts it and how many cells its board has.
struct DrawGame {
  const char* name;
  QPoint start; // the preparation's button that opens the draw screen; null: where it shows
  int cells;
  bool created;                 // a 75-ball game the test creates; else the sample loto game
  bool boardLeft;               // the board left of its splitter's handle; else right of it
  const char16_t* scale = u"1"; // the desk's scale, as QT_SCALE_FACTOR gives it
  bool laptopScales = false;    // restored at 125 and 150 % too
};

// The 75-ball preparation's first card out of play and the button that puts it in play.
constexpr QPoint kFirstExcludedCard{815, 115}, kIncludeCards{686, 332};
// The theme selector of the main window's title strip, at its right end.
constexpr QPoint kThemeSelector{1263, 32};
// The loto game's START in its preparation on the desk at 125 %.
constexpr QPoint kLotoStartPlayingAt125{1179, 693};

// Closes the draw preparation the 75-ball draw leaves open; false when it stays.
bool closePreparation(const XSession& session) {
  for (qulonglong window : session.windows())
    if (session.name(window) == QLatin1String("Game Options")) {
      session.activate(window);
      session.key(QStringLiteral("Escape"));
      if (!session.waitUntilGone(window)) return false;
    }
  return true;
}

// The preparation's START (START PLAYING for a loto game), the lowest and rightmost of its
// controls, where the preparation shows it once it stands still on the desk: on the diagonal from
// the corner of its contents, the first point unlike the ground of its margin is the button's
// edge; a point well inside is clicked. A window drawn late, or laid out again as it grew, shows
// no ground there yet and is looked at again. Null when it never shows the button.
QPoint startShown(const XSession& session, qulonglong preparation) {
  constexpr int kMargin = 2, kFarthestEdge = 60, kInside = 16;
  QPoint start;
  XSession::waitUntil([&] {
    const QRect place =
        session.settledPlace(preparation, [](QRect place) { return XSession::kDesk.contains(place); });
    const QImage picture = session.stillPicture(place);
    if (picture.isNull()) return false;
    const QPoint corner(picture.width() - 1, picture.height() - 1);
    const QRgb ground = picture.pixel(corner);
    if (picture.pixel(kMargin, kMargin) != ground) return false;
    for (int step = kMargin; step < kFarthestEdge; ++step)
      if (picture.pixel(corner - QPoint(step, step)) != ground) {
        if (step == kMargin) return false;
        start = place.topLeft() + corner - QPoint(step + kInside, step + kInside);
        return true;
      }
    return false;
  });
  return start;
}

// The game's draw screen opened from a new preparation, as from the ribbon's "Play" at every
// opening; 0 when none came.
qulonglong openDraw(const XSession& session, const DrawGame& game) {
  if (!closePreparation(session)) return 0;
  session.click(desk::kPlayButtons.at(game.scale));
  const qulonglong preparation = session.waitForWindow(QStringLiteral("Game Options"));
  if (!preparation) return 0;
  const QPoint start = game.start.isNull() ? startShown(session, preparation) : game.start;
  if (start.isNull()) return 0;
  const QList<qulonglong> before = session.windows();
  session.click(start);
  return session.waitForNewWindow(before);
}

// The span of the board's numbers on the desk once the draw screen stands still; empty when it
// shows none. Under a light theme the 75-ball board's letters are light cells too: the first of
// each row of 16 is left out.
QRect boardOnDesk(const XSession& session, const DrawGame& game) {
  if (session.stillPicture(XSession::kDesk).isNull()) return {};
  const QImage screen = session.screenshot();
  QList<QRect> cells = findCells(screen, XSession::kDesk, game.cells);
  const bool lettered = cells.isEmpty() && game.cells == 75;
  if (lettered) cells = findCells(screen, XSession::kDesk, 80);
  QRect span;
  for (int i = 0; i < cells.size(); ++i)
    if (!lettered || i % 16 != 0) span = span.united(cells[i]);
  return span;
}

// Closes the draw screen as the organiser does: alt+F4, Enter on its question, the result list closed.
bool closeDraw(const XSession& session, qulonglong drawScreen) {
  const QList<qulonglong> before = session.windows();
  session.activate(drawScreen);
  session.key(QStringLiteral("alt+F4"));
  const qulonglong question = session.waitForNewWindow(before);
  if (!question) return false;
  session.activate(question);
  session.key(QStringLiteral("Return"));
  return closeShownResultList(session, before + QList<qulonglong>{question}) &&
         session.waitUntilGone(drawScreen);
}

// The board's widths at `count` openings in a row, each opened and closed again.
QList<int> boardWidths(const XSession& session, const DrawGame& game, int count) {
  QList<int> widths;
  for (int opening = 0; opening < count; ++opening) {
    const qulonglong drawScreen = openDraw(session, game);
    if (!drawScreen) break;
    widths.append(boardOnDesk(session, game).width());
    if (!closeDraw(session, drawScreen)) break;
  }
  return widths;
}

// Restores the maximised `window` with a double click on its title bar, as the organiser does,
// once it stands still; false when it stays maximised.
bool restoreFromMaximised(const XSession& session, qulonglong window) {
  session.stillPicture(XSession::kDesk);
  const QRect maximised = session.geometry(window);
  const QRect frame = session.frame(window);
  session.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(frame.center().x()),
               QString::number(frame.top() + 8), QStringLiteral("click"), QStringLiteral("--repeat"),
               QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("120"), QStringLiteral("1")});
  return XSession::waitUntil([&] { return session.geometry(window) != maximised; });
}

// The frame of the restored `window` once it stands still on the desk: under load a window the
// window manager frames late stands off it for a moment. Where it stands when it never lies there.
QRect restoredFrame(const XSession& session, qulonglong window) {
  session.settledPlace(window, [&](QRect) { return XSession::kDesk.contains(session.frame(window)); });
  return session.frame(window);
}

// The next theme of the main window's selector, from the keyboard once the selector is open.
void chooseNextTheme(const XSession& session) {
  if (!clickOpensMenu(session, kThemeSelector)) return;
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
}

// The 75-ball game the test plays made, three cards printed and one put in play in the game
// file, as its draw needs one; the sample loto game is there already. False when a step failed.
// The preparation is closed at the end, as the organiser does: the program writes the move once
// its question has gone, and a program ended before would start again with no card in play.
bool makeGame(const XSession& session, const DrawGame& game) {
  if (!game.created) return true;
  if (!createBingoGame(session, QStringLiteral("Bingo Night")) ||
      !editAndPrintCards(session, 1, 3, session.scratch(QStringLiteral("cards.pdf"))) ||
      !openDrawPreparation(session, true))
    return false;
  session.stillPicture(XSession::kDesk);
  session.click(kFirstExcludedCard);
  return clickAndConfirm(session, kIncludeCards) && closePreparation(session);
}

class DrawScreenSizes : public ::testing::TestWithParam<DrawGame> {};

} // namespace

// Two openings; a drag of the board's splitter and an opening; two openings after a restart and
// two after a theme change; the screen restored from maximised and opened again: the board keeps
// its width throughout.
TEST_P(DrawScreenSizes, TheBoardKeepsItsWidthAndTheRestoredScreenLiesOnTheDesk) {
  const DrawGame& game = GetParam();
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  ASSERT_TRUE(makeGame(session, game));
  const QList<int> opened = boardWidths(session, game, 2);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_GT(opened.first(), 300);
  EXPECT_EQ(opened.last(), opened.first()) << "the board's width drifts";

  // A width dragged on the maximised screen is the one it opens with: the handle is beside the board,
  // dragged towards it.
  qulonglong drawScreen = openDraw(session, game);
  ASSERT_TRUE(drawScreen);
  const QRect board = boardOnDesk(session, game);
  ASSERT_TRUE(board.isValid());
  const QPoint handle(game.boardLeft ? board.right() + 5 : board.left() - 5, board.center().y());
  const int inwards = game.boardLeft ? -40 : 40;
  session.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(handle.x()), QString::number(handle.y()),
               QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
               QString::number(handle.x() + inwards), QString::number(handle.y()),
               QStringLiteral("mousemove"), QString::number(handle.x() + 2 * inwards),
               QString::number(handle.y()), QStringLiteral("mouseup"), QStringLiteral("1")});
  const int dragged = boardOnDesk(session, game).width();
  EXPECT_LT(dragged, board.width() - 40) << "the drag did not narrow the board";
  ASSERT_TRUE(closeDraw(session, drawScreen));
  EXPECT_EQ(boardWidths(session, game, 1), QList<int>{dragged}) << "the dragged width was lost";

  ASSERT_TRUE(session.restartProgram());
  ASSERT_TRUE(waitForMainWindowAlone(session));
  EXPECT_EQ(boardWidths(session, game, 2), QList<int>({dragged, dragged})) << "after a restart";
  const QString theme = session.setting(QStringLiteral("AppliPresNom"));
  ASSERT_TRUE(closePreparation(session));
  chooseNextTheme(session);
  ASSERT_TRUE(XSession::waitUntil([&] { return session.setting(QStringLiteral("AppliPresNom")) != theme; }))
      << "no other theme was chosen";
  EXPECT_EQ(boardWidths(session, game, 2), QList<int>({dragged, dragged})) << "after a theme change";
  drawScreen = openDraw(session, game);
  ASSERT_TRUE(drawScreen);

  // Restored, the screen lies whole on the desk, its frame included, and the board keeps its
  // width at the next opening.
  ASSERT_TRUE(restoreFromMaximised(session, drawScreen));
  const QRect frame = restoredFrame(session, drawScreen);
  session.keepScreenshot(QStringLiteral("draw-screen-restored-%1.png").arg(QLatin1String(game.name)));
  EXPECT_TRUE(XSession::kDesk.contains(frame))
      << "restored, its frame is " << ::testing::PrintToString(frame);
  ASSERT_TRUE(closeDraw(session, drawScreen));
  EXPECT_EQ(boardWidths(session, game, 1), QList<int>{dragged}) << "after a restored closing";

  // On a laptop set to 125 or 150 %, restored from maximised, the screen lies whole on the desk:
  // its title bar in reach.
  if (!game.laptopScales) return;
  for (const char16_t* scale : {u"1.25", u"1.5"}) {
    const std::string at = "at " + QString::fromUtf16(scale).toStdString();
    DrawGame scaled = game;
    scaled.scale = scale;
    scaled.start = {};
    ASSERT_TRUE(session.restartProgram(QString::fromUtf16(scale))) << at;
    ASSERT_TRUE(waitForMainWindowAlone(session)) << at;
    session.stillPicture(XSession::kDesk);
    drawScreen = openDraw(session, scaled);
    ASSERT_TRUE(drawScreen) << at;
    ASSERT_TRUE(restoreFromMaximised(session, drawScreen)) << at;
    const QRect restored = restoredFrame(session, drawScreen);
    session.keepScreenshot(QStringLiteral("draw-screen-restored-%1-%2.png")
                               .arg(QLatin1String(game.name), QString::fromUtf16(scale)));
    EXPECT_TRUE(XSession::kDesk.contains(restored))
        << "restored " << at << ", its frame is " << ::testing::PrintToString(restored);
    ASSERT_TRUE(closeDraw(session, drawScreen)) << at;
  }
}

INSTANTIATE_TEST_SUITE_P(Games, DrawScreenSizes,
                         ::testing::Values(DrawGame{"Loto", kLotoStartPlaying, 90, false, false},
                                           DrawGame{"Bingo", kBingoStartPlaying, 75, true, true, u"1", true}),
                         [](const ::testing::TestParamInfo<DrawGame>& info) { return info.param.name; });

// On a laptop's desk at 125 %, the loto draw screen opens with its board at the same width and,
// restored from maximised, lies whole on the desk at the same place and size, opening after
// opening.
TEST(DrawScreenSizesAt125, TheRestoredScreenStaysWholeOnTheDesk) {
  const DrawGame game{"Loto", kLotoStartPlayingAt125, 90, false, false, u"1.25"};
  XSession session(XSession::Contents::Desk, QStringLiteral(PELLANDRA_PROGRAM),
                   QString::fromUtf16(game.scale));
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindowAlone(session));
  QList<int> widths;
  QList<QRect> frames;
  for (int opening = 0; opening < 3; ++opening) {
    const qulonglong drawScreen = openDraw(session, game);
    ASSERT_TRUE(drawScreen);
    widths.append(boardOnDesk(session, game).width());
    ASSERT_TRUE(restoreFromMaximised(session, drawScreen));
    frames.append(restoredFrame(session, drawScreen));
    ASSERT_TRUE(closeDraw(session, drawScreen));
  }
  EXPECT_GT(widths.first(), 300);
  EXPECT_EQ(widths, QList<int>(3, widths.first())) << "the board's width drifts";
  for (const QRect& frame : frames)
    EXPECT_TRUE(XSession::kDesk.contains(frame))
        << "restored, its frame is " << ::testing::PrintToString(frame);
  EXPECT_EQ(frames, QList<QRect>(3, frames.first())) << "the restored screen drifts";
}

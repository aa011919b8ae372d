// A bar-code reader left on all evening: read in the draw preparation, which takes codes, also
// under a French layout, and in a draw screen, which takes none, through the X server only; a
// person's phone number in the big-screen message, the Draw Name and the banner stays as typed,
// and a code read into the banner leaves nothing on the hall or in what is kept. A code's notice
// outlives a question asked in the same moment.
#include "BoardCells.h"
#include "EveningSteps.h"
#include "HallFiles.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString kReaderGame = QStringLiteral("Lotto Game Demonstration.dat");
constexpr QPoint kReaderStartPlaying{1056, 647};
constexpr QPoint kReaderExit{514, 519}, kReaderExitClose{553, 562};
// The main window's "Other editions" button; the big-screen message is its menu's last entry.
constexpr QPoint kReaderOtherEditions{635, 115};
// A place of the audience screen where a click does nothing, from its top left.
constexpr QPoint kReaderHallQuietPlace{100, 600};
// The draw preparation's "Draw Name"; the draw screen's "Standing", its "Permanent - with Grid"
// and the banner's field that page shows.
constexpr QPoint kReaderDrawName{880, 624};
constexpr QPoint kReaderStanding{536, 689}, kReaderWithGrid{640, 700}, kReaderBanner{796, 38};
const QString kReaderPhone = QStringLiteral("Tel 0033612345678");
constexpr quint8 kEscapeKeyCode = 9;
// "No" of the raffle editor's question of leaving unsaved, from its top left.
constexpr QPoint kRaffleQuestionNo{236, 73};

// The horizontal extent of each line of the big-screen message's light letters in `shot`, top
// line first.
QList<int> messageLineWidths(const QImage& shot, const QRect& window) {
  QList<int> widths;
  bool inLine = false;
  for (int y = window.top(); y <= window.bottom(); ++y) {
    int left = window.right(), right = window.left();
    for (int x = window.left(); x <= window.right(); ++x) {
      const QColor pixel = shot.pixelColor(x, y);
      if (pixel.red() < 200 || pixel.green() < 170 || pixel.blue() > 150) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    const bool letters = right >= left;
    if (letters && !inLine) widths.append(0);
    if (letters) widths.back() = std::max(widths.back(), right - left + 1);
    inLine = letters;
  }
  return widths;
}

} // namespace

TEST(HallEvening, ReaderInThePreparationAndTheDrawScreen) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  const QString home = session.dataHome();
  const auto codeOf = [&](int card) { return cardCode(home, kReaderGame, card); };
  ASSERT_EQ(codeOf(401).size(), 13);
  const auto inPlay = [&](int card) { return cardState(home, kReaderGame, card) == QLatin1String("J"); };

  // A person's phone number in the big-screen message stays as typed and brings no notice: its
  // line shows as wide as the same text typed with a break that no rule takes for a code.
  QList<qulonglong> before = session.windows();
  session.click(kReaderOtherEditions);
  session.key(QStringLiteral("Up"));
  session.key(QStringLiteral("Return"));
  const qulonglong message = session.waitForNewWindow(before);
  ASSERT_TRUE(message) << "the big-screen message did not open";
  session.typeAsPerson(QStringLiteral("Call 0033612345672 !"));
  session.key(QStringLiteral("Tab"));
  session.typeAsPerson(QStringLiteral("Call 003361x"));
  session.key(QStringLiteral("BackSpace"));
  session.typeAsPerson(QStringLiteral("2345672 !"));
  const QRect messagePlace = session.geometry(message);
  QList<int> widths;
  EXPECT_TRUE(XSession::waitUntil(
      [&] {
        widths = messageLineWidths(session.screenshot(), messagePlace);
        return widths.size() == 2 && widths[0] > 0 && std::abs(widths[0] - widths[1]) <= 2;
      },
      5000))
      << "the lines shown are " << widths.size() << " wide " << (widths.isEmpty() ? 0 : widths[0]);
  session.keepScreenshot(QStringLiteral("big-screen-message-typed.png"));
  EXPECT_EQ(session.windows().size(), before.size() + 1) << "a notice came";
  session.activate(message);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(message));

  // A double read (the card read twice in one burst) is one read: the card stays in play.
  const qulonglong preparation = openDrawPreparation(session, true);
  ASSERT_TRUE(preparation);
  ASSERT_FALSE(inPlay(401));
  session.activate(preparation);
  session.type(codeOf(401) + QLatin1Char('\n') + codeOf(401) + QLatin1Char('\n'));

  EXPECT_TRUE(XSession::waitUntil([&] { return inPlay(401); })) << "the card read went nowhere";
  EXPECT_FALSE(XSession::waitUntil([&] { return !inPlay(401); }, 3000))
      << "the double read took the card out";

  // The Draw Name is free text: a person's phone number stays as typed, and brings no notice.
  session.click(kReaderDrawName);
  before = session.windows();
  session.typeAsPerson(kReaderPhone);
  EXPECT_FALSE(session.newWindowWithin(before, 1500))
      << "a phone number in the Draw Name was taken for a code";
  session.keepScreenshot(QStringLiteral("reader-draw-name-typed.png"));

  // A reader left on its US keyboard setting under a French layout: the number row it presses
  // types & é " ' ( - è _ ç à, and the card still goes into play.
  session.run(QStringLiteral("setxkbmap"), {QStringLiteral("fr")});
  ASSERT_TRUE(QString::fromLatin1(session.run(QStringLiteral("xmodmap"), {QStringLiteral("-pke")}))
                  .simplified()
                  .contains(QLatin1String("keycode 10 = ampersand")))
      << "the server took no French layout";
  session.activate(preparation);
  session.scanWithUsKeys(codeOf(402));
  EXPECT_TRUE(XSession::waitUntil([&] { return inPlay(402); })) << "a US reader read nothing under French";
  session.run(QStringLiteral("setxkbmap"), {QStringLiteral("us")});

  // The draw screen takes no code: a code read there, where the focus is as it opens, draws no
  // number and presses nothing, and a notice says so.
  before = session.windows();
  session.click(kReaderStartPlaying);
  const qulonglong drawScreen = session.waitForNewWindow(before);
  ASSERT_TRUE(drawScreen);
  QList<QRect> board;
  ASSERT_TRUE(XSession::waitUntil([&] {
    board = findCells(session.screenshot(), session.geometry(drawScreen), 90);
    return !board.isEmpty();
  }));
  session.activate(drawScreen);
  ASSERT_TRUE(readCodeIsNoticed(session, codeOf(503))) << "a code read in the draw screen went unsaid";
  EXPECT_FALSE(XSession::waitUntil([&] { return drawnCells(session.screenshot(), board) > 0; }, 3000))
      << "a code read in the draw screen drew a number";
  session.keepScreenshot(QStringLiteral("draw-screen-after-a-code.png"));

  // After a click on the hall's screen, a code's notice still opens on the desk.
  before = session.windows();
  session.click(kLotoMultiScreen);
  const qulonglong hall = session.waitForNewWindow(before);
  ASSERT_TRUE(hall) << "the audience screen did not open";
  const QRect hallPlace =
      session.settledPlace(hall, [](QRect place) { return XSession::kHall.contains(place); });
  ASSERT_TRUE(hallPlace.isValid()) << "the audience screen is not on the hall";
  session.keepScreenshot(QStringLiteral("reader-hall-open.png"));
  session.click(hallPlace.topLeft() + kReaderHallQuietPlace);
  before = session.windows();
  session.scan(codeOf(503));
  const qulonglong hallNotice = session.waitForNewWindow(before);
  ASSERT_TRUE(hallNotice) << "a code read after a click on the hall went unsaid";
  session.keepScreenshot(QStringLiteral("reader-notice-after-hall-click.png"));
  EXPECT_TRUE(XSession::kDesk.contains(session.geometry(hallNotice))) << "the notice opened off the desk";
  session.activate(hallNotice);
  session.key(QStringLiteral("Return"));
  EXPECT_TRUE(session.waitUntilGone(hallNotice));

  // Nor does a code answer the question of closing the session, from the number row or from a
  // keypad with NumLock off, whose digits type nothing: its Enter answers nothing either.
  session.activate(drawScreen);
  session.click(kReaderExit);
  before = session.windows();
  session.click(kReaderExitClose);
  const qulonglong question = session.waitForNewWindow(before);
  ASSERT_TRUE(question) << "closing the draw asked nothing";
  ASSERT_TRUE(QString::fromLatin1(session.run(QStringLiteral("xset"), {QStringLiteral("q")}))
                  .simplified()
                  .contains(QLatin1String("Num Lock: off")));
  session.activate(question);
  before = session.windows();
  session.scanWithKeypad(codeOf(503));
  const qulonglong keypadNotice = session.waitForNewWindow(before, 5000);
  EXPECT_TRUE(keypadNotice) << "a keypad's code went unsaid";
  EXPECT_TRUE(session.exists(question)) << "a keypad's Enter answered the question";
  if (keypadNotice) {
    session.activate(keypadNotice);
    session.key(QStringLiteral("Return"));
    EXPECT_TRUE(session.waitUntilGone(keypadNotice));
  }
  session.keepScreenshot(QStringLiteral("exit-question-after-a-keypad-code.png"));
  session.activate(question);
  session.scan(codeOf(503));
  EXPECT_FALSE(session.waitUntilGone(question, 3000)) << "a code answered the question";
  EXPECT_TRUE(session.exists(drawScreen));
  session.activate(question);
  session.key(QStringLiteral("Escape"));
  EXPECT_TRUE(session.waitUntilGone(question));
  EXPECT_TRUE(session.exists(drawScreen)) << "the question's No closed the draw";

  // The banner shows on the hall and is kept for the next draw as it is typed: a person's phone
  // number stays there, and another game's code read into it leaves nothing, shown or kept.
  session.activate(drawScreen);
  ASSERT_TRUE(chooseFromMenu(session, kReaderStanding, kReaderWithGrid)) << "\"Standing\" gave no choice";
  session.click(kReaderBanner);
  session.key(QStringLiteral("ctrl+a"));
  session.typeAsPerson(kReaderPhone + QLatin1Char(' '));
  before = session.windows();
  session.scan(QStringLiteral("7654321000428"));
  const qulonglong bannerNotice = session.waitForNewWindow(before);
  EXPECT_TRUE(bannerNotice) << "a code read into the banner went unsaid";
  session.keepScreenshot(QStringLiteral("reader-banner-after-a-code.png"));
  EXPECT_TRUE(XSession::waitUntil([&] { return session.setting(QStringLiteral("TxtHtPE")) == kReaderPhone; }))
      << "the banner kept " << session.setting(QStringLiteral("TxtHtPE")).toStdString();
}

// A code read in the raffle editor and Escape pressed in the same moment, as a reader and a quick
// hand send them: the notice comes with the question of leaving unsaved, above it with the
// keyboard, whether the notice or the question came first, and once "No" keeps the editor open the
// notice stands over the editor, still with the keyboard. Each pace is a key every so many ms, the
// server's own stamps; 0 sends them all in one instant. The question is answered by a click on "No",
// or by Escape pressed again: the question opened as the Escape before it was still down.
TEST(HallEvening, ReadersNoticeStaysOnTopOfTheQuestionAskedWithIt) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));
  session.click(kReaderOtherEditions);
  for (int entry = 0; entry < 3; ++entry)
    session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  const qulonglong raffle = session.waitForWindow(QStringLiteral("Tombola"));
  ASSERT_TRUE(raffle) << "the raffle window did not open";
  ASSERT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == raffle; }));
  const QRect listPage = session.geometry(raffle);
  session.type(QStringLiteral("Spring"));
  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("space"));
  ASSERT_TRUE(XSession::waitUntil([&] { return session.geometry(raffle).height() > listPage.height(); }))
      << "the editor page did not open";
  const qulonglong editorFrame = session.windowAt(session.geometry(raffle).topLeft() + QPoint(20, 20));

  struct Round {
    int paceMs;
    bool answerByEscape;
  };
  for (const Round round : {Round{0, true}, Round{3, false}, Round{5, true}}) {
    const int paceMs = round.paceMs;
    SCOPED_TRACE(testing::Message() << "a key every " << paceMs << " ms"
                                    << (round.answerByEscape ? ", Escape" : ", \"No\""));
    session.activate(raffle);
    ASSERT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == raffle; }));
    const QList<qulonglong> before = session.windows();
    session.scanThenKey(QStringLiteral("7654321000428"), kEscapeKeyCode, paceMs);
    qulonglong question = 0, notice = 0;
    ASSERT_TRUE(XSession::waitUntil([&] {
      for (const qulonglong window : session.windows())
        if (!before.contains(window))
          (session.name(window) == QLatin1String("Information") ? notice : question) = window;
      return question && notice;
    })) << "the question and the notice did not both come";
    // Its corners and middle show the one frame, none of the editor's, with the keyboard in it.
    const auto noticeOnTop = [&] {
      const QRect place = session.geometry(notice);
      const qulonglong frame = session.windowAt(place.topLeft() + QPoint(10, 10));
      return frame != editorFrame && session.windowAt(place.center()) == frame &&
             session.windowAt(place.bottomRight() - QPoint(10, 10)) == frame &&
             session.activeWindow() == notice;
    };
    EXPECT_TRUE(XSession::waitUntil(noticeOnTop)) << "the notice opened under the question or the editor";
    session.keepScreenshot(QStringLiteral("reader-notice-with-question-%1ms.png").arg(paceMs));

    // The notice covers the question's buttons: moved aside, as a person drags it, to click "No".
    session.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(notice),
                                            QStringLiteral("100"), QStringLiteral("550")});
    ASSERT_TRUE(XSession::waitUntil([&] { return session.geometry(notice).top() > 500; }));
    if (round.answerByEscape) {
      session.activate(question);
      session.key(QStringLiteral("Escape"));
    } else {
      session.click(session.geometry(question).topLeft() + kRaffleQuestionNo);
    }
    ASSERT_TRUE(session.waitUntilGone(question)) << "the question took no answer";
    EXPECT_TRUE(XSession::waitUntil([&] { return session.exists(notice) && noticeOnTop(); }))
        << "the notice went with the question, or under the editor";
    session.keepScreenshot(QStringLiteral("reader-notice-after-no-%1ms.png").arg(paceMs));
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitUntilGone(notice));
    EXPECT_TRUE(session.exists(raffle)) << "\"No\" closed the editor";
  }
}

// A laptop's 1366x768 desk at 125 %: the windows that were taller than the desk fit it, and a
// person reaches their buttons with the mouse, through the X server only.
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// On the main window at 125 %: "Other editions" and that menu's raffle entry.
constexpr QPoint kScaledOtherEditions{795, 140}, kScaledRaffleEntry{821, 246};
// From the top left of each window's contents: "Print LIST" of the reprint window; the raffle
// list page's "Create a set of tickets"; the raffle editor's scroll bar, and "Save and Print"
// once scrolled to the end.
constexpr QPoint kScaledPrintList{725, 714}, kScaledCreateRaffle{821, 63};
constexpr QPoint kScaledEditorScrollBar{1337, 380}, kScaledSaveAndPrint{1245, 705};

// The place of `window` once it lies whole on the desk, waited for; empty when it never does.
QRect placeOnDesk(const XSession& session, qulonglong window) {
  return session.settledPlace(window, [](QRect place) { return XSession::kDesk.contains(place); });
}

class ScaledDesk : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(session.started());
    main = waitForMainWindowAlone(session);
    ASSERT_TRUE(main) << "the main window came and the splash went";
    ASSERT_TRUE(placeOnDesk(session, main).isValid()) << "the main window has settled on the desk";
  }
  XSession session{XSession::Contents::Desk, QStringLiteral(PELLANDRA_PROGRAM), QStringLiteral("1.25")};
  qulonglong main = 0;
};

} // namespace

// The reprint window opens on the desk with its print buttons in sight: "Print LIST" opens the preview.
TEST_F(ScaledDesk, ReprintWindowFitsAndPrintsTheList) {
  session.click(desk::kReprintLinks.at125);
  const qulonglong reprint = session.waitForWindow(QStringLiteral("Reprint and view cards"));
  ASSERT_TRUE(reprint);
  const QRect place = placeOnDesk(session, reprint);
  session.keepScreenshot(QStringLiteral("scaled-reprint.png"));
  ASSERT_TRUE(place.isValid()) << "the reprint window lies on the desk, not at "
                               << session.geometry(reprint).y() << " with a height of "
                               << session.geometry(reprint).height();
  session.click(place.topLeft() + kScaledPrintList);
  EXPECT_TRUE(session.waitForWindow(QStringLiteral("Pellandra - Cards preview")))
      << "Print LIST opens the preview";
}

// The raffle editor is taller than the desk: it opens on the desk and scrolls to "Save and Print",
// which leads to the printing page.
TEST_F(ScaledDesk, RaffleEditorScrollsToSaveAndPrint) {
  const QRect entry(kScaledRaffleEntry - QPoint(40, 6), QSize(80, 12));
  const QImage beforeMenu = session.screenshot().copy(entry);
  session.click(kScaledOtherEditions);
  ASSERT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(entry) != beforeMenu; }))
      << "the menu of other editions opens";
  session.click(kScaledRaffleEntry);
  const qulonglong raffle = session.waitForWindow(QStringLiteral("Tombola"));
  ASSERT_TRUE(raffle);
  ASSERT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == raffle; }));
  const QRect listPage = placeOnDesk(session, raffle);
  ASSERT_TRUE(listPage.isValid());
  session.type(QStringLiteral("Spring"));
  session.click(listPage.topLeft() + kScaledCreateRaffle);

  QRect editor;
  ASSERT_TRUE(XSession::waitUntil([&] {
    editor = session.geometry(raffle);
    return editor.height() > listPage.height();
  })) << "the editor page opens";
  editor = placeOnDesk(session, raffle);
  ASSERT_TRUE(editor.isValid()) << "the editor lies on the desk, not at " << session.geometry(raffle).y()
                                << " with a height of " << session.geometry(raffle).height();
  // The wheel over the scroll bar takes the editor to its end, however many turns it takes: the
  // button's place has changed and then stays as it is.
  const QRect button(editor.topLeft() + kScaledSaveAndPrint - QPoint(50, 10), QSize(100, 20));
  const QImage unscrolled = session.screenshot().copy(button);
  session.point(editor.topLeft() + kScaledEditorScrollBar);
  session.run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                          QStringLiteral("30"), QStringLiteral("5")});
  ASSERT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(button) != unscrolled; }))
      << "the editor scrolls";
  const QImage shown = session.stillPicture(button);
  ASSERT_FALSE(shown.isNull()) << "the editor stops scrolling";
  session.keepScreenshot(QStringLiteral("scaled-raffle-editor-end.png"));
  session.click(editor.topLeft() + kScaledSaveAndPrint);
  EXPECT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(button) != shown; }))
      << "Save and Print leads to the printing page";
  session.keepScreenshot(QStringLiteral("scaled-raffle-printing.png"));
}

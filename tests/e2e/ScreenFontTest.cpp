// The screen font the organiser chose is the whole main window's when the program starts again,
// through the X server: there the style a theme installs brings the desktop's fonts back to the
// tabs, the ribbon, the lists and the options.
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The Display tab's font size at the desktop's font, and a place on the "Create - manage cards"
// tab both at that font and at size 14: a click there reaches the tab whether the window has yet
// to take the new font in or has.
constexpr QPoint kFontSize{752, 142}, kCardsTab{150, 64};

// The main window below its title strip as it stands once still, the pointer away on the hall's
// monitor. The strip is left out: its checked icon-set button keeps a few pixels of its earlier
// padding when the font changes while it shows.
QImage mainWindowPicture(const XSession& session) {
  session.point(session.hall().center());
  return session.stillPicture(XSession::kDesk.adjusted(0, 55, 0, 0));
}

// The main window once it shows otherwise than `before` and stands still; null when it never
// changes. Under load a window can stand still for a second before it takes a click or a key in:
// a picture taken then, or a click aimed at what it showed, would miss what the step did.
QImage pictureChangedFrom(const XSession& session, const QImage& before) {
  QImage now;
  const bool changed = XSession::waitUntil([&] {
    now = mainWindowPicture(session);
    return !now.isNull() && now != before;
  });
  return changed ? now : QImage();
}

} // namespace

// Size 14 chosen on the Display tab, the "Create - manage cards" tab shown again, as at start: the
// program started again shows the main window exactly as it was then.
TEST(ScreenFont, TheMainWindowStartsAgainAtTheFontChosen) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindowAlone(session));
  const QImage atStart = mainWindowPicture(session);
  ASSERT_FALSE(atStart.isNull());
  session.click(desk::kDisplayTab);
  const QImage displayTab = pictureChangedFrom(session, atStart);
  ASSERT_FALSE(displayTab.isNull()) << "the Display tab shows";
  session.click(kFontSize);
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("14"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(
      XSession::waitUntil([&] { return session.setting(QStringLiteral("PoliceEcranTaille")) == "14"; }));
  const QImage displayTabAt14 = pictureChangedFrom(session, displayTab);
  ASSERT_FALSE(displayTabAt14.isNull());
  session.click(kCardsTab);
  const QImage chosen = pictureChangedFrom(session, displayTabAt14);
  ASSERT_FALSE(chosen.isNull()) << "the cards tab shows again";
  ASSERT_NE(chosen, atStart) << "the size chosen shows at once";

  ASSERT_TRUE(session.restartProgram());
  ASSERT_TRUE(waitForMainWindowAlone(session));
  // On a loaded machine a window still filling its lists can stand still for a second: it is
  // looked at again until it shows as chosen, which a window drawn at another size never does.
  QImage restarted;
  const bool asChosen = XSession::waitUntil([&] {
    restarted = mainWindowPicture(session);
    return restarted == chosen;
  });
  if (!asChosen) {
    XSession::keepPicture(chosen, QStringLiteral("screen-font-chosen.png"));
    XSession::keepPicture(restarted, QStringLiteral("screen-font-restarted.png"));
  }
  EXPECT_TRUE(asChosen) << "the main window is not drawn at the font chosen";
}

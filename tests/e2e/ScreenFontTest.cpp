// The screen font the organiser chose is the whole main window's when the program starts again,
// through the X server: there the style a theme installs brings the desktop's fonts back to the
// tabs, the ribbon, the lists and the options.
#include "EveningSteps.h"
#include "XSession.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// Places on the main window: the Display tab's font size at the desktop's font, and the first
// tab at size 14.
constexpr QPoint kFontSize{752, 142}, kCardsTabAt14{182, 69};

// The main window below its title strip as it stands once still, the pointer away on the hall's
// monitor. The strip is left out: its checked icon-set button keeps a few pixels of its earlier
// padding when the font changes while it shows.
QImage mainWindowPicture(const XSession& session) {
  session.point(session.hall().center());
  return session.stillPicture(XSession::kDesk.adjusted(0, 55, 0, 0));
}

} // namespace

// Size 14 chosen on the Display tab, the first tab shown again: the program started again shows
// the main window exactly as it was then.
TEST(ScreenFont, TheMainWindowStartsAgainAtTheFontChosen) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindowAlone(session));
  session.click(desk::kDisplayTab);
  session.click(kFontSize);
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("14"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(
      XSession::waitUntil([&] { return session.setting(QStringLiteral("PoliceEcranTaille")) == "14"; }));
  session.click(kCardsTabAt14);
  const QImage chosen = mainWindowPicture(session);
  ASSERT_FALSE(chosen.isNull());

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

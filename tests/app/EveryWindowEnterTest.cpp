// Enter clicks no button in any window the program opens, from whichever control has the focus,
// on each page and in each state a walk leads the window to: no window of the program names a
// default. The message dialogs, which do, are walked beside their own tests.
#include "ProgramWindows.h"
#include "support/EnterWalk.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The "window: control > button" rows where Enter may click a button. None: no window the
// main window opens has a default.
const QSet<QString> kEnterRowsAllowedInProgramWindows = {};

// The rows Enter clicks in `window` on its first page, then on each page of each tab set.
QStringList enterRowsOnEveryPage(QWidget& window, const QString& name) {
  QStringList rows;
  const auto walkThisPage = [&] {
    for (const QString& click : enterClicks(window))
      rows << name + QStringLiteral(": ") + click;
  };
  walkThisPage();
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    const int first = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page)
      if (page != first && tabs->isTabEnabled(page)) {
        tabs->setCurrentIndex(page);
        walkThisPage();
      }
    tabs->setCurrentIndex(first);
  }
  window.hide();
  return rows;
}

class EveryWindowEnterTest : public ::testing::Test {
protected:
  void SetUp() override { clearSettings(); }
  // The main window applies the screen font to the whole program: the next test starts afresh.
  void TearDown() override { QApplication::setFont(startFont); }
  const QFont startFont = QApplication::font();
  RecordingNotices notices;
  TempFolder home;
  ShellServices services{"Eng", "ZWK", home.path()};
  AppWindowOpeners openers{services, nullptr};
};

} // namespace

TEST_F(EveryWindowEnterTest, EnterClicksNoButtonInAnyWindowPageOrState) {
  QStringList rows;
  // The walk takes the buttons' handlers off, so each state is reached on windows made anew.
  for (std::size_t reached = 0, most = 0; reached <= most; ++reached)
    forEachProgramWindow(services, openers, [&](QWidget& window, const QString& name) {
      const std::vector<std::function<void()>> states = programWindowStates(window);
      most = std::max(most, states.size());
      if (reached > states.size()) return;
      for (std::size_t state = 0; state < reached; ++state)
        states[state]();
      rows << enterRowsOnEveryPage(window,
                                   reached ? QStringLiteral("%1 state %2").arg(name).arg(reached) : name);
    });
  rows.removeIf([](const QString& row) { return kEnterRowsAllowedInProgramWindows.contains(row); });
  EXPECT_TRUE(rows.isEmpty()) << rows.join(u'\n').toStdString();
}

// The print preview's keyboard and the model editor's save-as dialog, driven through the X
// server only.
#include "EveningSteps.h"
#include "XSession.h"

#include <QDirIterator>

#include <algorithm>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The print preview on the desk: its page thumbnails, its large view and its tab bar.
constexpr QPoint kSecondThumbnail{57, 168};
constexpr QRect kLargeView{140, 40, 1150, 680};
constexpr QRect kPageTabs{130, 740, 1230, 18};
constexpr QPoint kNineteenthTab{876, 748};
constexpr QRect kPreviewArea{0, 40, 1290, 680}; // the thumbnails and the large view
// The silver the preview draws around a page: where it shows, the preview has drawn itself (the
// windows under it have none of it).
constexpr QRgb kBackdrop = 0xC0C0C0;
// The main window's "Display" tab and its "Customise cards" button; the editor's "Save as ...".
constexpr QPoint kCustomiseCards{866, 125}, kSaveAs{180, 205};

bool hasFile(const QString& folder, const QString& name) {
  QDirIterator files(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
  return files.hasNext();
}

bool backdropShows(const QImage& view) {
  qsizetype silver = 0;
  for (int y = 0; y < view.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(view.constScanLine(y));
    silver +=
        std::count_if(row, row + view.width(), [](QRgb pixel) { return (pixel & 0xFFFFFF) == kBackdrop; });
  }
  return silver * 100 > view.width() * qsizetype(view.height()); // more than 1 %
}

} // namespace

// A reprint of twenty pages: a click on the second thumbnail shows page 2; End and Up move
// the large view and the tab bar to pages 20 and 19, as a click on tab 19 shows it. Then the
// model editor's save-as dialog takes typed keys at once, refuses a base model's name with a
// message and stays open with the name typed, which a few more keys make a new model.
TEST(DeskWindows, PreviewFollowsItsKeysAndSaveAsKeepsARefusedName) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));

  const Reprint reprint = previewSixPerPage(session, 1, 120, 1);
  ASSERT_TRUE(reprint.preview);
  const auto view = [&] { return session.screenshot().copy(kLargeView); };
  const auto tabs = [&] { return session.screenshot().copy(kPageTabs); };
  // Until the preview draws itself the screen there shows the windows under it; a person clicks
  // a thumbnail once the pages show and stand still.
  ASSERT_TRUE(XSession::waitUntil([&] { return backdropShows(view()); })) << "the preview shows a page";
  ASSERT_FALSE(session.stillPicture(kPreviewArea).isNull()) << "the preview stands still";
  const QImage first = view();
  session.click(kSecondThumbnail);
  ASSERT_TRUE(XSession::waitUntil([&] { return view() != first; }))
      << "a click shows page 2" << (view().isNull() ? " (the screen cannot be read)" : "");
  const QImage second = view(), secondTabs = tabs();
  session.key(QStringLiteral("End"));
  ASSERT_TRUE(XSession::waitUntil([&] { return view() != second; }, 5000)) << "End shows the last page";
  const QImage last = view(), lastTabs = tabs();
  EXPECT_NE(lastTabs, secondTabs) << "the tab bar follows End";
  session.key(QStringLiteral("Up"));
  ASSERT_TRUE(XSession::waitUntil([&] { return view() != last; }, 5000)) << "Up shows page 19";
  const QImage nineteenth = view();
  EXPECT_NE(tabs(), lastTabs) << "the tab bar follows Up";
  session.key(QStringLiteral("Down"));
  EXPECT_TRUE(XSession::waitUntil([&] { return view() == last && tabs() == lastTabs; }, 5000));
  session.key(QStringLiteral("Home"));
  EXPECT_TRUE(XSession::waitUntil([&] { return view() == first; }, 5000)) << "Home shows page 1";
  session.click(kNineteenthTab);
  EXPECT_TRUE(XSession::waitUntil([&] { return view() == nineteenth; }, 5000))
      << "Up showed what tab 19 shows";
  session.keepScreenshot(QStringLiteral("preview-page-19.png"));
  session.activate(reprint.preview);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(reprint.preview));
  ASSERT_TRUE(closeReprint(session, reprint.window));

  session.click(desk::kDisplayTab);
  session.click(kCustomiseCards);
  const qulonglong editor = session.waitForWindow(QStringLiteral("Personalized cards presentation"));
  ASSERT_TRUE(editor);
  session.click(kSaveAs);
  const qulonglong saveAs = session.waitForWindow(QStringLiteral("Model name"));
  ASSERT_TRUE(saveAs);
  session.type(QStringLiteral("3 Cards per page"));
  session.keepScreenshot(QStringLiteral("save-as-typed.png"));
  const QList<qulonglong> withDialog = session.windows();
  // Enter in the name confirms nothing: the button does, here from the keyboard.
  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("space"));
  const qulonglong refusal = session.waitForNewWindow(withDialog);
  ASSERT_TRUE(refusal) << "a base model's name is refused with a message";
  session.keepScreenshot(QStringLiteral("save-as-refused.png"));
  session.activate(refusal);
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(refusal));
  ASSERT_TRUE(session.exists(saveAs)) << "the dialog stays open";
  session.activate(saveAs);
  session.key(QStringLiteral("shift+Tab")); // back to the name, after it
  session.key(QStringLiteral("End"));
  session.type(QStringLiteral(" club"));
  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("space"));
  ASSERT_TRUE(session.waitUntilGone(saveAs));
  EXPECT_TRUE(XSession::waitUntil([&] { return hasFile(session.dataHome(), "3 Cards per page club.dat"); }))
      << "the name typed before the refusal was kept";
  session.activate(editor);
  session.key(QStringLiteral("Escape"));
}

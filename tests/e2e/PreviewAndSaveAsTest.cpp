// The print preview's keyboard, the model editor's save-as dialog and the poster editor's
// options, driven through the X server only.
#include "EveningSteps.h"
#include "XSession.h"

#include <QDirIterator>
#include <QMultiMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The print preview on the desk: its page thumbnails, its large view and its tab bar.
constexpr QPoint kSecondThumbnail{57, 168};
constexpr QRect kLargeView{140, 40, 1150, 680};
constexpr QRect kPageTabs{130, 740, 1230, 18};
constexpr QPoint kNineteenthTab{876, 748};
// The main window's "Display" tab and its "Customise cards" button; the editor's "Save as ...".
constexpr QPoint kDisplayTab{365, 59}, kCustomiseCards{1093, 125}, kSaveAs{180, 205};

// The main window's first tab, its "Other editions" button and that menu's posters entry; the
// poster editor's list page, then its editor page: the sizes already chosen (top "L", title and
// middle "Med."), the page down to the banner, the banner's "yes" and "Top", the quantity and
// "Send to print".
constexpr QPoint kCardsTab{137, 59}, kOtherEditions{635, 115}, kPostersEntry{687, 221};
constexpr QPoint kPosterName{588, 358}, kCreatePoster{951, 358};
constexpr QPoint kTopLarge{453, 183}, kTitleMedium{243, 328}, kMiddleMedium{243, 641};
constexpr QPoint kZonesPageDown{827, 700}, kBannerShown{62, 593}, kBannerTop{453, 593};
constexpr QPoint kPosterQuantity{990, 597}, kPosterPrint{1092, 625};

// The height in points of each word on the first page of the PDF `pdf`.
QMultiMap<QString, double> wordHeights(const XSession& session, const QString& pdf) {
  const QString page = QString::fromUtf8(
      session.run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                QStringLiteral("1"), pdf, QStringLiteral("-")}));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QMultiMap<QString, double> heights;
  for (auto match = word.globalMatch(page); match.hasNext();) {
    const QRegularExpressionMatch found = match.next();
    heights.insert(found.captured(3), found.captured(2).toDouble() - found.captured(1).toDouble());
  }
  return heights;
}

// A click on each option the poster editor has already chosen keeps it chosen: the poster
// prints its top, title and middle lines in their sizes, and its diagonal banner.
void printPosterAfterClickingItsChosenOptions(const XSession& session) {
  session.click(kCardsTab);
  session.click(kOtherEditions);
  session.click(kPostersEntry);
  const qulonglong editor = session.waitForWindow(QStringLiteral("Creating flyers..."));
  ASSERT_TRUE(editor);
  session.click(kPosterName);
  session.type(QStringLiteral("Club"));
  session.click(kCreatePoster);
  for (QPoint chosen : {kTopLarge, kTitleMedium, kMiddleMedium})
    session.click(chosen);
  session.click(kZonesPageDown);
  session.click(kZonesPageDown);
  session.click(kBannerShown);
  session.click(kBannerTop);
  session.keepScreenshot(QStringLiteral("poster-options-clicked.png"));
  session.click(kPosterQuantity);
  session.type(QStringLiteral("1"));
  session.click(kPosterPrint);
  const QString pdf = session.scratch(QStringLiteral("poster.pdf"));
  ASSERT_TRUE(savePreviewAsPdf(session, pdf));

  const QMultiMap<QString, double> heights = wordHeights(session, pdf);
  // A word's box is a little taller than its size in points.
  const struct {
    const char* word;
    double points;
  } lines[] = {{"EVENING", 26}, {"Organizer", 18}, {"prizes", 16}};
  for (const auto& line : lines) {
    const QList<double> found = heights.values(QString::fromLatin1(line.word));
    ASSERT_EQ(found.size(), 1) << line.word;
    EXPECT_GE(found.front(), line.points) << line.word;
  }
  // The banner's words run diagonally: the raw text has them whole.
  const QStringList raw = QString::fromUtf8(session.run(QStringLiteral("pdftotext"),
                                                        {QStringLiteral("-raw"), pdf, QStringLiteral("-")}))
                              .split(u'\n');
  EXPECT_TRUE(raw.contains(QStringLiteral("Enter")) && raw.contains(QStringLiteral("Free")))
      << raw.join(u'|').toStdString();
}

bool hasFile(const QString& folder, const QString& name) {
  QDirIterator files(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
  return files.hasNext();
}

} // namespace

// A reprint of twenty pages: a click on the second thumbnail shows page 2; End and Up move
// the large view and the tab bar to pages 20 and 19, as a click on tab 19 shows it. Then the
// model editor's save-as dialog takes typed keys at once, refuses a base model's name with a
// message and stays open with the name typed, which a few more keys make a new model. Last, the
// poster editor keeps each option chosen when it is clicked again.
TEST(DeskWindows, PreviewFollowsItsKeysSaveAsKeepsARefusedNameAndPosterOptionsStayChosen) {
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));

  const Reprint reprint = previewSixPerPage(session, 1, 120, 1);
  ASSERT_TRUE(reprint.preview);
  const auto view = [&] { return session.screenshot().copy(kLargeView); };
  const auto tabs = [&] { return session.screenshot().copy(kPageTabs); };
  QImage shown = view();
  // Settled once two looks a moment apart agree.
  ASSERT_TRUE(XSession::waitUntil([&] {
    const QImage before = shown;
    shown = view();
    return shown == before;
  }));
  const QImage first = shown;
  session.click(kSecondThumbnail);
  ASSERT_TRUE(XSession::waitUntil([&] { return view() != first; })) << "a click shows page 2";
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

  session.click(kDisplayTab);
  session.click(kCustomiseCards);
  const qulonglong editor = session.waitForWindow(QStringLiteral("Personalized cards presentation"));
  ASSERT_TRUE(editor);
  session.click(kSaveAs);
  const qulonglong saveAs = session.waitForWindow(QStringLiteral("Model name"));
  ASSERT_TRUE(saveAs);
  session.type(QStringLiteral("3 Cards per page"));
  session.keepScreenshot(QStringLiteral("save-as-typed.png"));
  const QList<qulonglong> withDialog = session.windows();
  session.key(QStringLiteral("Return"));
  const qulonglong refusal = session.waitForNewWindow(withDialog);
  ASSERT_TRUE(refusal) << "a base model's name is refused with a message";
  session.keepScreenshot(QStringLiteral("save-as-refused.png"));
  session.activate(refusal);
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(refusal));
  ASSERT_TRUE(session.exists(saveAs)) << "the dialog stays open";
  session.activate(saveAs);
  session.type(QStringLiteral(" club"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(saveAs));
  EXPECT_TRUE(XSession::waitUntil([&] { return hasFile(session.dataHome(), "3 Cards per page club.dat"); }))
      << "the name typed before the refusal was kept";
  session.activate(editor);
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitUntilGone(editor));

  printPosterAfterClickingItsChosenOptions(session);
}

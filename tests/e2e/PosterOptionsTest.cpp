// The poster editor's options, driven through the X server only: a click on an option already
// chosen keeps it chosen, and the printed poster shows it.
#include "EveningSteps.h"
#include "XSession.h"

#include <QMultiMap>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// The main window's "Other editions" button and that menu's posters entry.
constexpr QPoint kOtherEditions{635, 115}, kPostersEntry{687, 221};
// In the poster editor, from the top left of its contents. The list page: the new poster's name
// and "Create". The editor page: the sizes chosen at first (top "L", title and middle "Med."),
// the zones' scroll bar, then, scrolled to the end, the banner's "yes" and "Top"; the quantity
// and "Send to print".
constexpr QPoint kPosterName{293, 50}, kCreatePoster{656, 50};
constexpr QRect kTypedName{33, 45, 40, 12}; // where the name's first letters show, the cursor left of it
constexpr QPoint kTopLarge{438, 148}, kTitleMedium{228, 293}, kMiddleMedium{228, 606};
constexpr QPoint kZonesScrollBar{812, 400};
constexpr QPoint kBannerShown{47, 558}, kBannerTop{438, 558};
constexpr QPoint kPosterQuantity{975, 562}, kPosterPrint{1077, 590};

// An option looks chosen by the light dot in its ring, an input accepted by its green.
bool looksChosen(const QImage& screen, QPoint at) { return qGray(screen.pixel(at)) > 90; }
bool looksAccepted(const QImage& screen, QPoint at) { return screen.pixelColor(at) == QColor(Qt::green); }

// Whether every option at `options` inside `window` looks chosen, waited for.
bool waitUntilChosen(const XSession& session, qulonglong window, std::initializer_list<QPoint> options) {
  return XSession::waitUntil([&] {
    const QImage screen = session.screenshot();
    const QPoint origin = session.geometry(window).topLeft();
    return std::all_of(options.begin(), options.end(),
                       [&](QPoint option) { return looksChosen(screen, origin + option); });
  });
}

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

} // namespace

// A new poster, a click on each option chosen at first (the three sizes, the banner shown at
// the top), then printed: the top, title and middle lines keep their sizes and the banner its
// place. Each step waits for what a person waits for: the menu, each page of the editor drawn
// where the desk shows it whole, the options and the quantity as they look once taken.
TEST(DeskWindows, PosterOptionsStayChosenWhenClickedAgain) {
  XSession session;
  ASSERT_TRUE(session.started());
  const qulonglong main = waitForMainWindowAlone(session);
  ASSERT_TRUE(main) << "the main window came and the splash went";

  // The main window opens on its first tab.
  const QRect postersEntry(kPostersEntry - QPoint(40, 6), QSize(80, 12));
  const QImage beforeMenu = session.screenshot().copy(postersEntry);
  session.click(kOtherEditions);
  ASSERT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(postersEntry) != beforeMenu; }))
      << "the menu of other editions opens";
  session.click(kPostersEntry);
  const qulonglong editor = session.waitForWindow(QStringLiteral("Creating flyers..."));
  ASSERT_TRUE(editor);
  ASSERT_TRUE(XSession::waitUntil([&] { return session.activeWindow() == editor; }));
  const QRect listPage =
      session.settledPlace(editor, [](QRect place) { return XSession::kDesk.contains(place); });
  ASSERT_TRUE(listPage.isValid()) << "the list page lies on the desk";
  const QRect name(listPage.topLeft() + kTypedName.topLeft(), kTypedName.size());
  const QImage unnamed = session.screenshot().copy(name);
  session.click(listPage.topLeft() + kPosterName);
  session.type(QStringLiteral("Club"));
  ASSERT_TRUE(XSession::waitUntil([&] { return session.screenshot().copy(name) != unnamed; }))
      << "the name is typed";
  session.click(listPage.topLeft() + kCreatePoster);

  // The editor page grows the window, which must then lie whole on the desk, its buttons in reach.
  const QRect editorPage = session.settledPlace(editor, [&](QRect place) {
    return place.height() > listPage.height() && XSession::kDesk.contains(place);
  });
  ASSERT_TRUE(editorPage.isValid()) << "the editor page lies on the desk, not at "
                                    << session.geometry(editor).y();
  ASSERT_TRUE(waitUntilChosen(session, editor, {kTopLarge, kTitleMedium, kMiddleMedium}))
      << "the editor shows the sizes chosen at first";
  for (QPoint chosen : {kTopLarge, kTitleMedium, kMiddleMedium})
    session.click(editorPage.topLeft() + chosen);
  // The wheel over the scroll bar takes the zones to their end, however many turns it takes.
  session.point(editorPage.topLeft() + kZonesScrollBar);
  session.run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"),
                                          QStringLiteral("30"), QStringLiteral("5")});
  const bool bannerShown = waitUntilChosen(session, editor, {kBannerShown, kBannerTop});
  session.keepScreenshot(QStringLiteral("poster-zones-end.png"));
  ASSERT_TRUE(bannerShown) << "the zones show the banner shown at the top";
  session.click(editorPage.topLeft() + kBannerShown);
  session.click(editorPage.topLeft() + kBannerTop);
  session.click(editorPage.topLeft() + kPosterQuantity);
  session.type(QStringLiteral("1"));
  ASSERT_TRUE(XSession::waitUntil([&] {
    return looksAccepted(session.screenshot(), editorPage.topLeft() + kPosterQuantity);
  })) << "the quantity is taken";
  session.click(editorPage.topLeft() + kPosterPrint);
  const QString pdf = session.scratch(QStringLiteral("poster.pdf"));
  ASSERT_TRUE(savePreviewAsPdf(session, pdf, QStringLiteral("Pellandra - Posters")));

  const QMultiMap<QString, double> heights = wordHeights(session, pdf);
  // A word's box is a little taller than its size in points: 26, 18 and 16 points here.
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

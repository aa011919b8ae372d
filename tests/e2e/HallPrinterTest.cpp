// Printing through the hall's printers: a print service of the test's own with an A4 printer,
// the default, and a Letter one, both leaving 4.2 mm of the sheet white; the print dialog driven
// as an organiser does, the sheets read back as a scanner reads them.
#include "EveningSteps.h"
#include "PrintedCodes.h"
#include "PrivateCups.h"
#include "XSession.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

// In the print dialog over the preview, from the top left of its contents once "Options" has
// opened its lower half: the "Pages" choice of the print range and its field.
constexpr QPoint kPagesChoice{34, 261}, kPagesField{155, 261};

// The darkest pixel within `edgeMm` of the sheet's sides (255: white), at 150 dpi.
int darkestOnEdge(const QImage& page, double edgeMm) {
  const int edge = int(edgeMm / 25.4 * 150) - 1; // a pixel of rounding
  int darkest = 255;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (x < edge || y < edge || x >= page.width() - edge || y >= page.height() - edge)
        darkest = std::min(darkest, qGray(page.pixel(x, y)));
  return darkest;
}

// The print dialog opened with Ctrl+P over the preview; 0 when none came.
qulonglong openPrintDialog(const XSession& session, qulonglong preview) {
  session.activate(preview);
  session.key(QStringLiteral("ctrl+p"));
  const qulonglong dialog = session.waitForWindow(QStringLiteral("Print"));
  if (dialog) session.activate(dialog);
  return dialog;
}

} // namespace

// Three pages of six cards with codes, previewed on the default printer's A4: printed to the
// Letter printer with the pages "1,3" typed in the dialog, pages 1 and 3 come out on Letter
// paper, every code read at its card and no ink on the 4.2 mm the printer leaves white. Printed
// again to the default printer once it refuses jobs, and once the print service has gone after
// the dialog opened: each time a message says so, and no sheet comes out.
TEST(HallPrinter, PrintsTheListedPagesOnThePaperChosenAndSaysWhyNotWhenRefusedOrGone) {
  PrivateCups cups;
  ASSERT_TRUE(cups.started()) << cups.failure().toStdString();
  XSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(waitForMainWindow(session));

  const Reprint reprint = previewSixPerPage(session, 1, 18, 1);
  ASSERT_TRUE(reprint.preview);
  ASSERT_TRUE(
      session
          .settledPlace(reprint.preview, [](QRect place) { return place.width() == XSession::kDesk.width(); })
          .isValid());
  qulonglong dialog = openPrintDialog(session, reprint.preview);
  ASSERT_TRUE(dialog);
  // The printers' list has the keyboard: the next printer is the Letter one.
  session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("alt+o"));
  const QRect place = session.settledPlace(dialog, [](QRect place) { return place.height() > 300; });
  ASSERT_TRUE(place.isValid()) << "the dialog opens its options";
  session.click(place.topLeft() + kPagesChoice);
  session.click(place.topLeft() + kPagesField);
  session.type(QStringLiteral("1,3"));
  session.keepScreenshot(QStringLiteral("hall-printer-pages.png"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitUntilGone(dialog));

  const QString letter = cups.waitForPrint(QStringLiteral("HallLetter"));
  ASSERT_FALSE(letter.isEmpty()) << "the Letter printer printed";
  const PrintedPages printed = readPdf(session, letter);
  ASSERT_EQ(printed.pages.size(), 2);
  for (const QImage& page : printed.pages) {
    EXPECT_EQ(page.size(), QSize(1275, 1650)) << "US Letter at 150 dpi";
    EXPECT_GE(darkestOnEdge(page, 4.2), 250) << "no ink where the printer does not print";
  }
  std::vector<std::string> cards;
  for (const std::string& digits : dataDigits(printed.codes))
    cards.push_back(digits.substr(7));
  EXPECT_EQ(cards, (std::vector<std::string>{"00001", "00002", "00003", "00004", "00005", "00006", "00013",
                                             "00014", "00015", "00016", "00017", "00018"}));
  EXPECT_EQ(inkAcrossCodes(printed).crossed, QStringList());
  EXPECT_FALSE(QFile::exists(cups.output(QStringLiteral("HallA4"))));

  // The default printer refuses the job, then the print service goes while the dialog shows.
  QFile::remove(letter);
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "the service gone" : "the job refused");
    dialog = openPrintDialog(session, reprint.preview);
    ASSERT_TRUE(dialog);
    const QList<qulonglong> before = session.windows();
    if (gone)
      cups.stop();
    else
      ASSERT_TRUE(cups.refuseJobs(QStringLiteral("HallA4")));
    session.key(QStringLiteral("Return"));
    const qulonglong message = session.waitForNewWindow(before);
    ASSERT_TRUE(message) << "a message says why nothing was printed";
    session.keepScreenshot(gone ? QStringLiteral("hall-printer-gone.png")
                                : QStringLiteral("hall-printer-refused.png"));
    session.activate(message);
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitUntilGone(message));
    EXPECT_FALSE(QFile::exists(cups.output(QStringLiteral("HallA4"))));
    EXPECT_FALSE(QFile::exists(letter));
  }
}

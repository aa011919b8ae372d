#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

class XSession;

// What an organiser does at the desk, step by step, with the mouse and keyboard only. The
// places are those the windows take on the 1366x768 desk monitor, where the main window opens
// maximised and its dialogs centred over it.
namespace e2e {

namespace desk {
constexpr QPoint kAutomaticGameLink{421, 354};
constexpr QPoint kCreateCardsLink{642, 350};
constexpr QPoint kReprintLink{644, 372};
constexpr QPoint kDirectSaleLink{869, 350};
constexpr QPoint kDistributionLink{903, 372};
constexpr QPoint kLaunchDrawLink{1114, 364};
constexpr QPoint kFirstGameOfList{100, 202};
constexpr QPoint kDisplayTab{365, 59}; // the ribbon's "Display" tab

// A place on the main window at each scale the tests run the desk at: 100, 125 and 150 %.
struct ScaledPlace {
  QPoint at100, at125, at150;
  // At the scale given as QT_SCALE_FACTOR is ("1", "1.25" or "1.5").
  QPoint at(QStringView scale) const { return scale == u"1.5" ? at150 : scale == u"1.25" ? at125 : at100; }
};
constexpr ScaledPlace kCreateCardsLinks{kCreateCardsLink, {711, 402}, {760, 541}};
constexpr ScaledPlace kReprintLinks{kReprintLink, {713, 430}, {771, 576}};
constexpr ScaledPlace kPlayButtons{{440, 116}, {549, 140}, {660, 160}}; // "Play" on the ribbon
} // namespace desk

// The sample loto game, START in its draw preparation and "Multi-Screen" on its draw screen.
inline const QString kLotoGame = QStringLiteral("Lotto Game Demonstration.dat");
constexpr QPoint kLotoStartPlaying{1056, 647}, kLotoMultiScreen{1206, 306};
// START in the 75-ball draw preparation.
constexpr QPoint kBingoStartPlaying{1072, 647};

// The main window, waited for after the start.
qulonglong waitForMainWindow(const XSession& session);
// The same once the splash has gone and the main window is the only one; 0 when it is not.
qulonglong waitForMainWindowAlone(const XSession& session);

// Saves the pages of the print preview titled `title` as the PDF `pdfPath` through "Create PDF"
// and its file dialog, then closes the preview.
bool savePreviewAsPdf(const XSession& session, const QString& pdfPath,
                      const QString& title = QStringLiteral("Pellandra - Cards preview"));

// Creates an automatic 75-ball game named `name` and makes it the current game.
bool createBingoGame(const XSession& session, const QString& name);

// Edits `count` cards of the current game with bar codes in the corner `barcodeCorner` (1 top
// right ... 4 bottom left), prints them and saves the print as the PDF `pdfPath`.
bool editAndPrintCards(const XSession& session, int count, int barcodeCorner, const QString& pdfPath);

// Reprints the cards `first` to `last` of the current game six to a page with bar codes in the
// corner `barcodeCorner`: the reprint window and the print preview it opens (0 when none came).
struct Reprint {
  qulonglong window = 0, preview = 0;
};
Reprint previewSixPerPage(const XSession& session, int first, int last, int barcodeCorner);
// Closes the reprint window, once its preview is gone.
bool closeReprint(const XSession& session, qulonglong reprint);
// The same, saving the print as the PDF `pdfPath`.
bool reprintSixPerPage(const XSession& session, int first, int last, int barcodeCorner,
                       const QString& pdfPath);

// Opens the draw preparation; with `permanent` its moves are written to the game file.
qulonglong openDrawPreparation(const XSession& session, bool permanent);

// A menu or drop-down list a click on `at` opens, waited for; 0 when none came.
qulonglong clickOpensMenu(const XSession& session, QPoint at);
// Whether `menu`, its item chosen, goes. A person's next step waits for it: a click made while a
// busy program has yet to take its menu down goes to the menu, which holds the pointer until
// then, and the keys typed next to the control that had them.
bool menuGoes(const XSession& session, qulonglong menu);
// Opens a menu with a click on `opener` and chooses its item at `item`, as a person does: the
// item once the menu shows, the next step once it has gone. False when it did not open or close.
bool chooseFromMenu(const XSession& session, QPoint opener, QPoint item);

// Does `act`, then answers with Enter the window it opens (titled `title`, when one is given)
// and waits for it to go; false when none came or it stayed.
bool answerWithEnter(const XSession& session, const std::function<void()>& act, const QString& title = {});
// Clicks `at` and answers the question that comes with Yes (Enter); false when none came.
bool clickAndConfirm(const XSession& session, QPoint at);

// Reads `code` as a reader does where the program takes no code, and answers with Enter the
// notice that comes; false when none came.
bool readCodeIsNoticed(const XSession& session, const QString& code);

// The result list that closing a draw shows: waited for among windows not in `before`, then closed.
bool closeShownResultList(const XSession& session, const QList<qulonglong>& before);

} // namespace e2e

#include "EveningSteps.h"

#include "XSession.h"

#include <QFileInfo>

namespace e2e {

namespace {
constexpr QPoint kGameName{673, 311}, kBingoKind{490, 405}, kCreateGame{673, 442};
constexpr QPoint kQuantity{624, 152}, kBarcodeCorner{765, 180}, kCreatePrint{673, 594};
constexpr int kFirstCornerItemY = 181, kCornerItemStep = 22;
constexpr QPoint kCreatePdfMenu{113, 8}; // from the top left of the preview's contents
// From the top left of the reprint window's contents.
constexpr QPoint kReprintCorner{800, 20}, kReprintFrom{359, 93}, kReprintTo{454, 93}, kReprintSix{787, 616};
constexpr QPoint kPermanentMoves{252, 622};
} // namespace

bool savePreviewAsPdf(const XSession& session, const QString& pdfPath, const QString& title) {
  const qulonglong preview = session.waitForWindow(title);
  if (!preview) return false;
  // The preview is named as it shows and maximised after: its menu is where it lies once it
  // fills the desk's width.
  const QRect place =
      session.settledPlace(preview, [](QRect place) { return place.width() == XSession::kDesk.width(); });
  if (!place.isValid()) return false;
  session.click(place.topLeft() + kCreatePdfMenu);
  const qulonglong save = session.waitForWindow(QStringLiteral("Save As PDF"));
  if (!save) return false;
  // The name goes to the dialog once it has the keyboard.
  session.activate(save);
  session.type(pdfPath);
  // The dialog lists the files the name typed so far may complete to, and that list takes an
  // Enter that comes while it shows, as it does a person's: Enter again until the dialog goes.
  bool saved = false;
  for (int enter = 0; enter < 3 && !saved; ++enter) {
    session.key(QStringLiteral("Return"));
    saved = session.waitUntilGone(save, 3000);
  }
  if (!saved) return false;
  if (!XSession::waitUntil([&] { return QFileInfo(pdfPath).size() > 0; })) return false;
  session.activate(preview);
  session.key(QStringLiteral("Escape"));
  return session.waitUntilGone(preview);
}

qulonglong waitForMainWindow(const XSession& session) {
  // The splash bears the program's name too; the main window is the one that fills the desk.
  qulonglong main = 0;
  XSession::waitUntil(
      [&] {
        for (qulonglong window : session.windows())
          if (session.name(window) == QLatin1String("Pellandra") && session.geometry(window).width() > 1000)
            main = window;
        return main != 0;
      },
      60000);
  return main;
}

qulonglong waitForMainWindowAlone(const XSession& session) {
  const qulonglong main = waitForMainWindow(session);
  if (!main || !XSession::waitUntil([&] { return session.windows() == QList<qulonglong>{main}; })) return 0;
  return main;
}

qulonglong clickOpensMenu(const XSession& session, QPoint at) {
  const QList<qulonglong> before = session.popups();
  session.click(at);
  qulonglong menu = 0;
  XSession::waitUntil([&] {
    for (const qulonglong popup : session.popups())
      if (!before.contains(popup)) menu = popup;
    return menu != 0;
  });
  return menu;
}

bool menuGoes(const XSession& session, qulonglong menu) {
  return XSession::waitUntil([&] { return !session.popups().contains(menu); });
}

bool chooseFromMenu(const XSession& session, QPoint opener, QPoint item) {
  const qulonglong menu = clickOpensMenu(session, opener);
  if (!menu) return false;
  session.click(item);
  return menuGoes(session, menu);
}

bool answerWithEnter(const XSession& session, const std::function<void()>& act, const QString& title) {
  const QList<qulonglong> before = session.windows();
  act();
  const qulonglong opened = session.waitForNewWindow(before);
  if (!opened || (!title.isEmpty() && session.name(opened) != title)) return false;
  session.activate(opened);
  session.key(QStringLiteral("Return"));
  return session.waitUntilGone(opened);
}

bool clickAndConfirm(const XSession& session, QPoint at) {
  return answerWithEnter(session, [&] { session.click(at); });
}

bool readCodeIsNoticed(const XSession& session, const QString& code) {
  return answerWithEnter(
      session, [&] { session.scan(code); }, QStringLiteral("Information"));
}

bool createBingoGame(const XSession& session, const QString& name) {
  session.click(desk::kAutomaticGameLink);
  const qulonglong window = session.waitForWindow(QStringLiteral("Create a new game [ Automatic ]"));
  if (!window) return false;
  session.click(kGameName);
  session.type(name);
  session.click(kBingoKind);
  const QList<qulonglong> before = session.windows();
  session.click(kCreateGame);
  const qulonglong done = session.waitForNewWindow(before, 60000);
  session.activate(done);
  session.key(QStringLiteral("Return"));
  if (!session.waitUntilGone(window)) return false;
  // The games list in name order: the new bingo game comes before the sample game.
  session.click(desk::kFirstGameOfList);
  return true;
}

bool editAndPrintCards(const XSession& session, int count, int barcodeCorner, const QString& pdfPath) {
  session.click(desk::kCreateCardsLink);
  const qulonglong edition = session.waitForWindow(QStringLiteral("Card creation"));
  if (!edition) return false;
  session.click(kQuantity);
  session.type(QString::number(count));
  if (!chooseFromMenu(session, kBarcodeCorner,
                      {kBarcodeCorner.x(), kFirstCornerItemY + kCornerItemStep * barcodeCorner}))
    return false;
  if (!clickAndConfirm(session, kCreatePrint)) return false;
  return savePreviewAsPdf(session, pdfPath) && session.waitUntilGone(edition);
}

Reprint previewSixPerPage(const XSession& session, int first, int last, int barcodeCorner) {
  session.click(desk::kReprintLink);
  const qulonglong reprint = session.waitForWindow(QStringLiteral("Reprint and view cards"));
  if (!reprint) return {};
  // Clicked once it stands where the window manager put it: a click aimed while it moves misses.
  const QRect place =
      session.settledPlace(reprint, [](QRect place) { return XSession::kDesk.contains(place); });
  if (!place.isValid()) return {};
  const qulonglong corners = clickOpensMenu(session, place.topLeft() + kReprintCorner);
  if (!corners) return {};
  for (int item = 0; item < barcodeCorner; ++item)
    session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  if (!menuGoes(session, corners)) return {};
  session.click(place.topLeft() + kReprintFrom);
  session.type(QString::number(first));
  session.click(place.topLeft() + kReprintTo);
  session.type(QString::number(last));
  session.click(place.topLeft() + kReprintSix);
  return {reprint, session.waitForWindow(QStringLiteral("Pellandra - Cards preview"))};
}

bool closeReprint(const XSession& session, qulonglong reprint) {
  if (session.exists(reprint)) {
    session.activate(reprint);
    session.key(QStringLiteral("Escape"));
  }
  return session.waitUntilGone(reprint);
}

bool reprintSixPerPage(const XSession& session, int first, int last, int barcodeCorner,
                       const QString& pdfPath) {
  const Reprint reprint = previewSixPerPage(session, first, last, barcodeCorner);
  return reprint.preview && savePreviewAsPdf(session, pdfPath) && closeReprint(session, reprint.window);
}

bool closeShownResultList(const XSession& session, const QList<qulonglong>& before) {
  const qulonglong shown = session.waitForNewWindow(before);
  if (!shown) return false;
  session.activate(shown);
  session.key(QStringLiteral("Escape"));
  return session.waitUntilGone(shown);
}

qulonglong openDrawPreparation(const XSession& session, bool permanent) {
  session.click(desk::kLaunchDrawLink);
  const qulonglong window = session.waitForWindow(QStringLiteral("Game Options"));
  if (window && permanent) session.click(kPermanentMoves);
  return window;
}

} // namespace e2e

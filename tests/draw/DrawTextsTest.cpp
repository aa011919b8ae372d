// The draw windows' words come from the text tables: in each language, the texts shown
// are the words of that language.
#include "Cards90.h"
#include "draw/DrawFeed.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/DrawAutomation.h"
#include "draw/windows/Tirage.h"
#include "draw/windows/ZTBis.h"
#include "draw/windows/ZZBis.h"
#include "shell/Services.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Principal.h"
#include "texts/Tirage.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The menu bar's entries, each followed by its items when `items` (a submenu by its title alone).
QStringList menuTexts(const QMenuBar* bar, bool items) {
  QStringList texts;
  for (const QAction* entry : bar->actions()) {
    texts << entry->text();
    // Without `items`, or for an entry that has no submenu, only the entry's own caption is kept.
    // Separators are left out, so the list holds captions only.
    if (!items || !entry->menu()) continue;
    for (const QAction* item : entry->menu()->actions())
      if (!item->isSeparator()) texts << item->text();
  }
  return texts;
}

} // namespace

// Each language case builds the windows in turn and appends their texts in a fixed order, which
// must match `texts` entry for entry. For French the count is 38: the first hall's menu gives 13
// (5 entries plus 8 submenu items), the second hall's 5, the two notices 5, the draw window 8,
// automation 4 and the pattern window 3.
TEST(DrawTextsTest, TheDrawWindowsShowTheWordsOfTheInterfaceLanguage) {
  const struct {
    const char* langue;
    QStringList texts;
  } cases[] = {
      {"Frc",
       {"-Affichage Ecran-",
        "N° et grille - associés",
        "N° et grille - alternés",
        "N° seul",
        "Fermer",
        "-Présentation du numéro-",
        "Normal",
        "Chiffres décorés",
        "Chiffres",
        "Boules colorées",
        "Tirer un numéro",
        "Écran",
        "Aide",
        "Options d'affichage",
        "Affichage du numéro",
        "Tirer un numéro",
        "Écran",
        "Aide",
        "Les autres options sont près de la fenêtre du tirage.",
        " Utiliser plusieurs écrans pendant un tirage",
        "Ou passez par le menu >> 'Tirer un numéro'.",
        "Pour changer ce texte :\nRevenez à l'écran précédent (écran du tirage)\nCliquez sur le bouton "
        "Permanent puis Permanent avec grille",
        "Modifier le texte",
        "Pour afficher",
        "les résultats",
        "Affichage en plein écran ...",
        "Arrêter les tirages automatiques.",
        "Carte en plein écran ...",
        "Masquer la carte affichée.",
        "Votre texte ici - Votre texte ici",
        "  -- PLEIN ÉCRAN - TIRAGE DES NUMÉROS -- \n---------------------------------------\nVous avez la "
        "possibilité de tirer les numéros de deux façons :\n 1) Tirage aléatoire, cliquer sur le bouton "
        "'Tirage'... \n 2) Double-cliquer sur un numéro de la grille pour tirer ce numéro...",
        "Tirage automatique >> EN COURS",
        "Tirage automatique >> TERMINÉ",
        "Tirage automatique >> ARRÊT ",
        "Tirage automatique >> DEMANDE D'ARRET",
        "Modèle - combinaisons gagnantes",
        "Nom du masque",
        "Code"}},
      {"Eng",
       {"-Display Screen-",
        "No. and Grid - Associates",
        "No. and Grid - Alternating",
        "N° only",
        "Close",
        "-Draw number presentation-",
        "Regular",
        "Digits Decoration",
        "Digits",
        "Colored Balls",
        "Draw a number",
        "Monitor",
        "Help",
        "Screen Display options",
        "Number displaying",
        "Draw a number",
        "Monitor",
        "Help",
        "The other options are organized near the main draw window.",
        " Using multiple screens in a draw",
        "Or via the menu and choose >> 'Draw a number'.",
        "To change this text:\nReturn to the previous screen (Draw screen)\nClick on the Permanent button "
        "and Permanent with grid",
        "Change text",
        "To Show",
        "results",
        "Full screen view...",
        "Stop automatic draws.",
        "Display card in full screen ...",
        "Hide displayed card ...",
        "Your text here - Your text here",
        " -- FULL SCREEN - DRAW NUMBERS -- \n---------------------------------------\nYou have the option "
        "of drawing the numbers in two ways:\n 1) Random draw, click on the 'Draw' button... \n 2) "
        "Double-click on a number in the grid to draw that number...",
        "Auto Draw >> IN PROGRESS",
        "Auto Draw >> DONE",
        "Auto Draw >> OFF ",
        "Auto Draw >> REQUEST STOP",
        "Pattern - winning combinations",
        "Template Name",
        "ID."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.langue);
    // Clearing the settings first means each language starts without the settings left by the
    // previous case.
    clearSettings();
    TempFolder folder;
    // The language code given here is the only thing that changes between cases; every text read
    // below comes through these services.
    ShellServices services(c.langue, "ZWK", folder.path());
    RecordingNotices notices;
    // Each hall gets its own feed. `lotoFeed` is handed to the draw window later through
    // `setAudience`.
    draw::DrawFeed bingoFeed, lotoFeed;
    TAAEZBis bingoHall(services, bingoFeed);
    TZTestBis lotoHall(services, lotoFeed);
    // The first hall's menus are read with their items and the second hall's by entry captions
    // only. The order of the two calls fixes where their texts fall in `shown`.
    QStringList shown = menuTexts(bingoHall.menuBar(), true) + menuTexts(lotoHall.menuBar(), false);

    const QList<QAction*> entries = bingoHall.menuBar()->actions();
    // The size check guards `last()`: the fifth entry is triggered, then a left press is sent
    // straight to `PnlTextePE`. Both must raise a notice, which gives the count of two.
    ASSERT_EQ(entries.size(), 5);
    entries.last()->trigger();
    // The press carries default positions, and `sendEvent` delivers it at once, so no event loop
    // is needed.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(bingoHall.PnlTextePE, &press);
    ASSERT_EQ(notices.seen().size(), 2);
    // Only the first and last lines of the help text are compared, so the lines between them can
    // change without failing this test.
    const QStringList help = notices.seen()[0].text.split(u'\n');
    shown << notices.seen()[0].title << help.first() << help.last() << notices.seen()[1].text
          << notices.seen()[1].title;
    // The notices are cleared so that the count after the full-screen help button starts from
    // zero.
    notices.clear();

    draw::DrawStart start;
    start.cardLines = cards90::randomGame(6, 4);
    start.gamePath = services.gamesFolder() + "Loto.dat";
    // The hooks get one callable that answers 0 to any argument and two nulls.
    TfrmTirage loto(services, start, nullptr, draw::DrawHooks{[](int) { return 0; }, nullptr, nullptr});
    loto.setAudience(lotoFeed);
    // The window is shown before its texts are read.
    loto.show();
    shown << loto.Panel16->text() << loto.Panel17->text() << loto.imgECR->toolTip() << loto.Image1->toolTip()
          << loto.AGR->toolTip() << loto.Button14->toolTip() << loto.EdtTitreCdr->placeholderText();
    loto.BtnAidePleinEcran->click();
    ASSERT_EQ(notices.seen().size(), 1);
    shown << notices.seen()[0].text;

    // The automation captions come straight from the services, with no window built.
    const draw::AutomationTexts automation = draw::automationTexts(services);
    shown << automation.running << automation.done << automation.off << automation.stopAsked;

    TFrmPat patterns(services);
    shown << patterns.windowTitle() << patterns.ListView1->headerItem()->text(0)
          << patterns.ListView1->headerItem()->text(1);
    // Compared as lines, so that a failure shows the words that differ.
    EXPECT_EQ(shown.join(u'\n').toStdString(), c.texts.join(u'\n').toStdString());
    // Several texts hold line breaks of their own, so lists of different lengths could join into
    // the same string. The count check rules that out.
    EXPECT_EQ(shown.size(), c.texts.size());
  }
}

// After a new session, the draw screen tells where the saved results are: the main screen's
// menu and its entry, by the captions they show, each quoted once.
TEST(DrawTextsTest, TheNewSessionTextNamesTheMenuEntryOfTheResultLists) {
  for (const char* language : {"Frc", "Eng"}) {
    SCOPED_TRACE(language);
    const ShellServices services(language, "ZWK", "/tmp");
    const QString text = services.text(texts::DrawNewSessionCanBegin);
    // The ribbon tab caption may stand anywhere in quotes, but the result-lists entry must close
    // the text.
    EXPECT_TRUE(text.contains(u'\'' + services.text(texts::RibbonMenuTab) + u'\'')) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u'\'' + services.text(texts::MainMenuResultLists) + u'\''))
        << text.toStdString();
    // This rejects an empty pair of quotes, and two captions set back to back.
    EXPECT_FALSE(text.contains(QStringLiteral("''")));
    // Every quote opens or closes a caption, apart from the apostrophe inside a word.
    qsizetype quotes = 0;
    // A quote with a letter on both sides is an apostrophe and is skipped. In "d'abord" it sits
    // between 'd' and 'a', so it is not counted. Two quoted captions then give exactly 4.
    for (qsizetype i = 0; i < text.size(); ++i)
      quotes += text[i] == u'\'' &&
                !(i > 0 && i + 1 < text.size() && text[i - 1].isLetter() && text[i + 1].isLetter());
    EXPECT_EQ(quotes, 4) << text.toStdString();
  }
}

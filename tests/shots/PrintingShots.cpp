/*
 * Builds PDF files and window pictures for the printing side of the program. It covers the sample
 * game's first cards with bar codes, the card edition in three presentations, a page for each
 * built-in model, bar codes on several corners and layouts, one styled card per style font, the
 * poster editor with small and large posters, and the raffle window with its tickets. Each PDF
 * comes from a fresh TMainForm: it gets its bar-code settings, then one layout call, then SavePdf.
 * The paper size set through PrinterSetup::current() is shared by every later print, so each
 * switch to Letter is followed by a switch back to A4.
 */
#include "app/AppWindowOpeners.h"
#include "app/StartupInstances.h"
#include "draw/Cards75.h"
#include "draw/Cards90.h"
#include "draw/TirageEngine.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/AAETirage.h"
#include "draw/windows/Autom.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/Tirage.h"
#include "games/GameIdentity.h"
#include "games/TCarte.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "games/windows/SaisieMan.h"
#include "models/BuiltInModels.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "platform/Paths.h"
#include "platform/PrinterSetup.h"
#include "platform/RecordFile.h"
#include "platform/windows/DesktopAlert.h"
#include "printing/CardStyles.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ImpMainPlans.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/MsgLang.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/FrmRenom.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/Principal.h"
#include "shell/windows/ZFrmVisual.h"
#include "shots/Shots.h"
#include "support/CardPrintLines.h"
#include "support/RecordingNotices.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>
#include <QToolBox>
#include <QTreeWidget>

// The first cards of the sample game with their bar codes, as the print window prints them:
// the codes a reader scans into the draw preparation.
void WindowShots::shootSampleCards() {
  // The sample game is the file named after services.DemoName with a .dat extension, read from the
  // games folder.
  const QString sample = services.DemoName + QStringLiteral(".dat");
  // The identifier returned for the sample file becomes the main bar-code prefix. This ties the
  // printed codes to that game.
  const QString identifier = CreationEnregistrementCodeBarre(services, sample).trimmed();
  // Cards are read as fixed records through the TCarte layout, and each record gives its card line
  // through LgnCarte.
  const platform::RecordFile game(services.gamesFolder() + sample, games::tcarte::layout());
  QStringList lines;
  // This reads records 1 to 4. A number that read() finds no record for is skipped, so the page
  // can hold fewer than four cards.
  for (int number = 1; number <= 4; ++number)
    if (const auto card = game.read(number)) lines.append(printLine(card->text(games::tcarte::LgnCarte)));
  TMainForm cards(services);
  // The corner code BD is the same one the model previews and the Letter bingo sheet use.
  cards.BarCode.BC_POS = QStringLiteral("BD");
  cards.BarCode.BC_PREFIX_PPAL = identifier;
  cards.layOutCards(printing::LayoutKind::FourPerPage, {.lines = lines});
  cards.SavePdf(folder + QStringLiteral("/sample-cards.pdf"));
  // Cards out of play, as the distribution window lists them, for a reader to scan there.
  lines.clear();
  // The same game file is read again for records 401 to 404, which the distribution window counts
  // as out of play.
  for (int number = 401; number <= 404; ++number)
    if (const auto card = game.read(number)) lines.append(printLine(card->text(games::tcarte::LgnCarte)));
  TMainForm outOfPlay(services);
  // The whole bar-code setting is copied, corner and prefix, so both PDFs carry codes for the same
  // game.
  outOfPlay.BarCode = cards.BarCode;
  outOfPlay.layOutCards(printing::LayoutKind::FourPerPage, {.lines = lines});
  outOfPlay.SavePdf(folder + QStringLiteral("/cards-to-hand-out.pdf"));
}

// Card edition on the sample game: the window, then six cards in each presentation as
// PDF (a personalised model, the standard layout, a predefined style); the reprint and
// the card lists then show the cards edited.
void WindowShots::shootCardEdition() {
  const QString sample = services.DemoName + QStringLiteral(".dat");
  // The sample's index among the games folder's .dat files is stored under ClicLB before the
  // edition window is created.
  chooseGame(sample);
  TfrmCreaCar edition(services, &frmMain);
  save(edition, QStringLiteral("card-edition"));
  // Each call resets the form with initialFrm. A negative style keeps the personalised model, and
  // any other value selects that predefined style. The print hook is replaced so the print is
  // written to a PDF, and a Yes reply is set for the question that validation asks.
  const auto edit = [&](const QString& name, int style) {
    edition.initialFrm();
    if (style >= 0) {
      edition.RbtPreDefClick();
      edition.CbxStylePreDef->setCurrentIndex(style);
    }
    edition.EdtNbCart->setText(QStringLiteral("6"));
    // The hook captures the name by reference. It is set again on every call and runs inside
    // BtnValiderClick, while that name is still alive.
    edition.showPrintWindow = [&](TMainForm& form) {
      form.SavePdf(folder + u'/' + name + QStringLiteral(".pdf"));
    };
    notices.answer(platform::mrYes);
    edition.BtnValiderClick();
  };
  // Style -1 is the model, 0 is the first predefined style and 12 is a later one. Each run edits
  // six cards.
  edit(QStringLiteral("edition-model"), -1);
  edit(QStringLiteral("edition-standard"), 0);
  edit(QStringLiteral("edition-styled"), 12);
  // These two windows are built after the three editions, so their lists already hold the edited
  // cards.
  TfrmReedit reprint(services, &frmMain);
  save(reprint, QStringLiteral("reprint"));
  TfrmImpress lists(services, &frmMain);
  save(lists, QStringLiteral("card-lists"));
}

// A page of every built-in model with its bar codes.
void WindowShots::shootModelPreviews() {
  // There is one PDF per built-in model, named after its resource under models/. main creates that
  // folder before any group runs.
  for (const models::BuiltInModel& model : models::builtInModels()) {
    TMainForm preview(services);
    preview.BarCode.BC_POS = QStringLiteral("BD");
    // A fixed seven-digit prefix is used because the previews are not tied to any game file.
    preview.BarCode.BC_PREFIX_PPAL = QStringLiteral("8888888");
    // The model name follows services.english(), so the preview matches the run's language. The
    // line arguments are empty, so the model's own layout is what shows.
    preview.EnvoiInfosImpressionIM(model.name(services.english()), {}, {}, {}, {}, {}, {},
                                   QStringLiteral("Y"));
    preview.SavePdf(folder + QStringLiteral("/models/") + QLatin1String(model.resource) +
                    QStringLiteral(".pdf"));
  }
}

// Cards with their bar codes where the page has room for them: the six-per-page reprints
// with a code on a top and on a bottom corner, the 75-ball model, the 75-ball sheet on
// Letter paper; and a styled card in each style font with 65-character texts.
void WindowShots::shootBarCodesAndStyles() {
  // Both info lines are long, so the texts must fit the width every layout gives them.
  const QString upper = QStringLiteral("SUPER LOTO DU COMITE DES FETES - SAMEDI 20 H 30 - SALLE POLYVALENT");
  const QString lower = QStringLiteral("See >> pellandra.example - doors open at 7 pm - snacks and drinks");
  // Twelve 90-ball and twelve 75-ball lines carry the two info lines. They serve as the input for
  // every PDF in this group.
  const QStringList loto = printLines(12, printLine90, {.infA = upper, .infB = lower});
  const QStringList bingo = printLines(12, printLine75, {.infA = upper, .infB = lower});
  // The helper makes one form per file with the given corner and a fixed prefix. The layout
  // callback fills the form, and the result goes under cards/.
  const auto print = [&](const QString& name, const QString& corner,
                         const std::function<void(TMainForm&)>& layout) {
    TMainForm form(services);
    form.BarCode.BC_POS = corner;
    form.BarCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
    layout(form);
    form.SavePdf(folder + QStringLiteral("/cards/") + name + QStringLiteral(".pdf"));
  };
  // The cards folder must exist before the first SavePdf writes into it.
  QDir().mkpath(folder + QStringLiteral("/cards"));
  // The HD and BG corners each get three layouts, which gives six PDFs, for example
  // six-per-page-90-HD and model-75-BG.
  for (const QString& corner : {QStringLiteral("HD"), QStringLiteral("BG")}) {
    print(QStringLiteral("six-per-page-90-") + corner, corner,
          [&](TMainForm& f) { f.FormCreateAA(nullptr, loto, {}, {}); });
    print(QStringLiteral("six-per-page-75-") + corner, corner,
          [&](TMainForm& f) { f.layOutCards(printing::LayoutKind::BingoSixPerPage, {.lines = bingo}); });
    print(QStringLiteral("model-75-") + corner, corner, [&](TMainForm& f) {
      f.EnvoiInfosImpressionIM(services.BSBNG_NRM.name, bingo, {}, {}, {}, {}, {}, QStringLiteral("N"));
    });
  }
  // Letter is set on the shared printer setup only for this one sheet. A4 comes back straight
  // after, so later shots print on A4.
  platform::PrinterSetup::current().setPaper(platform::kLetter);
  print(QStringLiteral("six-per-page-75-letter"), QStringLiteral("BD"),
        [&](TMainForm& f) { f.layOutCards(printing::LayoutKind::BingoSixPerPage, {.lines = bingo}); });
  platform::PrinterSetup::current().setPaper(platform::kA4);
  QStringList fonts;
  // Entries run from 1 to kStyleCount, and index 0 is not visited. If two styles share a font name
  // (NmPl), only the first gets a PDF. For example, when entries 1 and 2 share a font, only
  // styled-<font> from entry 1 is written.
  for (int entry = 1; entry <= kStyleCount; ++entry) {
    const CardStyle& style = StylesPreDef()[std::size_t(entry)];
    if (fonts.contains(style.NmPl)) continue;
    fonts << style.NmPl;
    print(QStringLiteral("styled-") + style.NmPl, {}, [&](TMainForm& f) {
      // Only the first three 90-ball lines are used. The style pointer refers to the
      // StylesPreDef() entry and is used before the loop moves on.
      f.layOutCards(printing::LayoutKind::Styled, {.lines = loto.mid(0, 3), .style = &style});
    });
  }
}

// The poster editor on a new poster, then that poster printed small and large.
void WindowShots::shootPosters() {
  TFrmCraff posters(services, &frmMain);
  save(posters, QStringLiteral("posters-list"));
  posters.ZEdtNomFich->setText(QStringLiteral("Loto 12/05"));
  // The file name is set first, then the create button makes the new poster that the editor fills.
  posters.ZBtnCreaAff->click();
  const std::pair<QComboBox*, const char*> fonts[] = {{posters.ZLHCBXFT, "Bebas Neue"},
                                                      {posters.ZLTCBXFT, "Roboto Slab"},
                                                      {posters.ZLMCBXFT, "DejaVu Sans"},
                                                      {posters.ZTDCBXFT, "League Spartan"},
                                                      {posters.ZLBCBXFT, "Liberation Serif"}};
  // findText gives -1 when a family is not in the list. std::max turns that into index 0, the
  // first font.
  for (const auto& [list, family] : fonts)
    list->setCurrentIndex(std::max(0, list->findText(QString::fromLatin1(family))));
  posters.ZLHCBXCL->setCurrentIndex(13); // red
  posters.ZLTCBXCL->setCurrentIndex(10); // navy
  // This is the same colour index as the top line's.
  posters.ZTDCBXCL->setCurrentIndex(13);
  posters.ZLBCBXCL->setCurrentIndex(6); // green
  posters.ZLHTTGT->click();
  save(posters, QStringLiteral("posters-editor"));
  TMainForm small(services);
  // Both posters are built from the editor's ValSl values. The small plan is called with 4 and the
  // large one with 1.
  FormCreatePlanAff(small, services, posters.ValSl, 4);
  small.SavePdf(folder + QStringLiteral("/posters-small.pdf"));
  posters.RadioButton2->click();
  save(posters, QStringLiteral("posters-editor-large"));
  TMainForm large(services);
  FormCreatePlanAffGrd(large, services, posters.ValSl, 1);
  large.SavePdf(folder + QStringLiteral("/posters-large.pdf"));
  // The large poster is printed again on Letter, and A4 is then restored for the groups that
  // follow.
  platform::PrinterSetup::current().setPaper(platform::kLetter);
  TMainForm largeLetter(services);
  FormCreatePlanAffGrd(largeLetter, services, posters.ValSl, 1);
  largeLetter.SavePdf(folder + QStringLiteral("/posters-large-letter.pdf"));
  platform::PrinterSetup::current().setPaper(platform::kA4);
  posters.Button4->click();
}

// The raffle window on a new raffle, and a page of its tickets.
void WindowShots::shootRaffle() {
  TFrmTbl raffle(services, &frmMain);
  save(raffle, QStringLiteral("raffle-series"));
  // The series name is set before Button2 creates the raffle.
  raffle.Edit13->setText(QStringLiteral("Spring raffle"));
  raffle.Button2->click();
  const std::pair<QLineEdit*, const char*> texts[] = {
      {raffle.Edit2, "Saint-Amand Festival Committee"},
      {raffle.Edit3, "GRAND SPRING RAFFLE"},
      {raffle.Edit4, "1st prize: a weekend for two by the sea"},
      {raffle.Edit5, "2nd prize: a 55 cm flat screen - 3rd prize: a mountain bike"},
      {raffle.Edit6, "and forty more prizes from the shops of the village"},
      {raffle.Edit7, "Draw on Saturday 23 March at 9 pm, village hall"},
      {raffle.Edit77, "Winning numbers posted at the town hall"},
      {raffle.Edit8, "Price of the ticket: 2 euros"},
      {raffle.Edit9, "Keep this ticket until the draw"},
      {raffle.Edit10, "Saint-Amand"},
      {raffle.Edit11, "Village hall"},
      {raffle.Edit12, "Saturday 23 March"}};
  // Each text is plain ASCII, so fromLatin1 reads it unchanged.
  for (const auto& [input, text] : texts)
    input->setText(QString::fromLatin1(text));
  save(raffle, QStringLiteral("raffle-template"));
  raffle.sButton6->click();
  // Rows 4 to 7 of the list opened by sButton6 are selected before the printing picture is taken.
  for (int row : {4, 5, 6, 7})
    raffle.sListBox1->item(row)->setSelected(true);
  save(raffle, QStringLiteral("raffle-printing"));
  TMainForm tickets(services);
  // Four ticket numbers are printed with the fields the template holds, first on A4, then on
  // Letter.
  FormCreatePlanTbl(tickets, services, {"00001", "00002", "00003", "00004"}, raffle.fields());
  tickets.SavePdf(folder + QStringLiteral("/raffle-tickets.pdf"));
  platform::PrinterSetup::current().setPaper(platform::kLetter);
  TMainForm ticketsLetter(services);
  FormCreatePlanTbl(ticketsLetter, services, {"00001", "00002", "00003", "00004"}, raffle.fields());
  ticketsLetter.SavePdf(folder + QStringLiteral("/raffle-tickets-letter.pdf"));
  // A4 is restored so the sales and model groups do not print on Letter.
  platform::PrinterSetup::current().setPaper(platform::kA4);
  raffle.Passage = true;
  raffle.hide();
}

/*
 * Drives the print-preview window TMainForm through its menu actions and entry points, and checks
 * what it produces. The tests cover zoom limits and menu marks, page tabs kept in step with the
 * preview and thumbnails, progress and error notices during layout, the printer's orientation
 * after closing, and PDF saving with localized failure messages. Each test builds its own
 * ShellServices and form. The recording helpers for notices and progress are declared before the
 * form, and the test then reads what the form reported to them. The model tests first make model
 * folders and install the built-in models, so EnvoiInfosImpressionIM has models to read.
 */
#include "printing/windows/ImpMain.h"

#include "models/BuiltInModels.h"
#include "models/ModelInstaller.h"
#include "platform/Ean13.h"
#include "texts/ImpMain.h"

#include "platform/windows/PageTabs.h"
#include "platform/windows/PrintPreview.h"
#include "platform/windows/ThumbnailPreview.h"
#include "shell/Services.h"
#include "support/CardPrintLines.h"
#include "support/InjectedWriteFailure.h"
#include "support/ModelFolders.h"
#include "support/RecordingNotices.h"
#include "support/RecordingProgress.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPdfDocument>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

using platform::ZoomMode;

namespace {

// The codes drawn on every page of the form's document, page by page.
std::vector<QString> codesIn(TMainForm& form) {
  std::vector<QString> codes;
  // Walks the pages in order and each page's ops in drawing order, so the list keeps both orders.
  // Ops of any kind other than Ean13 are skipped.
  for (int p = 0; p < form.document().pageCount(); ++p)
    for (const platform::PageOp& op : form.document().page(p).ops)
      if (op.kind == platform::PageOp::Ean13) codes.push_back(op.text);
  return codes;
}

} // namespace

// Triggers each zoom item and then opens the zoom popup. 25 % is raised to 30 and 200 % is lowered
// to 159, and those clamped zooms have no menu mark, so their items end up unchecked.
TEST(ImpMainTest, ZoomIsHeldBetween30And159AndTheMenuMarksTheCurrentMode) {
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  // For each case: the item to trigger, the zoom expected after triggering it, and the mark
  // ZoomItemToMark must give for that zoom. A mark of -1 means no item matches, so none is
  // checked.
  const struct {
    QAction* item;
    int zoom;
    int mark;
  } cases[] = {
      {form.Zoom25, 30, -1},  {form.Zoom50, 50, 1},    {form.Zoom100, 100, 2},
      {form.Zoom150, 150, 3}, {form.Zoom200, 159, -1},
  };
  for (const auto& c : cases) {
    c.item->trigger();
    EXPECT_EQ(form.PrintPreview->zoom(), c.zoom);
    // The popup is opened before every check of the marks, so the marks that are read are the ones
    // the popup shows.
    form.ZoomPopupClick();
    EXPECT_EQ(ZoomItemToMark(form.PrintPreview->zoomMode(), form.PrintPreview->zoom()), c.mark);
    EXPECT_EQ(c.item->isChecked(), c.mark >= 0);
  }
  // Whole-page mode takes the mark away from the percentage items, and the zoom it sets still lies
  // within 30..159.
  form.ZoomWholePage->trigger();
  form.ZoomPopupClick();
  EXPECT_TRUE(form.ZoomWholePage->isChecked());
  EXPECT_FALSE(form.Zoom150->isChecked());
  // The fit modes have their own marks, 5 and 6. Here they are asked for with a zoom of 100, which
  // in percentage mode would give mark 2.
  EXPECT_EQ(ZoomItemToMark(ZoomMode::PageWidth, 100), 5);
  EXPECT_EQ(ZoomItemToMark(ZoomMode::PageHeight, 100), 6);
  EXPECT_GE(form.PrintPreview->zoom(), 30);
  EXPECT_LE(form.PrintPreview->zoom(), 159);
}

// Nine cards at four per page make 3 pages (4 + 4 + 1), with one tab per page labelled from 1.
TEST(ImpMainTest, PageTabsFollowThePagesAndTheThumbnails) {
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  // Opening the File menu before anything is laid out leaves Print disabled.
  form.FilePopupClick();
  EXPECT_FALSE(form.FilePrint->isEnabled()) << "nothing to print";
  form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(9, printLine90)});
  ASSERT_EQ(form.PageNavigator->count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(form.PageNavigator->tabText(i), QString::number(i + 1));
  EXPECT_EQ(form.PageNavigator->currentIndex(), 0);
  // Tab index 2 maps to preview page 3, because the preview counts pages from 1, and to thumbnail
  // row 2. Choosing thumbnail row 1 moves the tabs back to index 1.
  form.PageNavigator->setCurrentIndex(2);
  EXPECT_EQ(form.PrintPreview->currentPage(), 3);
  EXPECT_EQ(form.ThumbnailPreview->currentIndex().row(), 2);
  form.ThumbnailPreview->setCurrentIndex(form.ThumbnailPreview->model()->index(1, 0));
  EXPECT_EQ(form.PageNavigator->currentIndex(), 1);
  // Showing the window checks that tabs added while it was hidden get a height, and that at most
  // the three pages have been rendered as thumbnails.
  form.show();
  EXPECT_GT(form.PageNavigator->height(), 0) << "the tabs added before showing are visible";
  EXPECT_LE(form.ThumbnailPreview->renderedCount(), 3);
  form.hide();

  // EnvoiTab with an empty list leaves a single tab, selected, in place of the three.
  form.EnvoiTab(nullptr, {}, "Jeu", "List");
  EXPECT_EQ(form.PageNavigator->count(), 1);
  EXPECT_EQ(form.PageNavigator->currentIndex(), 0);
}

// The progress window counts the layout to its end and goes only once the preview has
// its pages, so it never sits on a count short of the end while the preview is built.
TEST(ImpMainTest, TheProgressWindowStaysUntilThePreviewIsReady) {
  // Records the tab count at the moment progress ends. It reads the count through a callback that
  // is set once the form exists.
  struct Watch : RecordingProgress {
    std::function<int()> tabs;
    int tabsAtEnd = -1;
    void end() override {
      tabsAtEnd = tabs();
      RecordingProgress::end();
    }
  } progress;
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  // The lambda holds the form by reference. It is called only from end() during layOutCards, while
  // the form is alive.
  progress.tabs = [&form] { return form.PageNavigator->count(); };
  form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(9, printLine90)});
  // Three tabs already present at end() means the preview was built before the progress window
  // went. The last step stands at the maximum, with the text for page 3 of 3.
  EXPECT_EQ(progress.tabsAtEnd, 3);
  ASSERT_FALSE(progress.steps.isEmpty());
  EXPECT_EQ(progress.steps.back().position, progress.maximum);
  EXPECT_EQ(progress.steps.back().text, services.text(texts::CreatingPagePrefix) + "3 / 3.");
}

// Of six lines, the sixth is cut to 50 characters. The layout stops with one notice, the progress
// window is begun once and then gone, and the five good cards keep their two pages (4 + 1).
TEST(ImpMainTest, AShortPrintLineEndsTheLayoutWithAMessageAndKeepsTheCardsBefore) {
  RecordingNotices notices;
  RecordingProgress progress;
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  QStringList list = printLines(6, printLine90);
  // The line at index 5 is reported as 00006: numbered from 1, with five digits.
  list[5] = list[5].left(50);
  form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = list});
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text, services.text(texts::IncompletePrintLineStopsAt) + "00006");
  EXPECT_EQ(progress.begun, 1);
  EXPECT_FALSE(progress.running()); // the progress window went with the error
  EXPECT_EQ(form.PageNavigator->count(), 2);
}

// The inner scope destroys the landscape form after reject(). The next form's single card at four
// per page must then come out portrait.
TEST(ImpMainTest, ClosingPutsThePrinterBackToPortraitForTheNextJob) {
  ShellServices services("Eng", "ZWK", "/tmp");
  {
    TMainForm sheets(services);
    sheets.FormCreateAA(nullptr, printLines(6, printLine90), {}, {});
    // FormCreateAA lays its pages out landscape: wider than high.
    EXPECT_GT(sheets.document().pageSize().width(), sheets.document().pageSize().height());
    sheets.reject();
  }
  TMainForm next(services);
  next.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(1, printLine90)});
  EXPECT_LT(next.document().pageSize().width(), next.document().pageSize().height());
}

// SavePdf with no pages returns false and raises one notice. After four cards are laid out, it
// writes a file that starts with the PDF signature.
TEST(ImpMainTest, SavePdfWritesTheWholeDocumentOrReportsAndChangesNothing) {
  RecordingNotices notices;
  ShellServices services("Eng", "ZWK", "/tmp");
  TMainForm form(services);
  TempFolder folder;
  EXPECT_FALSE(form.SavePdf(folder.file("empty.pdf")));
  EXPECT_EQ(notices.seen().size(), 1);
  form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(4, printLine90)});
  EXPECT_TRUE(form.SavePdf(folder.file("cards.pdf")));
  EXPECT_TRUE(TempFolder::read(folder.file("cards.pdf")).startsWith("%PDF"));

  // The menu asks for the file through the file picker; cancelling writes nothing.
  notices.clear();
  // The first trigger has no picker answer queued, so nothing is written. The second gets
  // menu.pdf. Both show the picker, and the folder ends up with only the two written files.
  form.CrerPDF1->trigger();
  notices.answerFile(folder.file("menu.pdf"));
  form.CrerPDF1->trigger();
  ASSERT_EQ(notices.seen().size(), 2);
  EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::SaveFile);
  EXPECT_TRUE(TempFolder::read(folder.file("menu.pdf")).startsWith("%PDF"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"cards.pdf", "menu.pdf"}));
}

// A PDF that cannot be written says so in the window's own words, then the cause, in the
// interface's language; the PDF that stood there stays as it was, and nothing is left beside it.
TEST(ImpMainTest, AFailedPdfSaysItWasNotSavedAndWhyInTheInterfaceLanguage) {
  // Each case pairs an errno, injected into every write, with the cause sentence expected in
  // English and in French. With 0 nothing is injected, and the save targets a subfolder that does
  // not exist.
  const struct {
    const char* name;
    int refusal; // injected into every write; 0 for the folder gone
    const char* english;
    const char* french;
  } cases[] = {
      {"full disk", ENOSPC, "the disk is full.", "le disque est plein."},
      {"read-only disk", EROFS, "the disk is read-only.", "le disque est en lecture seule."},
      {"unwritable folder", EACCES, "writing in this folder is not allowed.",
       "l'écriture dans ce dossier est refusée."},
      {"folder gone", 0, "the file or its folder does not exist.", "le fichier ou son dossier n'existe pas."},
  };
  for (const char* language : {"Eng", "Frc"}) {
    const bool english = language == std::string("Eng");
    RecordingNotices notices;
    ShellServices services(language, "ZWK", "/tmp");
    TMainForm form(services);
    form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(4, printLine90)});
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(language) + ", " + c.name);
      TempFolder folder;
      // A refusal case saves over an existing cards.pdf that holds "the old PDF". The
      // missing-folder case points into gone/, which is never created.
      const QString path = folder.file(c.refusal ? "cards.pdf" : "gone/cards.pdf");
      if (c.refusal) folder.write("cards.pdf", "the old PDF");
      notices.clear();
      {
        std::optional<InjectedWriteFailure> refused;
        if (c.refusal) refused.emplace(c.refusal);
        EXPECT_FALSE(form.SavePdf(path));
      }
      ASSERT_EQ(notices.seen().size(), 1);
      // The notice is the PdfNotSaved text with the native path filled in, then the cause on a new
      // line. French puts a space before the colon.
      EXPECT_EQ(notices.seen()[0].text,
                services.text(texts::PdfNotSaved).arg(QDir::toNativeSeparators(path)) +
                    (english ? "\nCause: " : "\nCause : ") +
                    QString::fromUtf8(english ? c.english : c.french));
      // Hidden files are listed too, so a temporary file left beside the target would show up. The
      // old file must keep its content.
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                c.refusal ? QStringList{"cards.pdf"} : QStringList{});
      if (c.refusal) {
        EXPECT_EQ(TempFolder::read(path), "the old PDF");
      }
    }
  }
}

// The file picker speaks the build's language: its title and filters come from the texts.
TEST(ImpMainTest, ThePdfPickerSpeaksTheLanguageOfTheBuild) {
  // With no answer queued, triggering the menu shows the picker once. Its title and its filters,
  // one per line, must be in the language given to ShellServices.
  for (const char* language : {"Frc", "Eng"}) {
    SCOPED_TRACE(language);
    RecordingNotices notices;
    ShellServices services(language, "ZWK", "/tmp");
    TMainForm form(services);
    form.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(1, printLine90)});
    form.CrerPDF1->trigger();
    ASSERT_EQ(notices.seen().size(), 1);
    const bool french = language == std::string("Frc");
    EXPECT_EQ(notices.seen()[0].title, french ? "Enregistrer en PDF" : "Save As PDF");
    EXPECT_EQ(notices.seen()[0].text, french ? "Fichiers PDF (*.pdf)\nTous les fichiers (*.*)"
                                             : "PDF Files (*.pdf)\nAll Files (*.*)");
  }
}

// A model's cards through the print window: the model is read from its folder, the cards
// carry their bar codes (a sample's code is the preview identifier and "00000"), and the
// PDF of the preview reads back with its pages, paper and card lines.
TEST(ImpMainTest, EnvoiInfosImpressionIMPrintsThroughAModelWithBarCodes) {
  TempFolder folder;
  ShellServices services("Eng", "ZWK", folder.path());
  makeModelFolders(services);
  models::installBuiltInModels(services, services);
  TMainForm form(services);
  // The form's bar-code settings are corner BD and a seven-digit prefix. Each expected code is the
  // prefix plus the five-digit card number, completed with the EAN-13 check digit, e.g. 1234567 +
  // 00001.
  form.BarCode.BC_POS = QStringLiteral("BD");
  form.BarCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
  QStringList list = printLines(4, printLine90);
  // Writes "Grand loto" over the ten characters starting at index 88 of the first line, so the PDF
  // text can be searched for it.
  list[0].replace(88, 10, QStringLiteral("Grand loto"));
  // The model name has spaces at both ends and still resolves. Four cards at three per page give
  // two pages (3 + 1).
  form.EnvoiInfosImpressionIM(" 3 Cards per page ", list, "", "", "", "", "", "N");
  ASSERT_EQ(form.document().pageCount(), 2);
  EXPECT_EQ(codesIn(form), (std::vector<QString>{platform::ean13::complete("123456700001"),
                                                 platform::ean13::complete("123456700002"),
                                                 platform::ean13::complete("123456700003"),
                                                 platform::ean13::complete("123456700004")}));

  ASSERT_TRUE(form.SavePdf(folder.file("model.pdf")));
  QPdfDocument pdf;
  ASSERT_EQ(pdf.load(folder.file("model.pdf")), QPdfDocument::Error::None);
  EXPECT_EQ(pdf.pageCount(), 2);
  // 595.3 x 841.9 points is portrait A4.
  EXPECT_NEAR(pdf.pagePointSize(0).width(), 595.3, 1);
  EXPECT_NEAR(pdf.pagePointSize(0).height(), 841.9, 1);
  const QString text = pdf.getAllText(0).text();
  EXPECT_TRUE(text.contains("Grand loto")) << text.toStdString();
  EXPECT_TRUE(text.contains("00001")) << text.toStdString();

  TMainForm preview(services);
  preview.BarCode.BC_POS = QStringLiteral("HG");
  preview.BarCode.BC_PREFIX_PPAL = QStringLiteral("8888888");
  // With no lines and "Y" as the last argument, the preview prints one sample page. All three of
  // its cards carry the prefix followed by 00000.
  preview.EnvoiInfosImpressionIM("3 Cards per page", {}, "", "Mon loto", "", "", "", "Y");
  ASSERT_EQ(preview.document().pageCount(), 1);
  int sampleCodes = 0;
  for (const platform::PageOp& op : preview.document().page(0).ops)
    sampleCodes += op.kind == platform::PageOp::Ean13 && op.text == platform::ean13::complete("888888800000");
  EXPECT_EQ(sampleCodes, 3);
  EXPECT_EQ(preview.Presentation[1].text(models::tprespers::SpeTxtComtYN), "1");
}

// The display correction of a 150 % desktop, set on the options page, changes nothing of a
// model's printed pages: the PDF of the print window reads back the same, pixel for pixel.
TEST(ImpMainTest, AModelPrintsTheSameAtAnyDisplayCorrection) {
  // Prints the same two-card model with DPI_INT at 100 and then at 150, each time through a fresh
  // form. It compares the first page of each PDF rendered at 1240 x 1754 pixels.
  TempFolder folder;
  ShellServices services("Eng", "ZWK", folder.path());
  makeModelFolders(services);
  models::installBuiltInModels(services, services);
  services.Utils_Code_Barre_YN = QStringLiteral("Y");
  std::vector<QImage> pages;
  for (const int scale : {100, 150}) {
    services.DPI_INT = scale;
    TMainForm form(services);
    form.BarCode.BC_POS = QStringLiteral("BD");
    form.BarCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
    form.EnvoiInfosImpressionIM("2 Cards per page", printLines(2, printLine90), "", "", "", "", "", "N");
    const QString path = folder.file(QStringLiteral("at%1.pdf").arg(scale));
    ASSERT_TRUE(form.SavePdf(path));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    pages.push_back(pdf.render(0, QSize(1240, 1754)));
  }
  // Two null images would also compare equal, so the first render is checked for content.
  EXPECT_FALSE(pages[0].isNull());
  EXPECT_TRUE(pages[0] == pages[1]) << "the page at 150 % differs from the page at 100 %";
}

// A model that leaves some cards no room for their codes is told before anything is
// printed, with the number of cards and a model of the same game that has room for every
// code; that model then prints every code. A layout with room says nothing.
TEST(ImpMainTest, CardsThatWillHaveNoCodeAreToldWithAModelThatHasRoom) {
  RecordingNotices notices;
  TempFolder folder;
  ShellServices services("Frc", "ZWK", folder.path());
  makeModelFolders(services);
  models::installBuiltInModels(services, services);
  services.Utils_Code_Barre_YN = QStringLiteral("Y");
  // Both forms get the same bar-code settings and twelve printLine75 lines. Only the model name
  // differs.
  const auto print = [&](TMainForm& form, const QString& model) {
    form.BarCode.BC_POS = QStringLiteral("BD");
    form.BarCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
    form.EnvoiInfosImpressionIM(model, printLines(12, printLine75), "", "", "", "", "", "N");
  };
  TMainForm crowded(services);
  print(crowded, "6 Grilles par page");
  // codesLeftOut counts the cards whose code found no room. The single notice gives that count and
  // the name of a model that has room.
  const int missing = crowded.document().codesLeftOut();
  ASSERT_GT(missing, 0);
  ASSERT_EQ(notices.seen().size(), 1u);
  const QString told = notices.seen()[0].text;
  // The text before the %2 placeholder, with %1 filled by the count, is the fixed start of the
  // notice. What follows, up to " » ", is the suggested model name.
  const QString before =
      services.text(texts::NoBarcodeRoomOtherModelFits).arg(missing).section(QStringLiteral("%2"), 0, 0);
  ASSERT_TRUE(told.startsWith(before)) << told.toStdString();
  const QString roomy = told.mid(before.size()).section(QStringLiteral(" » "), 0, 0);
  // The suggestion must name a model file for which FichierBaseYN answers "Y".
  EXPECT_TRUE(models::FichierBaseYN(roomy + ".dat") == "Y") << roomy.toStdString();

  notices.clear();
  // Printing with the suggested model leaves no code out: all 12 cards carry one. A FormCreateAA
  // layout with the same settings afterwards raises no notice either.
  TMainForm suggested(services);
  print(suggested, roomy);
  EXPECT_EQ(suggested.document().codesLeftOut(), 0);
  EXPECT_EQ(codesIn(suggested).size(), 12u);
  TMainForm fixed(services);
  fixed.BarCode = suggested.BarCode;
  fixed.FormCreateAA(nullptr, printLines(12, printLine90), "", "");
  EXPECT_TRUE(notices.seen().isEmpty());
}

// The main window's bar-code option decides for every layout whether a card that has a
// corner and a game identifier carries its code.
TEST(ImpMainTest, TheBarCodeOptionTurnsTheCodesOfEveryLayoutOnAndOff) {
  TempFolder folder;
  ShellServices services("Eng", "ZWK", folder.path());
  makeModelFolders(services);
  models::installBuiltInModels(services, services);
  // Three layouts, each printing one card on one page.
  const std::pair<const char*, std::function<void(TMainForm&)>> layouts[] = {
      {"four per page",
       [](TMainForm& f) {
         f.layOutCards(printing::LayoutKind::FourPerPage, {.lines = printLines(1, printLine90)});
       }},
      {"sheets of six", [](TMainForm& f) { f.FormCreateAA(nullptr, printLines(1, printLine90), "", ""); }},
      {"model",
       [](TMainForm& f) {
         f.EnvoiInfosImpressionIM("3 Cards per page", printLines(1, printLine90), "", "", "", "", "", "N");
       }},
  };
  // Utils_Code_Barre_YN is set on the services before each form is built. Corner and prefix are
  // set in both cases, yet only "Y" gives the card its code.
  for (const char* option : {"Y", "N"}) {
    services.Utils_Code_Barre_YN = QLatin1String(option);
    for (const auto& [name, layout] : layouts) {
      SCOPED_TRACE(std::string(name) + ", option " + option);
      TMainForm form(services);
      form.BarCode.BC_POS = QStringLiteral("HG");
      form.BarCode.BC_PREFIX_PPAL = QStringLiteral("1234567");
      layout(form);
      ASSERT_EQ(form.document().pageCount(), 1);
      EXPECT_EQ(codesIn(form).size(), option == std::string("Y") ? 1u : 0u);
    }
  }
}

// A model that is missing prints the page that says no card is visible; a short print
// line stops the job with the print window's message.
TEST(ImpMainTest, EnvoiInfosImpressionIMWithoutModelOrWithAShortLine) {
  RecordingNotices notices;
  TempFolder folder;
  ShellServices services("Frc", "ZWK", folder.path());
  makeModelFolders(services);
  models::installBuiltInModels(services, services);
  // A model name with no installed file gives one page that carries the French message that no
  // card is visible.
  TMainForm missing(services);
  missing.EnvoiInfosImpressionIM("Pas de modèle", printLines(3, printLine90), "", "", "", "", "", "N");
  ASSERT_EQ(missing.document().pageCount(), 1);
  bool said = false;
  for (const platform::PageOp& op : missing.document().page(0).ops)
    said = said || op.text == QStringLiteral("Aucune carte n'est visible pour ce modèle...");
  EXPECT_TRUE(said);

  RecordingProgress progress;
  TMainForm form(services);
  QStringList list = printLines(5, printLine90);
  list[4] = list[4].left(30);
  form.EnvoiInfosImpressionIM("3 Cartes par page", list, "", "", "", "", "", "N");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text, services.text(texts::IncompletePrintLineStopsAt) + "00005");
  EXPECT_EQ(progress.begun, 1);
  EXPECT_FALSE(progress.running()); // the progress window went with the error
  EXPECT_EQ(form.document().pageCount(), 2);
}

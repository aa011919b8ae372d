/*
 * Shows the print preview window that every print job goes through. Each entry point, such as
 * layOutCards, FormCreateAA, EnvoiTab and EnvoiInfosImpressionIM, wraps its own layout function
 * and hands it to layOut. layOut keeps that function in layout_ and runs it on document_ through
 * runLayout. runLayout supplies the shared context, runs the progress window, stops cleanly on a
 * faulty print line and refreshes the previews. Printing on chosen paper reruns the kept layout on
 * another document. done puts the document back to A4 portrait for the next job.
 */
#include "printing/windows/ImpMain.h"

#include "models/ModelRenderer.h"
#include "models/PresModelStore.h"
#include "platform/Notices.h"
#include "platform/PageRenderer.h"
#include "platform/Paths.h"
#include "platform/Progress.h"
#include "platform/windows/PageTabs.h"
#include "platform/windows/PrintPreview.h"
#include "platform/windows/PrinterOutput.h"
#include "platform/windows/ThumbnailPreview.h"
#include "printing/CardStyles.h"
#include "printing/CodeRoom.h"
#include "printing/ListLayout.h"
#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "shell/windows/PrintOnChosenPaper.h"
#include "texts/Common.h"
#include "texts/ImpMain.h"

#include <QDir>
#include <QMenuBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <optional>

using platform::ZoomMode;

namespace {

// The texts a model's cards are laid out with, kept for laying them out again.
struct RenderTexts {
  // Values copied into the layout function, so the layout can run again after the caller's strings
  // are gone.
  QString CpnYN, TxtCartHt, TxtCartBas, TxtCpnHt, TxtCpnBas;
  bool sample;
};

} // namespace

// Gives the position in ZoomPopupClick's item list: 0 to 4 for 25 to 200 percent and 5 to 7 for
// the fit modes. A free zoom of 150 gives 3, and a free zoom of 75 matches no item and gives -1.
int ZoomItemToMark(ZoomMode mode, int zoom) {
  switch (mode) {
  case ZoomMode::PageWidth: return 5;
  case ZoomMode::PageHeight: return 6;
  case ZoomMode::WholePage: return 7;
  case ZoomMode::Free: break;
  }
  const int percents[] = {25, 50, 100, 150, 200};
  for (int i = 0; i < 5; ++i)
    if (zoom == percents[i]) return i;
  return -1;
}

// The Open item stays disabled. The fit items are created without text, and their captions come
// from MajCaptionNv and FormShow. The thumbnails follow the main preview, which draws document_.
TMainForm::TMainForm(ShellServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setWindowTitle(QStringLiteral("Loto - Impressions"));
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  MainMenu = new QMenuBar(this);
  layout->setMenuBar(MainMenu);
  FilePopup = MainMenu->addMenu(QStringLiteral("File"));
  FileOpen = FilePopup->addAction(QStringLiteral("Open"));
  FileOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  FileOpen->setEnabled(false); // saved previews cannot be opened: only documents laid out here are shown
  FilePrint = FilePopup->addAction(QStringLiteral("Print"), this, &TMainForm::FilePrintClick);
  FilePrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
  N1 = FilePopup->addSeparator();
  FileExit = FilePopup->addAction(QStringLiteral("Exit"), this, &QDialog::close);
  FileExit->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
  connect(FilePopup, &QMenu::aboutToShow, this, &TMainForm::FilePopupClick);

  ZoomPopup = MainMenu->addMenu(QStringLiteral("Zoom"));
  const auto zoomItem = [this](int percent) {
    QAction* action = ZoomPopup->addAction(QStringLiteral("%1 %").arg(percent), this,
                                           [this, percent] { PrintPreview->setZoom(percent); });
    action->setCheckable(true);
    return action;
  };
  Zoom25 = zoomItem(25);
  Zoom50 = zoomItem(50);
  Zoom100 = zoomItem(100);
  Zoom150 = zoomItem(150);
  Zoom200 = zoomItem(200);
  N2 = ZoomPopup->addSeparator();
  const auto fitItem = [this](ZoomMode mode) {
    QAction* action =
        ZoomPopup->addAction(QString(), this, [this, mode] { PrintPreview->setZoomMode(mode); });
    action->setCheckable(true);
    return action;
  };
  ZoomPageWidth = fitItem(ZoomMode::PageWidth);
  ZoomPageHeight = fitItem(ZoomMode::PageHeight);
  ZoomWholePage = fitItem(ZoomMode::WholePage);
  connect(ZoomPopup, &QMenu::aboutToShow, this, &TMainForm::ZoomPopupClick);
  CrerPDF1 = MainMenu->addAction(QStringLiteral("Create PDF"), this, &TMainForm::CrerPDF1Click);

  Splitter1 = new QSplitter(this);
  PrintPreview = new platform::PrintPreview(document_);
  ThumbnailPreview = new platform::ThumbnailPreview(*PrintPreview);
  ThumbnailPreview->setMinimumWidth(110);
  auto* panel = new QWidget;
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  PageNavigator = new platform::PageTabs;
  QFont tabs(QStringLiteral("Arial"));
  tabs.setPointSize(14);
  tabs.setBold(true);
  PageNavigator->setFont(tabs);
  panelLayout->addWidget(PrintPreview, 1);
  panelLayout->addWidget(PageNavigator);
  Splitter1->addWidget(ThumbnailPreview);
  Splitter1->addWidget(panel);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({130, 900});
  layout->addWidget(Splitter1);

  connect(PrintPreview, &platform::PrintPreview::changed, this, &TMainForm::PrintPreviewChange);
  // Tabs count from 0 while preview pages count from 1. Index -1, given when there are no tabs, is
  // ignored.
  connect(PageNavigator, &platform::PageTabs::currentChanged, this, [this](int index) {
    if (index >= 0) PrintPreview->setCurrentPage(index + 1);
  });
  // Syncs the page tabs with the empty document from the start.
  PrintPreviewChange();
}

TMainForm::~TMainForm() = default;

// The context is built fresh on each run from the current settings and texts. The progress window
// is created only on the layout's first progress call, with that call's maximum. The callback
// captures locals by reference, which holds because the layout runs to its end inside this call.
void TMainForm::runLayout(const PageLayout& layout, platform::PageDocument& doc, bool tell) {
  CardLayoutContext context;
  context.barCodes = services_.Utils_Code_Barre_YN == QLatin1String("Y");
  context.programName = services_.text(texts::ProgramNameOnCards);
  context.siteText = printing::cardlayout::printedAddress(services_.STR_NM_SITE);
  context.pageText = services_.text(texts::CreatingPagePrefix);
  context.fontFolder = platform::programFolder();
  // The shared progress window shows while the layout runs and goes with the guard,
  // also when the layout ends on an error.
  std::optional<platform::ProgressJob> gauge;
  QString lastText;
  int last = 0;
  context.progress = [&](const QString& text, int position, int maximum) {
    if (!gauge) gauge.emplace(maximum);
    gauge->step(text, position);
    lastText = text;
    last = maximum;
  };
  try {
    layout(doc, context);
  } catch (const PrintLineError& error) {
    gauge.reset();
    // The cards before the faulty line stay in the preview.
    if (tell)
      platform::notices().showMessage(services_.text(texts::IncompletePrintLineStopsAt) + error.line.left(5));
  }
  // The progress window shows the whole layout done and stays until the preview is ready.
  if (gauge) gauge->step(lastText, last);
  // Only the shown document refreshes the preview widgets. A rerun on another document for
  // printing does not touch them.
  if (&doc == &document_) layoutDone();
  gauge.reset();
}

// The layout is kept in layout_ so FilePrintClick can run it again on the paper chosen at print
// time.
void TMainForm::layOut(PageLayout layout) {
  layout_ = std::move(layout);
  runLayout(layout_, document_, true);
}

// A model layout goes through the presentation path with an empty coupon flag and the sample flag
// "N". Other kinds use the fixed printed layout and the bar-code settings. No model family is
// passed to tellCodesLeftOut here, so its message never suggests another model.
void TMainForm::layOutCards(printing::LayoutKind kind, const printing::CardPrintJob& job) {
  if (kind == printing::LayoutKind::Model) {
    EnvoiInfosImpressionIM(job.model, job.lines, {}, job.texts.cardTop, job.texts.cardBottom,
                           job.texts.couponTop, job.texts.couponBottom, QStringLiteral("N"));
    return;
  }
  const printing::PrintedLayout& layout = printing::printedLayout(kind);
  layOut([this, &layout, job](platform::PageDocument& doc, const CardLayoutContext& c) {
    layout.layOut(doc, job, c, BarCode);
  });
  tellCodesLeftOut({});
}

// choice.style must be a valid index into StylesPreDef().
void TMainForm::layOutCards(const printing::LayoutChoice& choice, printing::CardPrintJob job) {
  job.style = &StylesPreDef()[choice.style];
  layOutCards(choice.kind, job);
}

// Lays out sheets of six cards with two comment lines. The sender argument is ignored.
void TMainForm::FormCreateAA(QObject*, const QStringList& Lst, const QString& CmtA, const QString& CmtB) {
  layOutCards(printing::LayoutKind::SheetsOfSix, {.lines = Lst, .CmtA = CmtA, .CmtB = CmtB});
}

// Copies the lines, list code and heading into the layout function so a rerun uses them too. The
// list layout ignores the context, so no bar codes are drawn.
void TMainForm::EnvoiTab(QObject*, const QStringList& Lst, const QString& CdImp, const QString& InfComp) {
  showsDocument(InfComp);
  layOut([Lst, CdImp, InfComp](platform::PageDocument& doc, const CardLayoutContext&) {
    layoutList(doc, Lst, CdImp, InfComp);
  });
}

// Reads the model file named by the trimmed name plus ".dat" into Presentation. The sample flag is
// true only for "Y". After the layout, the model's type field picks the family passed to
// tellCodesLeftOut: an empty type or "LT" gives false, and any other type gives true.
void TMainForm::EnvoiInfosImpressionIM(const QString& NomFichPresent, const QStringList& Quoi,
                                       const QString& CpnYN, const QString& TxtCartHt,
                                       const QString& TxtCartBas, const QString& TxtCpnHt,
                                       const QString& TxtCpnBas, const QString& ApercDemoYN) {
  // A missing or damaged model leaves the arrays empty: the page then says no card is visible.
  models::PresModelStore(services_, services_)
      .LectFichPresentation(NomFichPresent.trimmed() + QStringLiteral(".dat"), Presentation);
  // Each layout renders its own copy of the model as read: the renderer leaves its mark on it.
  const models::tprespers::Model read = Presentation;
  RenderTexts texts{CpnYN, TxtCartHt, TxtCartBas, TxtCpnHt, TxtCpnBas, ApercDemoYN == QLatin1String("Y")};
  layOut([this, read, Quoi, texts](platform::PageDocument& doc, const CardLayoutContext& c) {
    models::RenderOptions options = models::RenderOptions::from(services_, services_);
    options.CpnYN = texts.CpnYN;
    options.TxtCartHt = texts.TxtCartHt;
    options.TxtCartBas = texts.TxtCartBas;
    options.TxtCpnHt = texts.TxtCpnHt;
    options.TxtCpnBas = texts.TxtCpnBas;
    options.sample = texts.sample;
    options.progress = c.progress;
    // The bar-code drawer is installed only when the context allows bar codes, which follows the
    // Utils_Code_Barre_YN setting.
    if (c.barCodes)
      options.barCode = [this](platform::PageCanvas& canvas, const QRect& card, const QString& number) {
        BarCode.draw(canvas, card, number);
      };
    // Each run renders a fresh copy, so a print rerun starts from the model as read. Only the run
    // on the shown document writes the rendered model back.
    models::tprespers::Model model = read;
    models::LancementImpressionLMI(doc, model, Quoi, options);
    if (&doc == &document_) Presentation = model;
  });
  const QString& kind = Presentation[1].text(models::tprespers::TypeLtBng);
  tellCodesLeftOut(!kind.isEmpty() && kind != QLatin1String("LT"));
}

// Stays silent when every card got its code. With a known model family, it asks for a model of
// that family with room for codes on the current paper. If none is found, or no family was given,
// the message gives only the count: 3 cards left out gives the no-room text with 3.
void TMainForm::tellCodesLeftOut(std::optional<bool> bingoModel) {
  const int missing = document_.codesLeftOut();
  if (missing == 0) return;
  const QString roomy = bingoModel ? printing::modelWithRoomForCodes(services_, services_, *bingoModel,
                                                                     BarCode, document_.printer().paper())
                                   : QString();
  platform::notices().showMessage(
      roomy.isEmpty() ? services_.text(texts::NoBarcodeRoomInLayout).arg(missing)
                      : services_.text(texts::NoBarcodeRoomOtherModelFits).arg(missing).arg(roomy));
}

// Both views re-read document_ after a layout.
void TMainForm::layoutDone() {
  ThumbnailPreview->documentChanged();
  PrintPreview->documentChanged();
}

// Unlike the other dialogs, every show refreshes the captions and maximises, spontaneous shows
// included.
void TMainForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TMainForm::FormShow() {
  MajCaptionNv();
  // The older texts of the same controls come last and hold.
  const Caption captions[] = {
      {FilePopup, texts::PreviewFileMenu},        {FileOpen, texts::PreviewOpen},
      {FilePrint, texts::PreviewPrint},           {FileExit, texts::PreviewExit},
      {ZoomPopup, texts::PreviewZoomMenu},        {ZoomPageWidth, texts::PreviewPageWidth},
      {ZoomPageHeight, texts::PreviewPageHeight}, {ZoomWholePage, texts::PreviewWholePage},
      {CrerPDF1, texts::PreviewCreatePdf},        {this, texts::PrintPreviewTitle}};
  // These captions go on the same controls after MajCaptionNv's and replace them.
  applyCaptions(services_, captions);
  // A document title, when one is set, replaces the window caption just applied.
  if (!documentTitle_.isEmpty())
    setWindowTitle(services_.text(texts::ProgramTitle) + QStringLiteral(" - ") + documentTitle_);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::MajCaptionNv() {
  const Caption captions[] = {
      {FilePopup, texts::PreviewFileMenuCaption},      {FileOpen, texts::PreviewOpenCaption},
      {FilePrint, texts::PreviewPrintCaption},         {FileExit, texts::PreviewExitCaption},
      {ZoomPopup, texts::PreviewZoomMenuCaption},      {Zoom25, texts::PreviewZoom25Percent},
      {Zoom50, texts::PreviewZoom50Percent},           {Zoom100, texts::PreviewZoom100Percent},
      {Zoom150, texts::PreviewZoom150Percent},         {Zoom200, texts::PreviewZoom200Percent},
      {ZoomPageWidth, texts::PreviewPageWidthCaption}, {ZoomPageHeight, texts::PreviewPageHeightCaption},
      {ZoomWholePage, texts::PreviewWholePageCaption}, {CrerPDF1, texts::PreviewCreatePdfCaption}};
  applyCaptions(services_, captions);
}

// The blocker keeps setCurrentIndex from emitting currentChanged back into setCurrentPage, so the
// two never drive each other in a loop. Page 1 selects tab 0.
void TMainForm::PrintPreviewChange() {
  const QSignalBlocker blocker(PageNavigator);
  PageNavigator->setCount(document_.pageCount());
  PageNavigator->setCurrentIndex(PrintPreview->currentPage() - 1);
  update();
}

// Checked each time the menu opens: printing needs an installed current printer and at least one
// page.
void TMainForm::FilePopupClick() {
  FilePrint->setEnabled(platform::PrinterSetup::current().installed() && document_.pageCount() >= 1);
}

// All items are unticked first, then only the one at ZoomItemToMark's position is ticked. The
// order of this list must match that function's numbering.
void TMainForm::ZoomPopupClick() {
  QAction* items[] = {Zoom25,  Zoom50,        Zoom100,        Zoom150,
                      Zoom200, ZoomPageWidth, ZoomPageHeight, ZoomWholePage};
  for (QAction* item : items)
    item->setChecked(false);
  const int mark = ZoomItemToMark(PrintPreview->zoomMode(), PrintPreview->zoom());
  if (mark >= 0) items[mark]->setChecked(true);
}

void TMainForm::FilePrintClick() {
  platform::LayOutOnPaper again;
  // Without a kept layout the function stays empty. With one, it reruns the layout quietly on the
  // document printed on the chosen paper.
  if (layout_) again = [this](platform::PageDocument& doc) { runLayout(layout_, doc, false); };
  printOnChosenPaper(services_, document_, this, windowTitle(), again);
}

void TMainForm::CrerPDF1Click() {
  const QString path = platform::notices().saveFileName(
      services_.text(texts::SaveAsPdfTitle),
      {services_.text(texts::PdfFilesFilter), services_.text(texts::AllFilesFilter)});
  // An empty path means the save dialog was cancelled.
  if (!path.isEmpty()) SavePdf(path);
}

// Returns false after a message when there is no page or the export fails. A failure message shows
// the native path and the cause.
bool TMainForm::SavePdf(const QString& path) {
  if (document_.pageCount() == 0) {
    platform::notices().errorBox(services_.text(texts::PdfHasNoPage));
    return false;
  }
  platform::FileFailure failure;
  if (platform::exportPdf(document_, path, &failure)) return true;
  platform::notices().errorBox(services_.text(texts::PdfNotSaved).arg(QDir::toNativeSeparators(path)) +
                               u'\n' + platform::causeLine(failure, services_.english()));
  return false;
}

// QDialog routes accept, reject and close through done, so each way out resets the printer and the
// document to portrait, then the paper to A4.
void TMainForm::done(int result) {
  // The next print job starts from portrait, whatever this one used.
  document_.printer().setOrientation(platform::Orientation::Portrait);
  document_.setOrientation(platform::Orientation::Portrait);
  document_.setPaper(platform::kA4);
  QDialog::done(result);
}

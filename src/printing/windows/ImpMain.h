#pragma once

#include "models/TPresPers.h"
#include "platform/PageDocument.h"
#include "printing/CardLayouts.h"
#include "printing/PrintedLayouts.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QSplitter;
class ShellServices;
namespace platform {
class PageTabs;
class PrintPreview;
class ThumbnailPreview;
enum class ZoomMode;
} // namespace platform

// Which item of the Zoom menu carries the check mark: 0-4 for 25, 50, 100, 150 and
// 200 %, 5-7 for page width, page height and whole page, -1 for none.
int ZoomItemToMark(platform::ZoomMode mode, int zoom);

// The print window: every document of the program is laid out here by one entry point,
// then previewed (page, thumbnails, page tabs, zoom), printed or saved as PDF.
class TMainForm : public QDialog {
  Q_OBJECT
public:
  explicit TMainForm(ShellServices& services, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Bar-code fields that callers set before a card layout (BC_POS, BC_PREFIX_PPAL).
  CardBarCode BarCode;

  // Card layout entry points; each begins and ends the document. Every card print job
  // goes through layOutCards: the model kind through EnvoiInfosImpressionIM, the others
  // through their row of the layout table.
  void layOutCards(printing::LayoutKind kind, const printing::CardPrintJob& job);
  // The chosen layout, with the chosen style of the styled kinds.
  void layOutCards(const printing::LayoutChoice& choice, printing::CardPrintJob job);
  // Sheets of six with their two comment lines, as the sheets window prints them.
  void FormCreateAA(QObject* Sender, const QStringList& Lst, const QString& CmtA, const QString& CmtB);
  void EnvoiTab(QObject* Sender, const QStringList& Lst, const QString& CdImp, const QString& InfComp);
  // Cards through the presentation model `NomFichPresent` (its name without ".dat"); the
  // texts, when not empty, replace the model's coupon switch and lines; `ApercDemoYN` "Y"
  // lays out one sample card per card element instead of `Quoi`.
  void EnvoiInfosImpressionIM(const QString& NomFichPresent, const QStringList& Quoi, const QString& CpnYN,
                              const QString& TxtCartHt, const QString& TxtCartBas, const QString& TxtCpnHt,
                              const QString& TxtCpnBas, const QString& ApercDemoYN);
  // The model of the last EnvoiInfosImpressionIM, as the renderer left it.
  models::tprespers::Model Presentation;

  // The window is titled after what it shows: the program's name, then `what` (a result list's
  // heading, the raffle's tickets, the posters); cards keep the cards' preview title.
  void showsDocument(const QString& what) { documentTitle_ = what; }

  platform::PageDocument& document() { return document_; }
  // A layout of the window's document: the pages of `doc`, under the progress `context`.
  using PageLayout = std::function<void(platform::PageDocument& doc, const CardLayoutContext& context)>;
  // Lays out the document under the progress window and shows it; the window keeps the layout
  // to lay the document out again on the paper a print chooses.
  void layOut(PageLayout layout);
  // Prints through the print dialog, the document laid out again on the paper chosen there.
  void FilePrintClick();
  // Saves the whole document under `path`; false (with a message) when it could not.
  bool SavePdf(const QString& path);

  // Components of the design.
  QSplitter* Splitter1;
  platform::PrintPreview* PrintPreview;
  platform::ThumbnailPreview* ThumbnailPreview;
  platform::PageTabs* PageNavigator;
  QMenuBar* MainMenu;
  QMenu *FilePopup, *ZoomPopup;
  QAction *FileOpen, *FilePrint, *N1, *FileExit;
  QAction *Zoom25, *Zoom50, *Zoom100, *Zoom150, *Zoom200, *N2, *ZoomPageWidth, *ZoomPageHeight,
      *ZoomWholePage;
  QAction* CrerPDF1;

  void FormShow();
  void MajCaptionNv();
  void PrintPreviewChange();
  void FilePopupClick();
  void ZoomPopupClick();

protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

private:
  // Runs `layout` on `doc` under the progress window; the cards before a faulty print line stay,
  // and the line is told when `tell`.
  void runLayout(const PageLayout& layout, platform::PageDocument& doc, bool tell);
  void layoutDone();
  // Says how many cards will print without their code, before anything is printed; for a
  // model of either game (`bingoModel`), names one that has room for every code.
  void tellCodesLeftOut(std::optional<bool> bingoModel);
  void CrerPDF1Click();
  ShellServices& services_;
  platform::PageDocument document_;
  PageLayout layout_;
  QString documentTitle_;
};

#pragma once

#include "platform/PageDocument.h"
#include "platform/PrinterSetup.h"
#include "printing/TombolaFiles.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class CardSelectionInputs;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ShellServices;
class TMainForm;
namespace platform {
class PrintPreview;
}

// The raffle window: raffles are created and deleted on the series page, their ticket is
// designed on the template page over a preview, and tickets are printed on the printing
// page, new ones from the lowest free numbers or chosen ones by number.
class TFrmTbl : public QDialog {
  Q_OBJECT
public:
  explicit TFrmTbl(ShellServices& services, QWidget* parent = nullptr);
  ~TFrmTbl() override;

  // Pages, without tabs: series (shown first), template, printing.
  QStackedWidget* PageControl;
  QWidget *sTabSheet2, *sTabSheet3, *sTabSheet4;

  // Series page.
  QLabel *LblNom, *LblListe;
  QLineEdit* Edit13;
  QPushButton* Button2;
  QComboBox* ComboBox1;
  QPushButton *sButton2, *sButton3, *sButton4;

  // Template page.
  QGroupBox* GbxModele;
  QLineEdit *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit77, *Edit8, *Edit9, *Edit10, *Edit11,
      *Edit12, *Edit15;
  QLabel *LblOrg, *LblTitre, *LblL1, *LblL2, *LblL3, *LblL4, *LblL5, *LblPl1, *LblPl2, *LblSouche;
  platform::PrintPreview* Preview;
  QPushButton *sButton7, *sButton1, *sButton6;

  // Printing page.
  QGroupBox *GbxImpression, *gbl, *GbxDeja, *GbxNouveaux;
  QLabel *LblDu, *LblAu, *LblSerie, *LblQte;
  QLineEdit *Edit111, *Edit222, *Edit1111, *Edit14;
  QListWidget* sListBox1;
  QRadioButton *RadioButton1, *RadioButton2;
  QPushButton *Button3, *sButton5;

  // Shows the print window once laid out: modally, unless a test looks at it instead.
  std::function<void(TMainForm&)> showPrintWindow;

  bool Passage = false;
  QStringList ITG; // the ticket numbers the list shows

  void FormShow();
  void CreationListeTombola();
  void ComboBox1Change();
  void Button2Click();
  void sButton2Click();
  void sButton3Click();
  void sButton4Click();
  void sButton7Click();
  void sButton1Click();
  void sButton6Click();
  void sButton5Click();
  void Button3Click();
  void ChargtLBT(const QString& state);
  void LctApercuTbl();
  // The template fields as they stand.
  printing::tombola::TombolaTemplate fields() const;
  const platform::PageDocument& previewDocument() const { return previewDoc_; }

  // Closing: from the template page, unsaved, only when the organiser agrees.
  void reject() override;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void buildSeriesPage();
  void buildTemplatePage();
  void buildPrintingPage();
  void MajCaptionNv();
  void setFields(const printing::tombola::TombolaTemplate& texts);
  // Reads the raffle's template into the fields; false (with its message) when missing.
  bool ModifVerTxt();
  bool noRaffleChosen();
  bool MajBdd();
  void ImpressionTB(const QStringList& numbers);
  void showPage(QWidget* page);
  void showPrinting();
  bool seriesMissing();
  void VerifQte();
  void updateCount();
  QString raffle() const;
  ShellServices& services_;
  CardSelectionInputs* selection_ = nullptr;
  platform::PrinterSetup previewPrinter_;
  platform::PageDocument previewDoc_{previewPrinter_};
};

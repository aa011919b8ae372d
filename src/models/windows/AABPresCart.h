#pragma once

#include "models/ModelEditor.h"
#include "platform/PageDocument.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class ShellServices;
class TAncestorFrame1;
namespace platform {
class PrintPreview;
}

// The model editor window: the models of one game kind, the open model's elements on
// tabs with their frames, and a preview of one page laid out with it. The logic lives in
// `editor`; the window shows it again after every command.
class TFrmPresntCart : public QDialog {
  Q_OBJECT
public:
  explicit TFrmPresntCart(ShellServices& services, QWidget* parent = nullptr);
  ~TFrmPresntCart() override;

  models::ModelEditor editor;

  QGroupBox* stbsht1;
  QPushButton *BtnValider, *BtnQuitter, *BtnImpressSCD;
  QCheckBox* RepCartesChk;
  QLabel* LblChoixModele;
  QComboBox* CbxChoixModele;
  QRadioButton *RbtLotos, *RbtBingos;
  QPushButton *BtnAjoutModele, *BtnEnrgSlt, *BtnEnregSous, *BtnSupprModele;
  QPushButton *BtnAjoutCarte, *BtnAjoutImage, *BtnSupprimerCarte, *BtnBigCreationMdl;
  QTabWidget* PageControl1;
  platform::PrintPreview* PrintPreview;
  QStatusBar* StatusBar;

  platform::PageDocument& document() { return document_; }
  // The frame of element n, or none.
  TAncestorFrame1* frame(int n) const;

  void FormShow();
  void BtnImpressSCDClick();
  // Shows the editor's state: list, game kind, tabs, buttons and preview.
  void sync();
  // Draws the preview again from the model.
  void EnvoiInfosImpression();

protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

private:
  void MajCaptionNv();
  void rebuildTabs();
  void addTab(int n);
  // Runs a command of the editor, then shows its outcome.
  template <class Command> void run(Command command);

  ShellServices& services_;
  // The column of the model panel and the element tabs, beside the preview.
  QWidget* column_ = nullptr;
  platform::PageDocument document_;
  int shownOpenings_ = -1;
};

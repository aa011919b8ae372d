#pragma once

#include "platform/PageDocument.h"
#include "platform/PrinterSetup.h"
#include "printing/windows/OptionGroup.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class ShellServices;
class TMainForm;
namespace platform {
class PrintPreview;
}

// The poster editor: a list page where posters are created, opened, printed and deleted,
// and an editor page where the five zones of a poster are typed and styled over a live
// preview. Each poster is one file of the posters folder.
class TFrmCraff : public QDialog {
  Q_OBJECT
public:
  explicit TFrmCraff(ShellServices& services, QWidget* parent = nullptr);
  ~TFrmCraff() override;

  // Pages, without tabs.
  QStackedWidget* PageControl;
  QWidget *sTabSheet1, *sTabSheet2;

  // List page.
  QLineEdit* ZEdtNomFich;
  QPushButton* ZBtnCreaAff;
  QComboBox* ComboBox1;
  QPushButton *ZbtnModif, *Zbtn, *BtnImpress;
  QLabel *LblNom, *LblListe;

  // Editor page: the zones.
  QGroupBox *GbxLH, *GbxLT, *GbxLM, *GbxTD, *GbxLB, *GbxTaille;
  QLineEdit *ZLH1, *ZLH2, *ZLT1, *ZLT2, *ZLM1, *ZLM2, *ZLM3, *ZLM4, *ZLM5, *ZLM6, *ZLM7, *ZLM8;
  QLineEdit *ZTD1, *ZTD2, *ZLB1, *ZLB2;
  QComboBox *ZLHCBXCL, *ZLHCBXFT, *ZLTCBXCL, *ZLTCBXFT, *ZLMCBXCL, *ZLMCBXFT, *ZTDCBXCL, *ZTDCBXFT;
  QComboBox *ZLBCBXCL, *ZLBCBXFT;
  QRadioButton *ZLHTGO, *ZLHTGN, *ZLTTGO, *ZLTTGN, *ZLMTGO, *ZLMTGN, *ZTDTGO, *ZTDTGN, *ZLBTGO, *ZLBTGN;
  QRadioButton *ZLHTTP, *ZLHTTM, *ZLHTTG, *ZLHTTGT, *ZLTTTP, *ZLTTTM, *ZLTTTG, *ZLMTTP, *ZLMTTM, *ZLMTTG;
  QRadioButton *ZTDAFFO, *ZTDAFFN, *ZTDPOSH, *ZTDPOSB;
  QRadioButton *RadioButton1, *RadioButton2;
  OptionGroup GrpLHTG, GrpLHTT, GrpLTTG, GrpLTTT, GrpLMTG, GrpLMTT, GrpTDTG, GrpTDAFF, GrpTDPOS, GrpLBTG,
      GrpTaille;
  QLineEdit* Edit1;
  QPushButton *BtnEnvoiImpress, *Button4, *sButton1;
  QLabel *LblQte, *LblAide;
  platform::PrintPreview* Preview;

  // The poster as the controls give it, and as its file gave it.
  QStringList ValSl, ValSlO;
  // Shows the print window once laid out: modally, unless a test looks at it instead.
  std::function<void(TMainForm&)> showPrintWindow;

  bool PassageAff = false;

  void FormShow();
  void CreationListeAffiche();
  void ZBtnCreaAffClick();
  void ZbtnModifClick(); // also BtnImpress
  void ZbtnClick();
  void Button4Click();
  void BtnEnvoiImpressClick();
  void sButton1Click();
  void SlVersEdit();
  void EditVersSl();
  void MajPreviewFrm();
  void MajPreviewFrmGrd();
  // The quantity after a key release: rewritten whole and green, or refused.
  void CtrlEtFormat();
  // Closing: from the editor page, unsaved, only when the organiser agrees.
  void reject() override;
  // The poster's file name, from the list's text.
  QString posterFileName() const;
  const platform::PageDocument& previewDocument() const { return previewDoc_; }

protected:
  void showEvent(QShowEvent* event) override;

private:
  void buildListPage();
  void buildEditorPage();
  void MajCaptionNv();
  void showEditor();
  // Redraws the preview in the size chosen (small when none is).
  void redraw();
  void showSizeControls(bool small);
  ShellServices& services_;
  QStringList fonts_;
  platform::PrinterSetup previewPrinter_;
  platform::PageDocument previewDoc_{previewPrinter_};
};

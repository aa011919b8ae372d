#pragma once

#include "sales/SalePrinting.h"
#include "sales/windows/SalesWindow.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class ShellServices;
class TMainForm;
namespace platform {
class BarcodeWedge;
}

// The direct sale at the door: a quantity of cards of the chosen game comes into play for
// one buyer, with the price to collect, and the cards sold are printed for the buyer at
// once, after a preview, on request or never, in a predefined style or through a model.
class TfrmVDir : public QDialog {
public:
  explicit TfrmVDir(ShellServices& services, QWidget* parent = nullptr);
  ~TfrmVDir() override;

  void initialFrm();
  void ComboBox1Change();
  void Button1Click(); // validation, then the sale
  void showTotal();    // the quantity's colour and the total, as both fields change
  void Edit1OnExit();  // the unit price formatted and kept
  void CheckBox2Click();
  void CreationListeCbxPresentationVte();
  void Impression(const QStringList& RensSL);

  QString nomf() const;
  bool bingo() const;
  // The buyer's captions and inputs.
  sales::windows::HolderPanel holderPanel;

  // How a laid-out print window is shown: modally for a preview, its print dialog alone
  // for a print at once. Tests look at the pages instead.
  std::function<void(TMainForm& window, sales::PrintMode mode)> presentPrint;

  // Components of the design.
  QComboBox *ComboBox1, *CbxStylePreDef, *CbxStylePerso;
  QLabel *LblGame, *LblTp, *Label10, *Label11, *LblPrice, *Label1;
  QLineEdit *Edit9, *Edit1, *Memo1, *Memo2, *Memo3, *Memo4;
  QPushButton* Button1;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
      *RadioButton7, *RadioButton8, *RadioButton9, *RadioButton10, *RbtStylePreDef, *RbtStylePerso;
  QCheckBox *CheckBox1, *CheckBox2;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6, *GroupBox7, *GroupBox9,
      *GroupBox10, *GroupBox11;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildDesign();
  QHBoxLayout* buildGameChoice();
  QVBoxLayout* buildSalePanel();
  void buildBuyer();
  void buildCardTexts();
  void buildOptions();
  void buildStyles();
  void applyTexts();
  void Nettoyage();
  void emptyAfterSale();
  bool confirmLargeSale(int quantity);
  bool CtrlEtFormat(bool showTotal);
  bool MakeCalc();
  QString totalText(double total) const;
  void setQuantityColour(const QColor& colour);
  void storeMemos();
  void showTextsChoice(bool on);

  ShellServices& services_;
  std::unique_ptr<platform::BarcodeWedge> wedge_; // while the reader option is on
  bool opened_ = false;
};

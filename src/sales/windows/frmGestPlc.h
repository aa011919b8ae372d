#pragma once

#include "sales/Sheets.h"
#include "sales/windows/SalesWindow.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class ShellServices;
class TMainForm;

// The sheets of six: whole sheets of a 90-ball game given to a participant, printed, and
// taken back.
class TfrmGstPlc : public QDialog {
public:
  explicit TfrmGstPlc(ShellServices& services, QWidget* parent = nullptr);

  void FormShow();
  void ComboBox1Change();
  void Button1Click(); // distribute the selected available sheets
  void Button2Click(); // print the selected available sheets
  void Button3Click(); // exclude the selected distributed sheets
  void Button4Click(); // print the selected distributed sheets

  QString nomf() const;
  const sales::SheetLists& sheets() const { return sheets_; }

  // How the laid-out print window is shown; tests look at the pages instead.
  std::function<void(TMainForm& window)> presentPrint;

  QComboBox* ComboBox1;
  QLabel *Lbl1, *Label1, *Label2, *Label10, *Label12, *Label14, *Label16, *Label15;
  QRadioButton *RadioButton1, *RadioButton2, *RbtnInfoCarteOUI, *RbtnInfoCarteNON;
  QListWidget *ListBox1, *ListBox2;
  QPushButton *Button1, *Button2, *Button3, *Button4, *BtnEffacer;
  QLineEdit *Memo1, *Memo2;
  // The participant's captions and inputs.
  sales::windows::HolderPanel holderPanel;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;

protected:
  void showEvent(QShowEvent* event) override;

private:
  void applyTexts();
  void showMode(bool available);
  bool ChargtLB();
  bool loadGame(); // false when the chosen game has no file
  QStringList selectedSheets(const QListWidget* list) const;
  void Impression(const QStringList& cards);
  void clearFields();

  ShellServices& services_;
  sales::SheetLists sheets_;
  bool opened_ = false;
};

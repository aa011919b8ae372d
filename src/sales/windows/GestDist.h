#pragma once

#include "games/CardState.h"
#include "sales/Holder.h"
#include "sales/windows/SalesWindow.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class CardSelectionInputs;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class ShellServices;
namespace platform {
class BarcodeWedge;
}

// The distribution: the organiser gives selected cards of a game (picked in the list, by
// range and series, or scanned) to a participant typed in or taken from a players base,
// changes their holder, or takes them back out of play.
class TfrmGestDist : public QDialog {
public:
  explicit TfrmGestDist(ShellServices& services, QWidget* parent = nullptr);
  ~TfrmGestDist() override;

  void initialFrm();
  void ComboBox1Change();
  void ChargtLB(games::CardState state); // out of play, or distributed (in play)
  void VerActSL();
  void ListBox1Click();
  void Button3Click(); // validate: distribution or change of holder
  void Button1Click(); // cancel the distribution of the selected cards
  void Button5Click(); // the players-base window
  void OnBarcode(const QString& twelveDigits);

  // Players panel.
  void MajLWB();
  void clicLW();
  void EditKeyUpLW();
  void Button10Click(); // delete the selected player
  QString basePath() const;

  QString nomf() const;
  platform::BarcodeWedge* wedge() const { return wedge_.get(); }
  QStringList selectedCards() const;
  // The participant's captions and inputs.
  sales::windows::HolderPanel holderPanel;

  // Components of the design.
  QComboBox* ComboBox1;
  QListWidget* ListBox1;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
  QGroupBox *GBL, *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5;
  QLineEdit *Edit1, *Edit2, *Edit11, *Edit9, *EdtEvacuerCodeBarre;
  QLabel *Label1, *Label2, *Label10, *Label11, *Label12, *Lbl1;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button10, *BtnBarcode;
  QTreeWidget* ListView1;
  QTimer* Timer1;

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildDesign();
  void applyTexts();
  void showCount();
  void finish(bool modified, bool plainBox, const QStringList& givenOut = {}, bool announce = true);
  QString Insererbase();
  sales::Holder typedHolder() const;
  void setHolderFields(const sales::Holder& holder);
  void enableFields(bool enabled);

  ShellServices& services_;
  std::unique_ptr<platform::BarcodeWedge> wedge_;
  CardSelectionInputs* inputs_ = nullptr;
  QStringList ITG;
  bool opened_ = false;
};

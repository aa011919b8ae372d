#pragma once

#include "draw/EchangeData.h"

#include <QDialog>

#include <memory>

class CardSelectionInputs;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class ShellServices;
namespace draw {
class DrawScreens;
}
namespace platform {
class BarcodeWedge;
}

// The draw preparation: the organiser picks a game, moves its cards between in play and
// out of play (for the coming draw only, or for good in the game file), sets the draw's
// options and starts the draw screen with the cards in play. With the bar-code option on,
// each scanned card of the game changes sides on its own.
class TfrmEchange : public QDialog {
public:
  TfrmEchange(ShellServices& services, draw::DrawScreens& screens, QWidget* parent = nullptr);
  ~TfrmEchange() override;

  void initialFrm();      // the opening: captions, games, the game of `ClicLB`, options
  void ComboBox1Change(); // loads the chosen game
  void VerActSLA();       // applies the in-play range and series fields
  void VerActSLB();       // the same on the out-of-play side
  void Button2Click();    // the selected cards in play go out of play
  void Button3Click();    // the selected cards out of play go into play
  void Button1Click();    // starts the draw
  void OnBarcode(const QString& twelveDigits);

  const draw::EchangeData& data() const { return data_; }
  platform::BarcodeWedge* wedge() const { return wedge_.get(); }

  // Components of the design.
  QComboBox *ComboBox1, *ComboBox2, *ComboBox3, *ComboBox4;
  QListWidget *ListBox1, *ListBox2;
  QGroupBox *gbl, *gblh, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Lbl1, *LblInfosA;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *EdtEvacBarcode;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *BtnBarcode;
  QRadioButton *RadioButton1, *RadioButton2;
  QCheckBox* CheckBox1;
  QTimer* Timer1; // empties the selection fields 50 ms after a card is read

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildDesign();
  void connectControls();
  void applyTexts();
  void fitToScreen();
  void MajPresentation();
  void fillPatternLists();
  void MajLB();
  void move(bool out);
  void emptySelectionFields();
  void showSelectionCount(bool inPlay);
  void scheduleSelectionCount(bool inPlay);
  QString patternFile() const;

  ShellServices& services_;
  draw::DrawScreens& screens_;
  draw::EchangeData data_;
  std::unique_ptr<platform::BarcodeWedge> wedge_;
  CardSelectionInputs *inPlayInputs_ = nullptr, *outOfPlayInputs_ = nullptr;
  bool opened_ = false;
  bool TirageEnCoursYN = false;
  bool countPending_[2] = {false, false};
};

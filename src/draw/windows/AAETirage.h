#pragma once

#include "draw/DrawScreens.h"
#include "draw/DrawTimer.h"
#include "draw/Tirage75Engine.h"
#include "draw/TirageController.h"
#include "draw/TirageDisplay.h"

#include <QDialog>

#include <functional>
#include <memory>

class CardView75;
class NumberBoard;
class NumberDisplay;
class PatternGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class ShellServices;
class TMainForm;
namespace draw {
class DrawFeed;
}

// The 75-ball draw screen: the board, the numbers drawn, the number just drawn in large,
// the cards in play and the winners of the full card and of the two patterns, the card and
// pattern views, typed, board and automatic draws, cancel, and the audience screen.
class TfrmAAETirage : public QDialog {
  Q_OBJECT
public:
  TfrmAAETirage(ShellServices& services, draw::DrawFeed& audience, QWidget* parent = nullptr);
  ~TfrmAAETirage() override;

  // The hand-over of the draw preparation; `random` (tests) replaces the seeded generator.
  void FormCreation(const draw::DrawStart& start, draw::DrawEngine::RandomSource random = {});

  draw::Tirage75Engine& engine() { return *engine_; }
  draw::TirageController& controller() { return *controller_; }

  // Left: the numbers drawn; middle: the board and the card or pattern view.
  QLabel* JvLabel1;
  QListWidget* ListBox1;
  QPushButton *BtnButton8, *Button8, *BtnMultiEcr;
  NumberBoard* StringGrid1;
  QStackedWidget* PrintPreview1;
  CardView75* cardView;
  QWidget* patternView;
  PatternGrid *patternA, *patternB;
  QLabel *patternAName, *patternBName;
  // Right: the number, the options, the manual and automatic draws.
  NumberDisplay* lblCodeBreaker;
  QLabel *Label10, *Label6, *Label17, *Label11, *Label15;
  QToolButton *sButton, *sSpeedButton1; // display styles; the sound dialog (French only)
  QGroupBox *GroupBox2, *GroupBox3, *GroupBox4, *sGroupBox1, *sGroupBox2;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
  QLineEdit *Edit2, *Edit4, *EdtTitreCdr;
  QPushButton *Button11, *Intervalle, *Button12, *Image2, *Button2;
  // Bottom: the lists of cards and the draw button.
  QLabel *Label4, *Label13, *Label7, *Label8, *Label9;
  QListWidget *ListBox4, *ListBox6, *ListBox7, *ListBox8, *ListBox9;
  QPushButton* Button1;

  // Shows the laid-out result list modally; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;

  void Onshowfrm();
  void Button1Click();
  void Button11Click();
  void StringGrid1Click(int number);
  void BtnButton8Click();
  void IntervalleClick();
  void Image2Click();
  void Button12Click();
  void Button8Click();
  void VoirClick(const QString& cardNumber);
  void BtnMultiEcrClick();
  void sSpeedButton1Click();
  void MajCtrlTir();

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape and the close box ask first, as EXIT does.
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void buildPage();
  void MajCaptionNv();
  void readSettings();
  void applyTheme();
  void AffichageLbRes(int number);
  void chosen(int number, draw::DrawSource source);
  void refreshLists();
  void setManualEnabled(bool enabled);
  void showAutoState(draw::AutoState state);
  void setNumberStyle(int style, const QString& decoration = {});
  void tell(const char* english, const char* french);
  bool FormCloseQuery(); // asks, then writes the results; true once the draw is closed
  void SortiTirage();
  QString counterSound() const;

  ShellServices& services_;
  draw::DrawFeed& audience_;
  draw::QtDrawTimer timer_;
  std::unique_ptr<draw::Tirage75Engine> engine_;
  std::unique_ptr<draw::TirageController> controller_;
  draw::DrawStart start_;
  std::optional<draw::Theme> theme_;
  bool revealing_ = false;
  bool closing_ = false;
};

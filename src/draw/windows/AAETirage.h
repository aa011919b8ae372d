#pragma once

#include "draw/Tirage75Engine.h"
#include "draw/TirageDisplay.h"
#include "draw/windows/DrawScreen.h"

#include <QTimer>

#include <array>

class CardView75;
class NumberBoard;
class NumberDisplay;
class PatternGrid;
class QBoxLayout;
class QGridLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class ShellServices;
class QAction;
class QActionGroup;
namespace draw {
class BoardSplitter;
}
namespace platform {
class Led;
}

// The 75-ball draw screen: the board, the numbers drawn, the number just drawn in large,
// the cards in play and the winners of the full card and of the two patterns, the card and
// pattern views, typed, board and automatic draws, cancel, and the audience screen.
class TfrmAAETirage : public draw::DrawScreen {
  Q_OBJECT
public:
  TfrmAAETirage(ShellServices& services, const draw::DrawStart& start, QWidget* parent = nullptr,
                draw::DrawHooks hooks = {});
  ~TfrmAAETirage() override;

  draw::Tirage75Engine& engine() const { return engineAs<draw::Tirage75Engine>(); }

  // The main page, the full-screen number page and the permanent board page.
  QStackedWidget* PageControl1;
  QWidget *TabSheet1, *TabSheet2, *TabSheet3;
  // PnlNouveau (the draw screen's): the board page's board, banner and number panel.
  // Full-screen number page: the number, and (permanent) back, random draw and the typed
  // and automatic draws; Label18 says the automatic draw's stop where its stop button is.
  NumberDisplay* lblCodeBreakerE;
  QWidget* Panel22;
  QPushButton *Button9, *Button10;
  // Board page bar: back, the number panel shown or not, draw, and the banner text.
  QPushButton *sSpeedButton2, *Btn11;
  QCheckBox* ChkAffGrlNum;
  // Left: the numbers drawn; middle: the board and the card or pattern view.
  QLabel* JvLabel1;
  QPushButton *Button8, *BtnMultiEcr, *Button7;
  QToolButton* BtnLBMenu;                  // plain or coloured drawn list
  QAction *PmLBNormal, *PmLBAnim;          // its two entries
  std::array<QAction*, 4> styleItems{};    // the number-display menu: labels, digits, decorated, balls
  QActionGroup* decorationItems = nullptr; // the decorated styles, one ticked at most
  QPushButton *Button3, *Button4;          // board text smaller, larger
  QWidget *Panel3, *Panel4;                // the board column and the number's, with a splitter between
  draw::BoardSplitter* boardSplitter;      // the board keeps the width the organiser drags it to
  NumberBoard* StringGrid1;
  QStackedWidget* PrintPreview1;
  CardView75* cardView;
  QWidget* patternView;
  PatternGrid *patternA, *patternB;
  QLabel *patternAName, *patternBName;
  // Right: the number, the options, the manual and automatic draws.
  NumberDisplay* lblCodeBreaker;
  QLabel *Label10, *Label6, *Label11, *Label15;
  // Display styles; the two permanent modes; the sound dialog (French only).
  QToolButton *sButton, *Permanent, *sSpeedButton1;
  QGroupBox *GroupBox2, *GroupBox3, *GroupBox6, *sGroupBox1, *sGroupBox2;
  QPushButton* Button2;
  QLabel* sLabel1; // the interval's unit
  // Bottom: the lists of cards and the draw button.
  QLabel *Label4, *Label13, *Label7, *Label8, *Label9;
  QLabel* Label16;                // "Results"
  QPushButton *Button5, *Button6; // show or hide the winner lists
  void Button5Click();
  QListWidget *ListBox4, *ListBox6, *ListBox7, *ListBox8, *ListBox9;
  std::array<platform::Led*, 5> indicators{}; // lit while its list has cards

  void Onshowfrm();
  void StringGrid1Click(int number);
  void Button8Click();
  void VoirClick(const QString& cardNumber);
  void BtnMultiEcrClick();
  void sSpeedButton1Click();
  void MajCtrlTir();
  void setBoardTextSize(int points); // within 15 to 45 only; stored
  void setColouredList(bool coloured);
  void showBoardPage(); // "Full screen" and "Permanent - with Grid"
  void PmPermSansGrilleClick();
  void Button9Click();       // back from the permanent number page
  void sSpeedButton2Click(); // back from the board page
  // The pause after a number shown full screen; its end shows the page the mode returns to.
  QTimer pause;
  void endPause();
  // The time an alternating hall's screen takes to show the number and then its board.
  QTimer hallHold;
  void endHallHold();
  // From the first draw until closing: the digits and the balls follow the rolling label.
  QTimer Timer;
  void TimerTimer();

protected:
  void showEvent(QShowEvent* event) override;

private:
  // Construction, settings and sizes (AAETirage.cpp).
  // The hand-over of the draw preparation.
  void FormCreation(const draw::DrawStart& start, const draw::DrawHooks& hooks);
  void buildPage();
  QVBoxLayout* buildDrawnColumn();
  void buildBoardColumn();
  void buildNumberColumn();
  QGridLayout* buildListsRow();
  void connectControls();
  void buildMenus();
  QWidget* buildNumberPage();
  QWidget* buildBoardPage();
  void layOutForASmallDesk();
  void MajCaptionNv();
  void readSettings();
  void setNumberStyle(int style, const QString& decoration = {});
  void showNumberStyle(int style, const QString& decoration = {});

  // The announcement and the display (AAETirageAnnonce.cpp).
  void AffichageLbRes(int number) override;
  void endStepWhenDone();
  QList<NumberDisplay*> displays() const; // in the order of draw::DrawPage
  NumberDisplay* revealOn();              // the page and display for the next number
  void refreshLists();
  void applyTheme();

  // The commands and the closing (AAETirageCommandes.cpp).
  void moveDrawControls(QBoxLayout* to);
  void setManualEnabled(bool enabled) override;
  void showCancelled() override;
  // Closing: the question, then the result list written and shown.
  bool askToClose() override;
  bool writeFinalResults() override { return SortiTirage(); }
  bool SortiTirage();
  void stopForClosing() override;
  void showFinalResults() override;

  std::optional<draw::Theme> theme_;
  QWidget* drawControls_; // the typed and automatic draws
  QBoxLayout *rightColumn_, *panel22Layout_;
  QBoxLayout *drawnColumn_, *boardColumn_, *boardViews_; // the left and middle columns, the views' row
  NumberDisplay* animated_ = nullptr;                    // the display whose reveal ends the step
  // The end of a step waits for the spoken number, the full-screen pause and the hall.
  bool voicePending_ = false, pauseHolds_ = false, hallHolds_ = false;
  std::optional<draw::DrawPage> pageAfterPause_;
  bool revealing_ = false;
  QStringList resultLines_; // the list written last, and where
  QString resultPath_;
};

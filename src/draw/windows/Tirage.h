#pragma once

#include "draw/ExoResults.h"
#include "draw/StepSequence.h"
#include "draw/TirageDisplay.h"
#include "draw/TirageEngine.h"
#include "draw/windows/DrawScreen.h"

#include <array>
#include <functional>
#include <memory>

class CartePanel;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class ShellServices;
namespace platform {
class AnimatedLabel;
class FittedPicture;
class Led;
class SevenSegmentDisplay;
} // namespace platform
namespace draw {
class BoardSplitter;
class CategoryListModel;
} // namespace draw

// The 90-ball draw screen: the organiser's page with the winner lists, the board of 90,
// the drawn numbers and the card panel; a full-screen number page and a full-screen board
// page for the hall. Every accepted number is announced by a sequence of steps on the
// event loop (animation, counter sound, lists and boards, spoken number, full-card
// pop-up); a second draw is refused until it has ended. Closing writes the result list
// and shows it for printing.
class TfrmTirage : public draw::DrawScreen {
  Q_OBJECT
public:
  TfrmTirage(ShellServices& services, const draw::DrawStart& start, QWidget* parent = nullptr,
             draw::DrawHooks hooks = {});
  ~TfrmTirage() override;

  draw::TirageEngine& engine() const { return engineAs<draw::TirageEngine>(); }
  bool announcing() const { return controller_->stepRunning(); }
  QString writtenResultList() const { return resultPath_; }

  // Draw requests.
  void drawFromBoard(int number); // a double-click on either board
  void LancementReset();          // a new game with the same cards
  void Image1Click();             // stop the automatic draw
  // Modes.
  void showBoardPage(bool permanent); // Button7, imgECR, "Permanent - with Grid"
  void PmPermSansGrilleClick();
  void sSpeedButton2Click();    // back from the board page
  void Button9Click();          // back from the number page
  void ListClick(int category); // a card of a winner list
  void AGRClick();              // the full-screen card
  void TestDonneesVide();       // clears the card panel
  void TimerTimer();            // the 200 ms copy of the rolling text onto digits and balls

  // Pages and their controls (names of the design).
  QStackedWidget* PageControl;
  QWidget *TabSheet1, *TabSheet2, *TabSheet3;
  // Operator page: its columns (the lists, the number, the board and the drawn numbers) and the
  // board's, which keeps the width the organiser drags it to.
  draw::BoardSplitter* sSplitter1;
  QWidget* Panel3;
  // Operator page: winner lists.
  std::array<QListView*, 6> categoryLists{};  // ListBox4 to ListBox9
  std::array<platform::Led*, 6> indicators{}; // Img4 to Img9 (lit: Img4c to Img9c)
  QLabel *Label1, *Label2, *Label33, *Label16;
  QWidget *Panel9, *Panel10, *Panel11, *PanelHidden;
  QLabel *Panel16, *Panel17, *Panel18;
  QPushButton *Button5, *Button6;
  // Operator page: the number.
  QLabel* JvLbl;
  platform::AnimatedLabel* lblCodeBreaker;
  platform::SevenSegmentDisplay* DxDigitsET;
  platform::FittedPicture* sImage1;
  QLabel *Label11, *Label10, *Label15, *Label6;
  QPushButton *Button2, *sButton, *Permanent;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox5, *GroupBox6;
  QToolButton *sSpeedButton1, *sSpeedButton3, *SpeedButton1;
  QComboBox* ComboBox1;
  QToolButton *Image1, *imgECR;
  // Operator page: card panel and board.
  CartePanel* PnlFondCom;
  QLabel* Panel12;
  QToolButton* AGR;
  QPushButton *Button3, *Button4, *Button7, *Button13, *Button14, *BntMultiEcran;
  QTableWidget* StringGrid1;
  // Operator page: drawn numbers.
  QLabel* JvLabel1;
  QTableWidget* StringGridTIRS;
  QPushButton* BtnLBMenu;
  // Full-screen number page.
  platform::AnimatedLabel* lblCodeBreakerE;
  platform::SevenSegmentDisplay* DxDigitsECR;
  platform::FittedPicture* sImage3;
  QWidget* Panel22;
  QGroupBox *sGroupBox1, *sGroupBox2;
  QPushButton *Button9, *Button10;
  QLabel* sLabel1;
  // Full-screen board page.
  QPushButton *sSpeedButton2, *Btn1, *BtnAidePleinEcran;
  QCheckBox* ChkAffGrlNum;
  // PnlNouveau (the draw screen's): the board, its order line, its banner and the number panel.
  // Its parts that tests and captions reach by their own names.
  QWidget* PnlCont;
  QList<QLabel*> boardPanels; // ZpnlTg01 to ZpnlTg90
  QLabel* PnlTextePE;
  QTimer* Timer1;
  // The number panel beside the board.
  platform::AnimatedLabel* JvBehaviorLabelGhx;
  platform::SevenSegmentDisplay* DxDigitsGCH;
  platform::FittedPicture* sImage2;
  // Menus.
  QMenu *PopupMenu, *D1, *pmLB, *pmECRAff, *PopupMenu1;
  QAction *TxtNumTirNormal, *TxtNumTirDigits, *TxtAffBalls, *PmLBNormal, *PmLBAnim, *PmPermAvecGrille,
      *PmPermSansGrille, *PopMenReset, *PopMenFermer, *PopMenRienFaire;
  QList<QAction*> styleEntries;
  QTimer* Timer;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // Construction (Tirage.cpp).
  QWidget* buildOperatorPage();
  QWidget* buildCategoryArea();
  QWidget* buildNumberArea();
  QWidget* buildBoardArea();
  QWidget* buildDrawnArea();
  QWidget* buildNumberPage();
  QWidget* buildBoardPage();
  void buildMenus();
  void layOutForASmallDesk();
  void connectControls();
  void MajCaptionNv();
  void Onshowfrm();
  void RedimStrGrd();

  // The announcement and the display (TirageAnnonce.cpp).
  void AffichageLbRes(int number) override;
  void animate(platform::AnimatedLabel* label, const QString& number, int fontSize);
  platform::AnimatedLabel* numberLabel(draw::DrawPage page) const;
  void MajCtrlTir();
  void refreshLists();
  void majStrGrdTir();
  void MajTiragepanel();
  void fitBoardFont();
  void AnimBalls(int number);
  void setDigits(const QString& value);
  void applyTheme();
  void setDisplayMode(const QString& mode, int style = 0);
  void showIndicators();
  void setDrawControlsEnabled(bool enabled);
  void firstFullCard(draw::StepSequence& steps);
  void LanctAnimPopUpCartePleine();
  void CreationListeSon();
  void sSpeedButton3Click();
  void SpeedButton1Click();
  void emptyDisplay();

  // The results and the closing (TirageCommandes.cpp).
  bool writeResults(draw::ResultListRetry retry);
  void stopAnnouncement();
  void setManualEnabled(bool enabled) override;
  void showCancelled() override;
  bool askToClose() override;
  bool writeFinalResults() override { return writeResults(draw::ResultListRetry::CloseAgain); }
  void stopForClosing() override;
  void showFinalResults() override;
  void showHolderLine(const QString& line); // empty: the line hides

  std::unique_ptr<draw::DrawTimer> ownStepTimer_;
  draw::StepSequence steps_;
  std::array<draw::CategoryListModel*, 6> listModels_{};
  std::optional<draw::Theme> theme_;
  QString shownCard_; // `Str_VoirClickB2_AffichagePE`
  QString resultPath_;
  QString AffDigits_;
  int fontSize_ = 18;
  bool shown_ = false;
  QBoxLayout* boardTools_ = nullptr; // the holder line and the rows of buttons under the card
};

#pragma once

#include "draw/AudienceLink.h"
#include "draw/DrawScreens.h"
#include "draw/DrawTimer.h"
#include "draw/FullScreenPages.h"
#include "draw/StepSequence.h"
#include "draw/TirageController.h"
#include "draw/TirageDisplay.h"
#include "draw/TirageEngine.h"
#include "draw/windows/DrawAutomation.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class CartePanel;
class HallBoard;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class ShellServices;
class TMainForm;
namespace platform {
class AnimatedLabel;
class FittedPicture;
class Led;
class SevenSegmentDisplay;
} // namespace platform
namespace draw {
class CategoryListModel;
}

// What tests put in place of the draw screen's chance and clocks: `random` (uniform in
// [0, bound)) and the timers of the automatic draw and of the announcement's pauses.
struct TirageHooks {
  draw::TirageEngine::RandomSource random;
  draw::DrawTimer* automaticTimer = nullptr;
  draw::DrawTimer* stepTimer = nullptr;
};

// The 90-ball draw screen: the organiser's page with the winner lists, the board of 90,
// the drawn numbers and the card panel; a full-screen number page and a full-screen board
// page for the hall. Every accepted number is announced by a sequence of steps on the
// event loop (animation, counter sound, lists and boards, spoken number, full-card
// pop-up); a second draw is refused until it has ended. Closing writes the result list
// and shows it for printing.
class TfrmTirage : public QDialog {
  Q_OBJECT
public:
  using Hooks = TirageHooks;
  TfrmTirage(ShellServices& services, const draw::DrawStart& start, QWidget* parent = nullptr,
             Hooks hooks = Hooks());
  ~TfrmTirage() override;

  draw::TirageController& controller() { return controller_; }
  const draw::TirageEngine& engine() const { return engine_; }
  bool announcing() const { return controller_.stepRunning(); }
  // Shows the laid-out result list for printing; tests look at it instead.
  std::function<void(TMainForm&)> showPrintWindow;
  QString writtenResultList() const { return resultPath_; }

  // The audience screen that this draw feeds (its multi-screen button shows it).
  void setAudience(draw::DrawFeed& feed) { audience_.setFeed(feed); }

  // Draw requests.
  void Button1Click();            // random draw
  void Button11Click();           // the number typed in Edit2
  void drawFromBoard(int number); // a double-click on either board
  void BtnButton8Click();         // cancel the number selected in the drawn list
  void LancementReset();          // a new game with the same cards
  void Image2Click();             // the automation dialog
  void Image1Click();             // stop the automatic draw
  void IntervalleClick();         // the interval draw of the number page
  void Button12Click();           // its stop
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
  // Operator page: winner lists.
  std::array<QListView*, 6> categoryLists{};  // ListBox4 to ListBox9
  std::array<platform::Led*, 6> indicators{}; // Img4 to Img9 (lit: Img4c to Img9c)
  QLabel *Label1, *Label2, *Label33, *Label16;
  QWidget *Panel9, *Panel10, *Panel11, *PanelHidden;
  QLabel *Panel16, *Panel17, *Panel18;
  QPushButton *Button5, *Button6, *Button1;
  // Operator page: the number.
  QLabel* JvLbl;
  platform::AnimatedLabel* lblCodeBreaker;
  platform::SevenSegmentDisplay* DxDigitsET;
  platform::FittedPicture* sImage1;
  QLabel *Label11, *Label10, *Label15, *Label6, *Label17;
  QPushButton *Button2, *sButton, *Permanent;
  QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4, *GroupBox5, *GroupBox6;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
      *RadioButton7, *RadioButton8;
  QToolButton *sSpeedButton1, *sSpeedButton3, *SpeedButton1;
  QComboBox* ComboBox1;
  QToolButton *Image2, *Image1, *imgECR;
  // Operator page: card panel and board.
  CartePanel* PnlFondCom;
  QLabel* Panel12;
  QToolButton* AGR;
  QPushButton *Button3, *Button4, *Button7, *Button13, *Button14, *BntMultiEcran;
  QTableWidget* StringGrid1;
  // Operator page: drawn numbers.
  QLabel* JvLabel1;
  QListWidget* ListBox1;
  QTableWidget* StringGridTIRS;
  QPushButton *BtnLBMenu, *BtnButton8;
  // Full-screen number page.
  platform::AnimatedLabel* lblCodeBreakerE;
  platform::SevenSegmentDisplay* DxDigitsECR;
  platform::FittedPicture* sImage3;
  QLabel* Label18;
  QWidget* Panel22;
  QGroupBox *sGroupBox1, *sGroupBox2;
  QPushButton *Button9, *Button11, *Button10, *Intervalle, *Button12;
  QLineEdit *Edit2, *Edit4;
  QLabel* sLabel1;
  // Full-screen board page.
  QPushButton *sSpeedButton2, *Btn1, *BtnAidePleinEcran;
  QCheckBox* ChkAffGrlNum;
  QLineEdit* EdtTitreCdr;
  HallBoard* PnlNouveau; // the board, its order line, its banner and the number panel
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

  QString EtEcrNGPE = QStringLiteral("N");
  QString PMT;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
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
  void connectControls();
  void MajCaptionNv();
  void Onshowfrm();
  void RedimStrGrd();
  void storeSizes();

  // The announcement and the display (TirageAnnonce.cpp).
  void AffichageLbRes(int number);
  void animate(platform::AnimatedLabel* label, const QString& number, int fontSize);
  void showPage(draw::DrawPage page);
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

  // The results (TirageCommandes.cpp).
  bool writeResults(bool show);
  void stopAnnouncement();
  void autoStateChanged(draw::AutoState state);
  void drawControlsBack();
  void tellInformation(const QString& text);

  ShellServices& services_;
  draw::DrawStart start_;
  std::unique_ptr<draw::DrawTimer> ownAutomaticTimer_, ownStepTimer_;
  draw::TirageEngine engine_;
  draw::TirageController controller_;
  draw::StepSequence steps_;
  draw::AudienceLink audience_;
  std::array<draw::CategoryListModel*, 6> listModels_{};
  std::optional<draw::Theme> theme_;
  QString shownCard_; // `Str_VoirClickB2_AffichagePE`
  QString resultPath_;
  QString AffDigits_;
  int fontSize_ = 18;
  bool shown_ = false;
  bool closing_ = false;
  draw::DrawAutomation automation_;
  bool autoOffPending_ = false; // "OFF" is shown once the running announcement ends
};

#pragma once

#include "shell/Initialisations.h"

#include "shell/RecentGames.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>

class DesktopLinks;
class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QCommandLinkButton;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolBox;
class QToolButton;
class ShellServices;
class TBarPanel_AppStyle;
class TBarPanel_Visible;
class WindowOpeners;

// The main window, the hub from which every other window is opened: the game list with
// the current game, the recent games and every command. Its shared fields and helpers
// live in `ShellServices`; the window replaces the services' call-backs so that a game
// created or renamed elsewhere shows in its lists at once.
class TfrmMain : public QMainWindow {
  Q_OBJECT
public:
  // `installers` write the sample game and the built-in models during start-up.
  TfrmMain(ShellServices& services, WindowOpeners& openers, DesktopLinks& desktop,
           const StartupInstallers& installers = {}, QWidget* parent = nullptr);
  ~TfrmMain() override;

  ShellServices& services() { return services_; }

  // --- Game list (hidden list LBX1 and the side bar's ListBox1) ---
  QStringList LBX1;       // file names of the games folder in the game-list order
  int LBX1ItemIndex = -1; // its selected position: the main window's current game
  void CreationListeCarte();
  void ListBox1Click();
  QLabel* lblJeuSelection;

  // --- Recent games: the ten slots, hidden, and the panel that shows them ---
  std::array<QLabel*, shell::recent::kSlots> Zlbl;
  void FichRecentsCreationNvFic(const QString& path);
  void FichRecentsRenommage(const QString& path);
  void FichRecentsSuppListeEtPremOuv();
  void DemandeSuppressionRaccRecent();
  void SpBtnZlblClick(int slot);
  void SpBtnRemZeroClick();

  // --- Show and resize handlers, captions ---
  void FormShow();
  // The display correction the desktop's scale calls for, in the Display tab and the services.
  void showDisplayCorrection();
  void FormResize();
  void PnlContOuvResize();
  void MajCaption();
  // The LgnC captions of the controls in `within`, or of the whole window.
  void MajCaptionNv(QWidget* within = nullptr);
  // Applies what the start-up found: options, takeover button, the edition's hidden commands.
  void AppliqueDemarrage(const StartupState& state);
  // Applies BarreCdeGauche to the game-list panel's command strip.
  void AppliqueBarreCdeGauche();
  void AppliqueAffBtnStdMen();
  // The stored screen font, if any, on every window; the Display tab shows the font in use.
  void AppliquePoliceEcran();
  // `font` on every window of the program, as it is when the organiser chooses it.
  void putScreenFont(const QFont& font);

  // --- Commands (Part of the main window's menus, buttons and links) ---
  void sButton1Click();            // new automatic game
  void BtnButton4Click();          // manual games
  void Button11Click();            // card edition
  void Button5Click();             // reprint
  void Button6Click();             // distribution
  void MenuAttribuerCartonClick(); // assign distributed cards
  void Button7Click();             // direct sale
  void Button8Click();             // play
  void Button13Click();            // sheets of six
  void MenuCartonsHJClick();       // withdrawal
  void MenuImpressListeCarteClick();
  void MenuListeRsultats1Click();
  void MenuImprAfficheClick(); // posters
  void BtnButton1Click();      // raffle
  void BtnPersonnalisationCartonsClick();
  void MenuVisualCartesClick(); // card viewer
  void MenuMessEcranClick();    // screen message
  void sButton2Click();         // diagram
  void MenuImportExportClick(); // backup of one game
  void BtnHautSauvegardeGlobaleClick();
  void btnBtnRpRenomClick();
  void RecupBtnClick();
  void btnBtnRpSupprClick();
  void BtnHtDoorOutClick();
  void MenuQuitterProgrammeClick();
  void DecAideClick();
  void MenuAideMnClick();
  void sLabelFX1Click();

  // --- Options of the ribbon pages ---
  void RbtBtnsAffStandardClick();
  void RbtBtnsAffMenusClick();
  void RbtnIntermediaireClick();
  void ChkBxCdeGaucheClick();
  void ChkBxCdeHautClick();
  void BtnChangerDpiRectClick();
  // The screen font: the family or size chosen becomes the font of every window and is kept.
  void PoliceEcranChange();
  void RadioCodeBrActifYesClick();
  void RadioCodeBrActifNoClick();
  void BtnAideBcClick();
  void sTitleBarItemClick(int set);
  // Gives the command buttons the pictures of icon set `set` (0 to 2); a button that is not
  // there at that moment is passed over.
  void ChangementIcones(int set);
  // Shows once the pop-up that a full card brings during a draw; no sound.
  void BtnTestEffetsGrilleClick();

  // --- Colour themes ---
  // The stored theme, at start.
  void ActivSkinsRegistre();
  // The home panel's colours of the stored theme.
  void PresentAppli();
  // A theme picked in either selector: applied, kept, shown by both selectors.
  void ChoixTheme(int index);

  // The maker's web address shown under the side bar.
  QString webAddress() const;

  // Widgets that start-up and tests reach.
  QTabWidget* sPageControl1;
  QToolBox* sFrameBar1;
  TBarPanel_Visible* CpFrame = nullptr;
  TBarPanel_AppStyle* CpFrame2 = nullptr;
  QWidget* spnlPanelCentreHt;
  QStackedWidget* PnlCentre;
  QWidget *AncPanelClss, *NvPanelBtn, *PnlContOuv;
  QPushButton* RecupBtn;
  QRadioButton *RbtBtnsAffStandard, *RbtBtnsAffMenus, *RbtnIntermediaire;
  QRadioButton *RadioCodeBrActifYes, *RadioCodeBrActifNo;
  QCheckBox *ChkBxCdeGauche, *ChkBxCdeHaut;
  QLineEdit* EdtCorrectifDpi;
  QLabel* LblDpiRecommande;
  QFontComboBox* CbxPoliceEcran;
  QSpinBox* SpnTaillePolice;
  std::array<QToolButton*, 3> sTitleBarItems;
  QComboBox *CbxSkinsHaut = nullptr, *CbxSkinsCentre = nullptr; // the two theme selectors
  QMenu *pm1, *PopupMenu1, *PopupMenu2, *pmBt1, *pmBt2, *pmBt3, *pmBt4;
  int Haut_Fixe_LiensEcrPal = 0;

protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The control called `name`: every name the window looks up is one of its own.
  template <class T> T* control(const char* name) const {
    T* found = findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "TfrmMain::control", name);
    return found;
  }
  // How a command treats an error that escapes the window it opened.
  enum class OnError { Ignore, Report, StandardBox };
  void run(OnError onError, const std::function<void()>& open);
  // The empty-game-list check of the commands: true (after the message) when empty.
  bool listeVide();
  bool listeLateraleVide();
  void messageListeVide();
  void ouvrirAide(); // opens the user guide, or says why it cannot
  void afficheRecents(const shell::recent::Slots& slots);
  void sFrameBar1Changed(int section);
  void creerPanneauJeux();
  void legendesPanneauJeux(); // the hints of the game-list panel's three buttons
  // Makes the game at `position` of the list the current game: ClicLB, both lists, the
  // label and the status bar.
  void selectionneJeu(int position);
  void jeuCourantApresReconstruction(const QStringList& before);
  void creerPanneauRecents();
  void choisirDisposition(int layout);

  void buildUi();
  QWidget* buildTitleStrip();
  QWidget* buildRibbon();
  QWidget* buildSideBar();
  QWidget* buildCentre();
  QWidget* buildStandardLayout();
  QWidget* buildMenusLayout();
  QWidget* buildIntermediateLayout();
  void buildMenus();
  // On a screen too small for the usual layout (a 1366x768 laptop at 150 %) every control still
  // shows without scrolling: the Display tab's groups that make it too wide fold into buttons
  // with menus; where it is too tall, the standard layout's large buttons and groups stand
  // closer, then the top selection bar and those buttons take smaller pictures. The home
  // panel's columns take room from the game list.
  void layOutForItsScreen();
  // The folding and tightening of layOutForItsScreen alone, run again when the top selection
  // bar or the layout changes: it only ever folds and tightens further.
  void fitToItsScreen();
  void connectCommands();
  // Runs `handler` on a click of every named button or menu entry.
  void wire(std::initializer_list<const char*> places, void (TfrmMain::*handler)());

  ShellServices& services_;
  WindowOpeners& openers_;
  DesktopLinks& desktop_;
  shell::recent::Slots slots_;
  bool listeConstruite_ = false;  // the start-up has built the game list
  int lastPage_ = 1;              // the ribbon page shown before the "Menu" tab was clicked
  QWidget* PnlBlocOuv_ = nullptr; // the block of four columns of the intermediate layout
  QList<QAbstractButton*> standardButtons_;
};

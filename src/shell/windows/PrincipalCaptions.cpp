// The main window's captions: MajCaption from the older Lgn texts, then MajCaptionNv from
// the window's LgnC block, control by control.
#include "shell/windows/Principal.h"

#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "shell/windows/UnitBarPanel_AppStyle.h"
#include "shell/windows/UnitBarPanel_Visible.h"
#include "texts/Principal.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The main window's controls are found by name: the side-bar panels come and go.
struct NamedCaption {
  // Identifier of the text to show; MajCaptionNv passes it on to applyCaptions together with the
  // control it found.
  TextId text;
  // Object name searched for under the chosen scope, read as Latin-1. A name may appear on several
  // rows, one per part: for example "BtnHtNouveau" has a Text row and a Hint row, and
  // "BtnGrdCreation" has a Text row and a Note row.
  const char* object;
  // Which of the control's captions receives the text. Rows name a control's caption part rather
  // than a setter, so the same table serves buttons, actions, group boxes, tab pages and tool-box
  // sections.
  CaptionPart part;
};

// The window's own captions, in the order of their table.
constexpr NamedCaption kCaptions[] = {
    {texts::GameBarGameLabel, "lblJeuCaption", CaptionPart::Text},
    {texts::RibbonMenuTab, "TabMenu", CaptionPart::Tab},
    {texts::RibbonCreateManageTab, "TabCreation", CaptionPart::Tab},
    {texts::RibbonLinksOptionsTab, "TabLiens", CaptionPart::Tab},
    {texts::RibbonDisplayTab, "TabAffichage", CaptionPart::Tab},
    {texts::RibbonNewGame, "BtnHtNouveau", CaptionPart::Text},
    {texts::RibbonNewGameHint, "BtnHtNouveau", CaptionPart::Hint},
    {texts::RibbonCreateCards, "BtnHtCreationCartes", CaptionPart::Text},
    {texts::RibbonCreateCardsHint, "BtnHtCreationCartes", CaptionPart::Hint},
    {texts::RibbonReprint, "BtnHtReedition", CaptionPart::Text},
    {texts::RibbonReprintHint, "BtnHtReedition", CaptionPart::Hint},
    {texts::RibbonDistribution, "BtnHtDistribution", CaptionPart::Text},
    {texts::RibbonDistributionHint, "BtnHtDistribution", CaptionPart::Hint},
    {texts::RibbonPlay, "BtnHtJouer", CaptionPart::Text},
    {texts::RibbonPlayHint, "BtnHtJouer", CaptionPart::Hint},
    {texts::RibbonView, "BtnHtVisualiser", CaptionPart::Text},
    {texts::RibbonViewHint, "BtnHtVisualiser", CaptionPart::Hint},
    {texts::RibbonOtherEditions, "BtnHtMessageEcr", CaptionPart::Text},
    {texts::RibbonOtherEditionsHint, "BtnHtMessageEcr", CaptionPart::Hint},
    {texts::RibbonBackupsGroup, "GrpSauvegardes", CaptionPart::Text},
    {texts::RibbonBackUpGame, "btnBtnSvgHaut", CaptionPart::Text},
    {texts::RibbonBackUpGameHint, "btnBtnSvgHaut", CaptionPart::Hint},
    {texts::RibbonFullBackup, "BtnHautSauvegardeGlobale", CaptionPart::Text},
    {texts::RibbonFullBackupHint, "BtnHautSauvegardeGlobale", CaptionPart::Hint},
    {texts::RibbonBarcodesGroup, "GrpCodeBarre", CaptionPart::Text},
    {texts::RibbonBarcodesEnable, "RadioCodeBrActifYes", CaptionPart::Text},
    {texts::RibbonBarcodesDisable, "RadioCodeBrActifNo", CaptionPart::Text},
    {texts::RibbonFullCardEffectsGroup, "GrpEffets", CaptionPart::Text},
    {texts::RibbonEffectPopUp, "ChckBxEffetsEcran", CaptionPart::Text},
    {texts::RibbonEffectSound, "ChckBxEffetsSon", CaptionPart::Text},
    {texts::RibbonWebsiteGroup, "GrpSiteWeb", CaptionPart::Text},
    {texts::RibbonVisitWebsite, "BtnSiteWeb", CaptionPart::Text},
    {texts::RibbonCommandTypeGroup, "GrpTypeCommande", CaptionPart::Text},
    {texts::RibbonStandardButtons, "RbtBtnsAffStandard", CaptionPart::Text},
    {texts::RibbonDropDownMenus, "RbtBtnsAffMenus", CaptionPart::Text},
    {texts::RibbonIntermediate, "RbtnIntermediaire", CaptionPart::Text},
    {texts::EmptyRecentSlotFirst, "Zlbl0", CaptionPart::Text},
    {texts::EmptyRecentSlotSecond, "Zlbl1", CaptionPart::Text},
    {texts::EmptyRecentSlotThird, "Zlbl2", CaptionPart::Text},
    {texts::EmptyRecentSlotFourth, "Zlbl3", CaptionPart::Text},
    {texts::EmptyRecentSlotFifth, "Zlbl4", CaptionPart::Text},
    {texts::EmptyRecentSlotSixth, "Zlbl5", CaptionPart::Text},
    {texts::EmptyRecentSlotSeventh, "Zlbl6", CaptionPart::Text},
    {texts::EmptyRecentSlotEighth, "Zlbl7", CaptionPart::Text},
    {texts::EmptyRecentSlotNinth, "Zlbl8", CaptionPart::Text},
    {texts::EmptyRecentSlotTenth, "Zlbl9", CaptionPart::Text},
    {texts::RibbonFramesGroup, "GrpCadres", CaptionPart::Text},
    {texts::RibbonGameListCommands, "ChkBxCdeGauche", CaptionPart::Text},
    {texts::RibbonTopSelectionBar, "ChkBxCdeHaut", CaptionPart::Text},
    {texts::RibbonCorrectionsGroup, "GrpCorrectifs", CaptionPart::Text},
    {texts::RibbonCorrectionChange, "BtnChangerDpiRect", CaptionPart::Text},
    {texts::RibbonCardPresentationGroup, "GrpPersonnalisation", CaptionPart::Text},
    {texts::RibbonCustomiseCards, "BtnPersonnalisationCartons", CaptionPart::Text},
    {texts::RibbonCustomiseCardsHint, "BtnPersonnalisationCartons", CaptionPart::Hint},
    {texts::MainMenuGamesHeading, "MenuTirages", CaptionPart::Text},
    {texts::MainMenuExportImportGames, "MenuImportExport", CaptionPart::Text},
    {texts::MainMenuDistributionHeading, "MenuDistribution", CaptionPart::Text},
    {texts::MainMenuDirectSale, "MenuVenteDirecte", CaptionPart::Text},
    {texts::MainMenuAssignDistributedCards, "MenuAttribuerCarton", CaptionPart::Text},
    {texts::MainMenuWithdrawCards, "MenuCartonsHJ", CaptionPart::Text},
    {texts::MainMenuPrintingHeading, "MenuImpression", CaptionPart::Text},
    {texts::MainMenuPrintCardList, "MenuImpressListeCarte", CaptionPart::Text},
    {texts::MainMenuResultLists, "MenuListeRsultats1", CaptionPart::Text},
    {texts::MainMenuCreatePoster, "MenuImprAffiche", CaptionPart::Text},
    {texts::MainMenuCreateRaffle, "MenuTombola", CaptionPart::Text},
    {texts::MainMenuCustomiseCards, "Person_Carte_Menu", CaptionPart::Text},
    {texts::MainMenuSheetsOfSixCards, "Edt_Planche_90Num", CaptionPart::Text},
    {texts::MainMenuViewingHeading, "MenuVisualisation", CaptionPart::Text},
    {texts::MainMenuViewCards, "MenuVisualCartes", CaptionPart::Text},
    {texts::MainMenuBigScreenMessage, "MenuMessEcran", CaptionPart::Text},
    {texts::MainMenuHelp, "DecAide", CaptionPart::Text},
    {texts::MainMenuEditionHelp, "MenuAideMn", CaptionPart::Text},
    {texts::MainMenuQuitProgram, "MenuQuitterProgramme", CaptionPart::Text},
    {texts::OtherMenuSheetsOfSixCards, "PmPlanches", CaptionPart::Text},
    {texts::OtherMenuViewCards, "Visualiserlescartes1", CaptionPart::Text},
    {texts::OtherMenuCreateRaffle, "PmTombola", CaptionPart::Text},
    {texts::OtherMenuCreatePoster, "PmAffiche", CaptionPart::Text},
    {texts::OtherMenuStartGame, "PmLancer", CaptionPart::Text},
    {texts::OtherMenuBigScreenMessage, "Messagegrandcran1", CaptionPart::Text},
    {texts::CreateMenuAutomaticGame, "PmCreaAutom", CaptionPart::Text},
    {texts::CreateMenuPrintCards, "PmEditCartes", CaptionPart::Text},
    {texts::CreateMenuManualGame, "PmCreaManuel", CaptionPart::Text},
    {texts::CreateMenuSheets, "PmPlanches1", CaptionPart::Text},
    {texts::ReprintMenuReprintCards, "PmReeditCartes", CaptionPart::Text},
    {texts::ReprintMenuSheets, "PmPlanches2", CaptionPart::Text},
    {texts::SaleMenuPrintAndSell, "PmVenteDirecte", CaptionPart::Text},
    {texts::SaleMenuManageDistribution, "PmGererDist", CaptionPart::Text},
    {texts::PlayMenuLaunchDraw, "PmJouer", CaptionPart::Text},
    {texts::BigButtonAutomaticGame, "BtnGrdCreation", CaptionPart::Text},
    {texts::BigButtonCreateCards, "BtnCreerCartons", CaptionPart::Text},
    {texts::BigButtonManualGame, "BtnGrdManuel", CaptionPart::Text},
    {texts::BigButtonReprint, "BtnGrdReedition", CaptionPart::Text},
    {texts::WelcomeNoteCaption, "LblNoteAccueil", CaptionPart::Text},
    {texts::BigButtonSaleDistribution, "BtnGrdVenteDist", CaptionPart::Text},
    {texts::BigButtonPlay, "BtnGrdJouer", CaptionPart::Text},
    {texts::StandardCreateGameGroup, "GrpManuel", CaptionPart::Text},
    {texts::StandardNewAutomaticGame, "sButton1", CaptionPart::Text},
    {texts::StandardManualGames, "BtnButton4", CaptionPart::Text},
    {texts::StandardGameCardsGroup, "GrpCartes", CaptionPart::Text},
    {texts::StandardCreatePrintCards, "BtnButton5", CaptionPart::Text},
    {texts::StandardReprintCards, "BtnButton3", CaptionPart::Text},
    {texts::StandardDistributionGroup, "GrpDistribution", CaptionPart::Text},
    {texts::StandardDirectSale, "BtnButton6", CaptionPart::Text},
    {texts::StandardManageDistribution, "BtnButton7", CaptionPart::Text},
    {texts::StandardSelectedGameNote, "LblStandard", CaptionPart::Text},
    {texts::StandardOtherEditionsGroup, "GrpAutres", CaptionPart::Text},
    {texts::StandardSheetsOfSixCards, "BtnButton9", CaptionPart::Text},
    {texts::StandardPostersFlyers, "BtnButton8", CaptionPart::Text},
    {texts::StandardRaffleGroup, "GrpTombola", CaptionPart::Text},
    {texts::StandardCreateRaffle, "BtnButton1", CaptionPart::Text},
    {texts::StandardPlayDrawGroup, "GrpJouer", CaptionPart::Text},
    {texts::StandardLaunchDraw, "BtnButton2", CaptionPart::Text},
    {texts::StepNewGameTitle, "LblTitre1", CaptionPart::Text},
    {texts::StepNewGameText, "LblExpl1", CaptionPart::Text},
    {texts::StepAutomaticGameLink, "PnlLienHaut1", CaptionPart::Text},
    {texts::StepManualGameLink, "PnlLienBas1", CaptionPart::Text},
    {texts::StepCreateCardsTitle, "LblTitre2", CaptionPart::Text},
    {texts::StepCreateCardsText, "LblExpl2", CaptionPart::Text},
    {texts::StepCreateCardsLink, "PnlLienHaut2", CaptionPart::Text},
    {texts::StepReprintCardsLink, "PnlLienBas2", CaptionPart::Text},
    {texts::StepSalesTitle, "LblTitre3", CaptionPart::Text},
    {texts::StepSalesText, "LblExpl3", CaptionPart::Text},
    {texts::StepDirectSaleLink, "PnlLienHaut3", CaptionPart::Text},
    {texts::StepManageDistributionLink, "PnlLienBas3", CaptionPart::Text},
    {texts::StepPlayTitle, "LblTitre4", CaptionPart::Text},
    {texts::StepPlayText, "LblExpl4", CaptionPart::Text},
    {texts::StepLaunchDrawLink, "PnlLienHaut4", CaptionPart::Text},
    {texts::GameBarDeleteHint, "btnBtnRpSuppr", CaptionPart::Hint},
    {texts::GameBarRenameHint, "btnBtnRpRenom", CaptionPart::Hint},
    {texts::GameBarPlay, "btnBtnRpJouer", CaptionPart::Text},
    {texts::GameBarPlayHint, "btnBtnRpJouer", CaptionPart::Hint},
    {texts::GameBarQuit, "BtnHtDoorOut", CaptionPart::Text},
    {texts::GameBarQuitHint, "BtnHtDoorOut", CaptionPart::Hint},
    {texts::NoGameSelected, "lblJeuSelection", CaptionPart::Text},
    {texts::ProgramDiagram, "sButton2", CaptionPart::Text},
    {texts::ImportEarlierData, "RecupBtn", CaptionPart::Text},
    {texts::ImportEarlierDataHint, "RecupBtn", CaptionPart::Hint},
    {texts::OpenWebsiteHint, "sLabelFX1", CaptionPart::Hint},
    {texts::ActiveGamesListHint, "ListBox1", CaptionPart::Hint},
    {texts::GameListMenuCreateCards, "C1", CaptionPart::Text},
    {texts::GameListMenuDirectSale, "V1", CaptionPart::Text},
    {texts::GameListMenuManageDistribution, "G1", CaptionPart::Text},
    {texts::GameListMenuReprintCards, "R1", CaptionPart::Text},
    {texts::GameListMenuLaunchDraw, "J1", CaptionPart::Text},
    {texts::BigButtonAutomaticGameNote, "BtnGrdCreation", CaptionPart::Note},
    {texts::BigButtonCreateCardsNote, "BtnCreerCartons", CaptionPart::Note},
    {texts::BigButtonManualGameNote, "BtnGrdManuel", CaptionPart::Note},
    {texts::BigButtonReprintNote, "BtnGrdReedition", CaptionPart::Note},
    {texts::BigButtonSaleDistributionNote, "BtnGrdVenteDist", CaptionPart::Note},
    {texts::BigButtonPlayNote, "BtnGrdJouer", CaptionPart::Note},
    {texts::GameListSection, "sFrameBarItem0", CaptionPart::Section},
    {texts::RecentGamesSection, "sFrameBarItem1", CaptionPart::Section},
    {texts::DpiValueToRemember, "LblDpiRetenir", CaptionPart::Text},
    {texts::ScreenThemeLabel, "LblSkinsHaut", CaptionPart::Text},
    {texts::ScreenThemeLabel, "LblSkinsCentre", CaptionPart::Text},
};

} // namespace

// Puts the captions that are not in kCaptions: the program's name, the two entries of PopupMenu1
// and the welcome note. Both this table and kCaptions name "LblNoteAccueil". When both run over
// the whole window, whichever runs later decides the note's text.
void TfrmMain::MajCaption() {
  // The program's name goes both to the native title bar and to the label in the strip that
  // buildTitleStrip adds below it.
  setWindowTitle(services_.STR_NOM_PROG);
  // The result of findChild is used without a check, so "sTitleBarCaption" must already exist.
  // buildTitleStrip creates it.
  findChild<QLabel*>(QStringLiteral("sTitleBarCaption"))->setText(services_.STR_NOM_PROG);
  // These rows hold pointers that are found once, rather than names. The two actions are children
  // of PopupMenu1, which buildMenus parents to the window, so the recursive findChild from the
  // window reaches them.
  const Caption captions[] = {
      {findChild<QAction*>(QStringLiteral("irageAutomatique1")), texts::NewGameMenuAutomatic},
      {findChild<QAction*>(QStringLiteral("irageManuel1")), texts::NewGameMenuManual},
      {findChild<QLabel*>(QStringLiteral("LblNoteAccueil")), texts::WelcomeNote}};
  // applyCaptions receives the services so that it can look up each text identifier in the current
  // language.
  applyCaptions(services_, captions);
  // The screen font has no caption of its own in the tables.
  control<QGroupBox>("GrpPoliceEcran")->setTitle(services_.text(texts::ScreenFontGroup));
  // The screen-font group's title and its label take their texts straight from the services, one
  // call each.
  control<QLabel>("LblPoliceEcran")->setText(services_.text(texts::ScreenFontFamilyAndSize));
}

// Builds a list of pointer captions from the name table and applies it, either to the whole window
// or to a single side-bar panel. When `within` is a panel, only the rows whose objects live inside
// that panel find a control, so captions already on the rest of the window are left as they are.
void TfrmMain::MajCaptionNv(QWidget* within) {
  // Captions are put once on each control: at construction for the window, when a
  // side-bar panel is made for the panel alone, so that nothing the organiser chose or
  // the window shows since (the selected game, the recent slots) goes back to its caption.
  const QWidget* scope = within ? within : this;
  // The list gets exactly one entry per table row, kept in table order, whether or not the row's
  // object is found. The reserve lets it grow without reallocating.
  std::vector<Caption> captions;
  captions.reserve(std::size(kCaptions));
  // The lookup is for QObject so that actions, widgets, group boxes and tab pages all match by
  // name alone. A row whose name is not under `scope` gets a null object. If two objects under
  // `scope` share a name, findChild returns only one of them, so only that one gets the caption.
  for (const NamedCaption& caption : kCaptions)
    captions.push_back(
        {scope->findChild<QObject*>(QString::fromLatin1(caption.object)), caption.text, caption.part});
  // The texts are looked up and put on the controls in the same order as the table.
  applyCaptions(services_, captions);
}

// Sets the tooltips of the game-list panel's three buttons. CpFrame is dereferenced without a
// check, so this must run only once that panel exists, unlike listeLateraleVide, which allows a
// null CpFrame.
void TfrmMain::legendesPanneauJeux() {
  CpFrame->btn1Frm->setToolTip(services_.text(texts::GameListPlayHint));
  CpFrame->btn2Frm->setToolTip(services_.text(texts::GameListDeleteHint));
  CpFrame->btn3Frm->setToolTip(services_.text(texts::GameListRenameHint));
}

// The main window's captions: MajCaption from the older Lgn texts, then MajCaptionNv from
// the window's LgnC block, control by control.
#include "shell/windows/Principal.h"

#include "shell/Services.h"
#include "shell/windows/Captions.h"
#include "shell/windows/UnitBarPanel_AppStyle.h"
#include "shell/windows/UnitBarPanel_Visible.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The main window's controls are found by name: the side-bar panels come and go.
struct NamedCaption {
  int id;
  const char* object;
  CaptionPart part;
};

// LgnC 52-200 and 1419-1428, in id order.
constexpr NamedCaption kCaptions[] = {
    {52, "lblJeuCaption", CaptionPart::Text},
    {53, "TabMenu", CaptionPart::Tab},
    {54, "TabCreation", CaptionPart::Tab},
    {55, "TabLiens", CaptionPart::Tab},
    {56, "TabAffichage", CaptionPart::Tab},
    {57, "BtnHtNouveau", CaptionPart::Text},
    {58, "BtnHtNouveau", CaptionPart::Hint},
    {59, "BtnHtCreationCartes", CaptionPart::Text},
    {60, "BtnHtCreationCartes", CaptionPart::Hint},
    {61, "BtnHtReedition", CaptionPart::Text},
    {62, "BtnHtReedition", CaptionPart::Hint},
    {63, "BtnHtDistribution", CaptionPart::Text},
    {64, "BtnHtDistribution", CaptionPart::Hint},
    {65, "BtnHtJouer", CaptionPart::Text},
    {66, "BtnHtJouer", CaptionPart::Hint},
    {67, "BtnHtVisualiser", CaptionPart::Text},
    {70, "BtnHtVisualiser", CaptionPart::Hint},
    {71, "BtnHtMessageEcr", CaptionPart::Text},
    {72, "BtnHtMessageEcr", CaptionPart::Hint},
    {73, "GrpSauvegardes", CaptionPart::Text},
    {74, "btnBtnSvgHaut", CaptionPart::Text},
    {75, "btnBtnSvgHaut", CaptionPart::Hint},
    {76, "BtnHautSauvegardeGlobale", CaptionPart::Text},
    {77, "BtnHautSauvegardeGlobale", CaptionPart::Hint},
    {78, "GrpCodeBarre", CaptionPart::Text},
    {79, "RadioCodeBrActifYes", CaptionPart::Text},
    {80, "RadioCodeBrActifNo", CaptionPart::Text},
    {81, "GrpEffets", CaptionPart::Text},
    {82, "ChckBxEffetsEcran", CaptionPart::Text},
    {83, "ChckBxEffetsSon", CaptionPart::Text},
    {84, "GrpSiteWeb", CaptionPart::Text},
    {85, "BtnSiteWeb", CaptionPart::Text},
    {88, "GrpTypeCommande", CaptionPart::Text},
    {89, "RbtBtnsAffStandard", CaptionPart::Text},
    {90, "RbtBtnsAffMenus", CaptionPart::Text},
    {91, "RbtnIntermediaire", CaptionPart::Text},
    {92, "Zlbl0", CaptionPart::Text},
    {93, "Zlbl1", CaptionPart::Text},
    {94, "Zlbl2", CaptionPart::Text},
    {95, "Zlbl3", CaptionPart::Text},
    {96, "Zlbl4", CaptionPart::Text},
    {97, "Zlbl5", CaptionPart::Text},
    {98, "Zlbl6", CaptionPart::Text},
    {99, "Zlbl7", CaptionPart::Text},
    {100, "Zlbl8", CaptionPart::Text},
    {101, "Zlbl9", CaptionPart::Text},
    {102, "GrpCadres", CaptionPart::Text},
    {103, "ChkBxCdeGauche", CaptionPart::Text},
    {104, "ChkBxCdeHaut", CaptionPart::Text},
    {105, "GrpCorrectifs", CaptionPart::Text},
    {106, "BtnChangerDpiRect", CaptionPart::Text},
    {107, "GrpPersonnalisation", CaptionPart::Text},
    {108, "BtnPersonnalisationCartons", CaptionPart::Text},
    {109, "BtnPersonnalisationCartons", CaptionPart::Hint},
    {110, "MenuTirages", CaptionPart::Text},
    {111, "MenuImportExport", CaptionPart::Text},
    {112, "MenuDistribution", CaptionPart::Text},
    {113, "MenuVenteDirecte", CaptionPart::Text},
    {114, "MenuAttribuerCarton", CaptionPart::Text},
    {115, "MenuCartonsHJ", CaptionPart::Text},
    {116, "MenuImpression", CaptionPart::Text},
    {117, "MenuImpressListeCarte", CaptionPart::Text},
    {118, "MenuListeRsultats1", CaptionPart::Text},
    {119, "MenuImprAffiche", CaptionPart::Text},
    {120, "MenuTombola", CaptionPart::Text},
    {121, "Person_Carte_Menu", CaptionPart::Text},
    {122, "Edt_Planche_90Num", CaptionPart::Text},
    {123, "MenuVisualisation", CaptionPart::Text},
    {124, "MenuVisualCartes", CaptionPart::Text},
    {125, "MenuMessEcran", CaptionPart::Text},
    {126, "DecAide", CaptionPart::Text},
    {127, "MenuAideMn", CaptionPart::Text},
    {128, "MenuQuitterProgramme", CaptionPart::Text},
    {129, "PmPlanches", CaptionPart::Text},
    {130, "Visualiserlescartes1", CaptionPart::Text},
    {131, "PmTombola", CaptionPart::Text},
    {132, "PmAffiche", CaptionPart::Text},
    {133, "PmLancer", CaptionPart::Text},
    {134, "Messagegrandcran1", CaptionPart::Text},
    {135, "PmCreaAutom", CaptionPart::Text},
    {136, "PmEditCartes", CaptionPart::Text},
    {137, "PmCreaManuel", CaptionPart::Text},
    {138, "PmPlanches1", CaptionPart::Text},
    {139, "PmReeditCartes", CaptionPart::Text},
    {140, "PmPlanches2", CaptionPart::Text},
    {141, "PmVenteDirecte", CaptionPart::Text},
    {142, "PmGererDist", CaptionPart::Text},
    {143, "PmJouer", CaptionPart::Text},
    {144, "BtnGrdCreation", CaptionPart::Text},
    {145, "BtnCreerCartons", CaptionPart::Text},
    {146, "BtnGrdManuel", CaptionPart::Text},
    {147, "BtnGrdReedition", CaptionPart::Text},
    {148, "LblNoteAccueil", CaptionPart::Text},
    {149, "BtnGrdVenteDist", CaptionPart::Text},
    {150, "BtnGrdJouer", CaptionPart::Text},
    {151, "GrpManuel", CaptionPart::Text},
    {152, "sButton1", CaptionPart::Text},
    {153, "BtnButton4", CaptionPart::Text},
    {154, "GrpCartes", CaptionPart::Text},
    {155, "BtnButton5", CaptionPart::Text},
    {156, "BtnButton3", CaptionPart::Text},
    {157, "GrpDistribution", CaptionPart::Text},
    {158, "BtnButton6", CaptionPart::Text},
    {159, "BtnButton7", CaptionPart::Text},
    {160, "LblStandard", CaptionPart::Text},
    {161, "GrpAutres", CaptionPart::Text},
    {162, "BtnButton9", CaptionPart::Text},
    {163, "BtnButton8", CaptionPart::Text},
    {164, "GrpTombola", CaptionPart::Text},
    {165, "BtnButton1", CaptionPart::Text},
    {166, "GrpJouer", CaptionPart::Text},
    {167, "BtnButton2", CaptionPart::Text},
    {168, "LblTitre1", CaptionPart::Text},
    {169, "LblExpl1", CaptionPart::Text},
    {170, "PnlLienHaut1", CaptionPart::Text},
    {171, "PnlLienBas1", CaptionPart::Text},
    {172, "LblTitre2", CaptionPart::Text},
    {173, "LblExpl2", CaptionPart::Text},
    {174, "PnlLienHaut2", CaptionPart::Text},
    {175, "PnlLienBas2", CaptionPart::Text},
    {177, "LblTitre3", CaptionPart::Text},
    {178, "LblExpl3", CaptionPart::Text},
    {179, "PnlLienHaut3", CaptionPart::Text},
    {180, "PnlLienBas3", CaptionPart::Text},
    {181, "LblTitre4", CaptionPart::Text},
    {182, "LblExpl4", CaptionPart::Text},
    {183, "PnlLienHaut4", CaptionPart::Text},
    {184, "btnBtnRpSuppr", CaptionPart::Hint},
    {185, "btnBtnRpRenom", CaptionPart::Hint},
    {186, "btnBtnRpJouer", CaptionPart::Text},
    {187, "btnBtnRpJouer", CaptionPart::Hint},
    {188, "BtnHtDoorOut", CaptionPart::Text},
    {189, "BtnHtDoorOut", CaptionPart::Hint},
    {190, "lblJeuSelection", CaptionPart::Text},
    {191, "sButton2", CaptionPart::Text},
    {192, "RecupBtn", CaptionPart::Text},
    {193, "RecupBtn", CaptionPart::Hint},
    {194, "sLabelFX1", CaptionPart::Hint},
    {195, "ListBox1", CaptionPart::Hint},
    {196, "C1", CaptionPart::Text},
    {197, "V1", CaptionPart::Text},
    {198, "G1", CaptionPart::Text},
    {199, "R1", CaptionPart::Text},
    {200, "J1", CaptionPart::Text},
    {1419, "BtnGrdCreation", CaptionPart::Note},
    {1420, "BtnCreerCartons", CaptionPart::Note},
    {1421, "BtnGrdManuel", CaptionPart::Note},
    {1422, "BtnGrdReedition", CaptionPart::Note},
    {1423, "BtnGrdVenteDist", CaptionPart::Note},
    {1424, "BtnGrdJouer", CaptionPart::Note},
    {1425, "sFrameBarItem0", CaptionPart::Section},
    {1426, "sFrameBarItem1", CaptionPart::Section},
    {1427, "LblDpiRetenir", CaptionPart::Text},
    {1428, "LblSkinsHaut", CaptionPart::Text},
    {1428, "LblSkinsCentre", CaptionPart::Text},
};

} // namespace

void TfrmMain::MajCaption() {
  setWindowTitle(services_.STR_NOM_PROG);
  findChild<QLabel*>(QStringLiteral("sTitleBarCaption"))->setText(services_.STR_NOM_PROG);
  const Caption captions[] = {
      {findChild<QAction*>(QStringLiteral("irageAutomatique1")), 282, CaptionPart::Text, Texts::Table::Lgn},
      {findChild<QAction*>(QStringLiteral("irageManuel1")), 283, CaptionPart::Text, Texts::Table::Lgn},
      {findChild<QLabel*>(QStringLiteral("LblNoteAccueil")), 600, CaptionPart::Text, Texts::Table::Lgn}};
  applyCaptions(services_, captions);
  // The screen font has no caption of its own in the tables.
  control<QGroupBox>("GrpPoliceEcran")->setTitle(services_.Lgn(1016));
  control<QLabel>("LblPoliceEcran")->setText(services_.Lgn(1017));
}

void TfrmMain::MajCaptionNv(QWidget* within) {
  // Captions are put once on each control: at construction for the window, when a
  // side-bar panel is made for the panel alone, so that nothing the organiser chose or
  // the window shows since (the selected game, the recent slots) goes back to its caption.
  const QWidget* scope = within ? within : this;
  std::vector<Caption> captions;
  captions.reserve(std::size(kCaptions));
  for (const NamedCaption& caption : kCaptions)
    captions.push_back(
        {scope->findChild<QObject*>(QString::fromLatin1(caption.object)), caption.id, caption.part});
  applyCaptions(services_, captions);
}

void TfrmMain::legendesPanneauJeux() {
  CpFrame->btn1Frm->setToolTip(services_.Lgn(1018));
  CpFrame->btn2Frm->setToolTip(services_.Lgn(1019));
  CpFrame->btn3Frm->setToolTip(services_.Lgn(1020));
}

// The main window's captions: MajCaption from the older Lgn texts, then MajCaptionNv from
// the window's LgnC block, control by control.
#include "shell/Principal.h"

#include "shell/Services.h"
#include "shell/UnitBarPanel_AppStyle.h"
#include "shell/UnitBarPanel_Visible.h"

#include <QAbstractButton>
#include <QAction>
#include <QCommandLinkButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBox>

namespace {

// Selects which property of the found object a row sets: Text goes through setText, Hint becomes a
// tooltip, Title a group box title, Tab the label of that page in sPageControl1, Section the item
// text of that page in sFrameBar1, and Note a command-link button's description.
enum class Kind { Text, Title, Hint, Tab, Section, Note };
// One row of the table: the LgnC id of the text, the objectName of the child that receives it, and
// the property it sets. An object may have several rows of different kinds, as BtnHtNouveau has
// for its text (57) and its tooltip (58).
struct Caption {
  int id;
  const char* object;
  Kind kind;
};

// LgnC 52-200 and 1419-1427, in id order.
constexpr Caption kCaptions[] = {
    {52, "lblJeuCaption", Kind::Text},
    {53, "TabMenu", Kind::Tab},
    {54, "TabCreation", Kind::Tab},
    {55, "TabLiens", Kind::Tab},
    {56, "TabAffichage", Kind::Tab},
    {57, "BtnHtNouveau", Kind::Text},
    {58, "BtnHtNouveau", Kind::Hint},
    {59, "BtnHtCreationCartes", Kind::Text},
    {60, "BtnHtCreationCartes", Kind::Hint},
    {61, "BtnHtReedition", Kind::Text},
    {62, "BtnHtReedition", Kind::Hint},
    {63, "BtnHtDistribution", Kind::Text},
    {64, "BtnHtDistribution", Kind::Hint},
    {65, "BtnHtJouer", Kind::Text},
    {66, "BtnHtJouer", Kind::Hint},
    {67, "BtnHtVisualiser", Kind::Text},
    {70, "BtnHtVisualiser", Kind::Hint},
    {71, "BtnHtMessageEcr", Kind::Text},
    {72, "BtnHtMessageEcr", Kind::Hint},
    {73, "GrpSauvegardes", Kind::Title},
    {74, "btnBtnSvgHaut", Kind::Text},
    {75, "btnBtnSvgHaut", Kind::Hint},
    {76, "BtnHautSauvegardeGlobale", Kind::Text},
    {77, "BtnHautSauvegardeGlobale", Kind::Hint},
    {78, "GrpCodeBarre", Kind::Title},
    {79, "RadioCodeBrActifYes", Kind::Text},
    {80, "RadioCodeBrActifNo", Kind::Text},
    {81, "GrpEffets", Kind::Title},
    {82, "ChckBxEffetsEcran", Kind::Text},
    {83, "ChckBxEffetsSon", Kind::Text},
    {84, "GrpSiteWeb", Kind::Title},
    {85, "BtnSiteWeb", Kind::Text},
    {88, "GrpTypeCommande", Kind::Title},
    {89, "RbtBtnsAffStandard", Kind::Text},
    {90, "RbtBtnsAffMenus", Kind::Text},
    {91, "RbtnIntermediaire", Kind::Text},
    {92, "Zlbl0", Kind::Text},
    {93, "Zlbl1", Kind::Text},
    {94, "Zlbl2", Kind::Text},
    {95, "Zlbl3", Kind::Text},
    {96, "Zlbl4", Kind::Text},
    {97, "Zlbl5", Kind::Text},
    {98, "Zlbl6", Kind::Text},
    {99, "Zlbl7", Kind::Text},
    {100, "Zlbl8", Kind::Text},
    {101, "Zlbl9", Kind::Text},
    {102, "GrpCadres", Kind::Title},
    {103, "ChkBxCdeGauche", Kind::Text},
    {104, "ChkBxCdeHaut", Kind::Text},
    {105, "GrpCorrectifs", Kind::Title},
    {106, "BtnChangerDpiRect", Kind::Text},
    {107, "GrpPersonnalisation", Kind::Title},
    {108, "BtnPersonnalisationCartons", Kind::Text},
    {109, "BtnPersonnalisationCartons", Kind::Hint},
    {110, "MenuTirages", Kind::Text},
    {111, "MenuImportExport", Kind::Text},
    {112, "MenuDistribution", Kind::Text},
    {113, "MenuVenteDirecte", Kind::Text},
    {114, "MenuAttribuerCarton", Kind::Text},
    {115, "MenuCartonsHJ", Kind::Text},
    {116, "MenuImpression", Kind::Text},
    {117, "MenuImpressListeCarte", Kind::Text},
    {118, "MenuListeRsultats1", Kind::Text},
    {119, "MenuImprAffiche", Kind::Text},
    {120, "MenuTombola", Kind::Text},
    {121, "Person_Carte_Menu", Kind::Text},
    {122, "Edt_Planche_90Num", Kind::Text},
    {123, "MenuVisualisation", Kind::Text},
    {124, "MenuVisualCartes", Kind::Text},
    {125, "MenuMessEcran", Kind::Text},
    {126, "DecAide", Kind::Text},
    {127, "MenuAideMn", Kind::Text},
    {128, "MenuQuitterProgramme", Kind::Text},
    {129, "PmPlanches", Kind::Text},
    {130, "Visualiserlescartes1", Kind::Text},
    {131, "PmTombola", Kind::Text},
    {132, "PmAffiche", Kind::Text},
    {133, "PmLancer", Kind::Text},
    {134, "Messagegrandcran1", Kind::Text},
    {135, "PmCreaAutom", Kind::Text},
    {136, "PmEditCartes", Kind::Text},
    {137, "PmCreaManuel", Kind::Text},
    {138, "PmPlanches1", Kind::Text},
    {139, "PmReeditCartes", Kind::Text},
    {140, "PmPlanches2", Kind::Text},
    {141, "PmVenteDirecte", Kind::Text},
    {142, "PmGererDist", Kind::Text},
    {143, "PmJouer", Kind::Text},
    {144, "BtnGrdCreation", Kind::Text},
    {145, "BtnCreerCartons", Kind::Text},
    {146, "BtnGrdManuel", Kind::Text},
    {147, "BtnGrdReedition", Kind::Text},
    {148, "LblNoteAccueil", Kind::Text},
    {149, "BtnGrdVenteDist", Kind::Text},
    {150, "BtnGrdJouer", Kind::Text},
    {151, "GrpManuel", Kind::Title},
    {152, "sButton1", Kind::Text},
    {153, "BtnButton4", Kind::Text},
    {154, "GrpCartes", Kind::Title},
    {155, "BtnButton5", Kind::Text},
    {156, "BtnButton3", Kind::Text},
    {157, "GrpDistribution", Kind::Title},
    {158, "BtnButton6", Kind::Text},
    {159, "BtnButton7", Kind::Text},
    {160, "LblStandard", Kind::Text},
    {161, "GrpAutres", Kind::Title},
    {162, "BtnButton9", Kind::Text},
    {163, "BtnButton8", Kind::Text},
    {164, "GrpTombola", Kind::Title},
    {165, "BtnButton1", Kind::Text},
    {166, "GrpJouer", Kind::Title},
    {167, "BtnButton2", Kind::Text},
    {168, "LblTitre1", Kind::Text},
    {169, "LblExpl1", Kind::Text},
    {170, "PnlLienHaut1", Kind::Text},
    {171, "PnlLienBas1", Kind::Text},
    {172, "LblTitre2", Kind::Text},
    {173, "LblExpl2", Kind::Text},
    {174, "PnlLienHaut2", Kind::Text},
    {175, "PnlLienBas2", Kind::Text},
    {177, "LblTitre3", Kind::Text},
    {178, "LblExpl3", Kind::Text},
    {179, "PnlLienHaut3", Kind::Text},
    {180, "PnlLienBas3", Kind::Text},
    {181, "LblTitre4", Kind::Text},
    {182, "LblExpl4", Kind::Text},
    {183, "PnlLienHaut4", Kind::Text},
    {184, "btnBtnRpSuppr", Kind::Hint},
    {185, "btnBtnRpRenom", Kind::Hint},
    {186, "btnBtnRpJouer", Kind::Text},
    {187, "btnBtnRpJouer", Kind::Hint},
    {188, "BtnHtDoorOut", Kind::Text},
    {189, "BtnHtDoorOut", Kind::Hint},
    {190, "lblJeuSelection", Kind::Text},
    {191, "sButton2", Kind::Text},
    {192, "RecupBtn", Kind::Text},
    {193, "RecupBtn", Kind::Hint},
    {194, "sLabelFX1", Kind::Hint},
    {195, "ListBox1", Kind::Hint},
    {196, "C1", Kind::Text},
    {197, "V1", Kind::Text},
    {198, "G1", Kind::Text},
    {199, "R1", Kind::Text},
    {200, "J1", Kind::Text},
    {1419, "BtnGrdCreation", Kind::Note},
    {1420, "BtnCreerCartons", Kind::Note},
    {1421, "BtnGrdManuel", Kind::Note},
    {1422, "BtnGrdReedition", Kind::Note},
    {1423, "BtnGrdVenteDist", Kind::Note},
    {1424, "BtnGrdJouer", Kind::Note},
    {1425, "sFrameBarItem0", Kind::Section},
    {1426, "sFrameBarItem1", Kind::Section},
    {1427, "LblDpiRetenir", Kind::Text},
};

// Sets the visible text of a button, a label or an action, tried in that order. QAbstractButton
// covers push, radio, check and command-link buttons alike. Any other kind of object is left as it
// is without notice, so a Text row that names such an object has no effect.
void setText(QObject* object, const QString& text) {
  if (auto* button = qobject_cast<QAbstractButton*>(object))
    button->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(object))
    label->setText(text);
  else if (auto* action = qobject_cast<QAction*>(object))
    action->setText(text);
}

// Widgets take the text as their tooltip. Actions are not widgets, so they are tried separately
// through their own setToolTip. Any other object is left untouched.
void setHint(QObject* object, const QString& text) {
  if (auto* widget = qobject_cast<QWidget*>(object))
    widget->setToolTip(text);
  else if (auto* action = qobject_cast<QAction*>(object))
    action->setToolTip(text);
}

} // namespace

// Gives the program name to both the window title and the sTitleBarCaption label, and gives Lgn
// texts 282, 283 and 600 to two actions and the home note. Each child is found by objectName
// through findChild, which searches the window's whole tree of children.
void TfrmMain::MajCaption() {
  setWindowTitle(services_.STR_NOM_PROG);
  findChild<QLabel*>(QStringLiteral("sTitleBarCaption"))->setText(services_.STR_NOM_PROG);
  findChild<QAction*>(QStringLiteral("irageAutomatique1"))->setText(services_.Lgn(282));
  findChild<QAction*>(QStringLiteral("irageManuel1"))->setText(services_.Lgn(283));
  // LblNoteAccueil also has a row in kCaptions (LgnC 148). Whichever of MajCaption and
  // MajCaptionNv runs last decides the label's text.
  findChild<QLabel*>(QStringLiteral("LblNoteAccueil"))->setText(services_.Lgn(600));
}

void TfrmMain::MajCaptionNv() {
  // Each row costs one search of the window's child tree by name. Rows are applied in table order,
  // so objects take their texts in ascending id order.
  for (const Caption& caption : kCaptions) {
    // The side-bar panels are made when their section first opens.
    QObject* object = findChild<QObject*>(QString::fromLatin1(caption.object));
    // A row whose object cannot be found is skipped without a message. Its text is applied only by
    // a later call made once the object exists.
    if (!object) continue;
    // The text is looked up only for found objects, so a missing object costs no LgnC lookup.
    const QString text = services_.LgnC(caption.id);
    switch (caption.kind) {
    case Kind::Text: setText(object, text); break;
    case Kind::Hint: setHint(object, text); break;
    // The casts rely on the table. A Title row must name a QGroupBox, and a Note row must name a
    // QCommandLinkButton.
    case Kind::Title: static_cast<QGroupBox*>(object)->setTitle(text); break;
    case Kind::Tab:
      // setTabText takes the page's position, not the page itself, so the row's object must be a
      // page of sPageControl1 for indexOf to place the text.
      sPageControl1->setTabText(sPageControl1->indexOf(static_cast<QWidget*>(object)), text);
      break;
    case Kind::Section:
      // Same pattern as the tabs, for the pages of sFrameBar1 named in rows 1425 and 1426.
      sFrameBar1->setItemText(sFrameBar1->indexOf(static_cast<QWidget*>(object)), text);
      break;
    case Kind::Note: static_cast<QCommandLinkButton*>(object)->setDescription(text); break;
    }
  }
  // The tooltips of CpFrame's three buttons have no LgnC id. They are fixed English or French
  // strings chosen by services_.english(). While CpFrame is null, these tooltips are not set.
  if (CpFrame) {
    const bool english = services_.english();
    CpFrame->btn1Frm->setToolTip(english ? QStringLiteral("Play - Launch a draw")
                                         : QStringLiteral("Jouer - Lancer un tirage"));
    CpFrame->btn2Frm->setToolTip(english ? QStringLiteral("Delete game")
                                         : QStringLiteral("Supprimer le jeu"));
    CpFrame->btn3Frm->setToolTip(english ? QStringLiteral("Rename game") : QStringLiteral("Renommer le jeu"));
  }
  if (CpFrame2) {
    // Like CpFrame's tooltips, the erase button's caption is a fixed string in one of the two
    // languages, set only while CpFrame2 exists.
    CpFrame2->SpBtnRemZero->setText(services_.english() ? QStringLiteral("Erase List")
                                                        : QStringLiteral("Effacer la liste"));
    // The slot buttons keep the recent list's captions.
    CpFrame2->EquivalenceRecentMaj(slots_);
  }
  // The hidden slot labels take the list's captions again.
  for (int n = 0; n < recent::kSlots; ++n)
    if (!slots_[n].caption.isEmpty()) Zlbl[n]->setText(slots_[n].caption);
}

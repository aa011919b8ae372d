/*
 * Drives the card-presentation editor windows through their widgets and checks the model values,
 * stored files and messages they produce: the main editor with its per-element frames, the
 * new-model and save-as name dialogs, the picture library and the help window. Each fixture test
 * starts from its own ModelFolders, whose services back every window and whose notices record each
 * message shown and hand out answers queued before the action that asks. The windows' asking hooks
 * (askSaveAsName, askNewModel, choosePicture, openHelp) are replaced with lambdas, so no real
 * dialog opens. Frames are reached 1-based through frame(n) while tab indices are 0-based, so
 * frame(n) sits on tab n - 1. The last test builds its own folders for each interface language and
 * compares the shown words.
 */
#include "ModelFixture.h"
#include "models/BuiltInModels.h"
#include "models/ModelInstaller.h"
#include "models/PresModelStore.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAFrameCartePresB.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "models/windows/ColourButton.h"
#include "models/windows/FrmPresAide.h"
#include "support/EnterWalk.h"
#include "texts/Common.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace models::tprespers;

namespace {

// gtest builds a fresh fixture for each test, so every test gets its own folders with only the
// built-in models installed.
class ModelWindowsTest : public ::testing::Test {
protected:
  // env is constructed before this body runs, so its services already exist when the built-in
  // models are installed into them.
  ModelWindowsTest() { models::installBuiltInModels(env.services, env.services); }
  // Tests select this model in the combo box by this exact name, so it must match the text the
  // combo shows.
  QString example() const { return models::builtInModels()[12].name(true); } // the first loto example
  // Types `text` into `edit` as the user would: each keystroke, then leaving the field.
  static void type(TAncestorFrame1& frame, QLineEdit* edit, const QString& text) {
    // Clearing first makes the typed text replace the old value instead of being appended to it.
    edit->clear();
    for (const QChar c : text) {
      // Each prefix goes through fieldKeyUp, so intermediate values are checked too: typing "12"
      // writes 1 before 12.
      edit->setText(edit->text() + c);
      frame.fieldKeyUp(edit);
    }
  }
  // Holds the folders and services every window and dialog is given, plus the notices that record
  // messages and supply answers.
  ModelFolders env;
};

TEST_F(ModelWindowsTest, ABuiltInModelMovedAndSavedUnderANewNameOpensAgainMoved) {
  // Declared outside the scope so the reopened window can compare against it after the first
  // window is destroyed.
  int originalLeft = 0;
  {
    // The first window is destroyed at the end of this scope, so whatever the second window shows
    // must come from what the first one stored.
    TFrmPresntCart window(env.services);
    window.show();
    window.CbxChoixModele->setCurrentIndex(window.CbxChoixModele->findText(example()));
    ASSERT_EQ(window.editor.NomAncienFichier(), example());
    ASSERT_GE(window.PageControl1->count(), 1);
    EXPECT_EQ(window.PageControl1->widget(0)->objectName(), "TAB1");
    TAncestorFrame1* frame = window.frame(1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), "FRAME1");
    // Element 1 of the model is the one frame(1) edits.
    originalLeft = window.editor.model()[1].number(CarteLeftDmr);
    // Moving the card must not change the page count of the preview document.
    const int pages = window.document().pageCount();
    type(*frame, frame->EdtGauche, QString::number(originalLeft + 7));
    EXPECT_TRUE(window.editor.changed());
    EXPECT_EQ(window.document().pageCount(), pages);

    // Stands in for the save-as name dialog and returns a fixed name.
    window.editor.askSaveAsName = [](const QString&) { return QStringLiteral("Moved card"); };
    env.notices.answer(platform::mrNo); // the example itself keeps its saved state
    window.BtnEnregSous->click();
    EXPECT_EQ(window.CbxChoixModele->currentText(), "Moved card");
    window.accept();
    EXPECT_FALSE(window.isVisible());
  }
  TFrmPresntCart again(env.services);
  again.show();
  again.CbxChoixModele->setCurrentIndex(again.CbxChoixModele->findText("Moved card"));
  ASSERT_EQ(again.editor.NomAncienFichier(), "Moved card");
  // The copy keeps the move: 7 more than the example's left value.
  EXPECT_EQ(again.frame(1)->EdtGauche->text(), QString::number(originalLeft + 7));
  again.CbxChoixModele->setCurrentIndex(again.CbxChoixModele->findText(example()));
  // The example itself is unchanged because the save-it question was answered No.
  EXPECT_EQ(again.frame(1)->EdtGauche->text(), QString::number(originalLeft));
  // One tab per element of the reopened model.
  EXPECT_EQ(again.PageControl1->count(), again.editor.counts().elements);
}

TEST_F(ModelWindowsTest, ClosingWithChangesAndCancelKeepsTheWindowOpen) {
  TFrmPresntCart window(env.services);
  window.show();
  // Writing to the element directly marks the editor as changed, so closing asks whether to save.
  window.editor.element(1).setText(TxtComtTxCouleur, "clRed");
  // Cancel to that question aborts the close.
  env.notices.answer(platform::mrCancel);
  window.reject();
  EXPECT_TRUE(window.isVisible());
  // No discards the change, and the window closes.
  env.notices.answer(platform::mrNo);
  window.reject();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ModelWindowsTest, ANumericFieldWritesOnlyAcceptedValuesAndReportsOnLeaving) {
  TFrmPresntCart window(env.services);
  // The settings follow the creation dialog's answer order: orientation, paper, mode and kind.
  window.editor.askNewModel = [] {
    return std::optional<models::NewModelAnswers>({QStringLiteral("Cells"), {"Port", "A4", "2", "LT"}});
  };
  window.show();
  window.BtnAjoutModele->click();
  TAncestorFrame1* frame = window.frame(1);
  ASSERT_NE(frame, nullptr);
  const Element& e = window.editor.model()[1];

  // Entering the field fills the two information labels with its meaning and its range.
  frame->fieldEnter(frame->EdtCaseLong);
  EXPECT_EQ(frame->LblInfCasesA->text(), "Length of the boxes - in millimeters");
  EXPECT_EQ(frame->LblInfCasesB->text(), "Value must be between 5 and 50 millimeters.");
  // "1" is below the 5 minimum, so the box length keeps the 15 the new model started with.
  frame->EdtCaseLong->setText("1");
  frame->fieldKeyUp(frame->EdtCaseLong);
  EXPECT_EQ(e.number(CasesCsCtLongB), 15);
  frame->EdtCaseLong->setText("18");
  frame->fieldKeyUp(frame->EdtCaseLong);
  EXPECT_EQ(e.number(CasesCsCtLongB), 18);
  // The card length follows the box length: 5 + 9 * 18 + 8 * 3 + 5 = 196.
  EXPECT_EQ(e.number(CarteLongB), 5 + 9 * 18 + 8 * 3 + 5);

  // Both margins of the cells page write the cells-first margins, each end of an interval both ends.
  type(*frame, frame->EdtCasesMargeGch, "12");
  type(*frame, frame->EdtCasesIntervDrtGch, "7");
  // Only the B field takes the typed 12, while the other left margin stays at 8.
  EXPECT_EQ(e.number(CarteLeftDmrB), 12);
  EXPECT_EQ(e.number(CarteLeftDmr), 8);
  // A single interval value sets both of its ends to 7.
  EXPECT_EQ(e.number(CartHrzIntervDmrB), 7);
  EXPECT_EQ(e.number(CartHrzIntervFinB), 7);

  // Leaving with a non-numeric value and then an out-of-range value gives one message each, in
  // that order, and writes neither.
  frame->EdtCaseLong->setText("12a");
  frame->fieldExit(frame->EdtCaseLong);
  frame->EdtCaseLong->setText("51");
  frame->fieldExit(frame->EdtCaseLong);
  EXPECT_EQ(env.notices.texts(), QStringList({"Enter a numeric value in millimeters...",
                                              "Value must be between 5 and 50 millimeters."}));
  EXPECT_EQ(e.number(CasesCsCtLongB), 18);
  // Leaving the field also clears the information label.
  EXPECT_TRUE(frame->LblInfCasesA->text().isEmpty());
}

TEST_F(ModelWindowsTest, WithNoModelOnlyTheLargeCreationButtonShows) {
  // Emptying the bingo folder leaves that kind with no model at all.
  QDir(env.services.fullPath(env.services.STR_CHEM_PRES_BNG)).removeRecursively();
  QDir().mkpath(env.services.fullPath(env.services.STR_CHEM_PRES_BNG));
  TFrmPresntCart window(env.services);
  window.show();
  window.RbtBingos->click();
  EXPECT_EQ(window.CbxChoixModele->count(), 0);
  EXPECT_EQ(window.PageControl1->count(), 0);
  EXPECT_TRUE(window.BtnBigCreationMdl->isVisible());
  // With no model, the buttons that need one stay hidden.
  for (QWidget* hidden : {window.BtnEnrgSlt, window.BtnAjoutCarte, window.BtnSupprModele})
    EXPECT_FALSE(hidden->isVisible());
  window.RbtLotos->click();
  // Switching back to lotos, which still has models, hides the large button again and shows tabs.
  EXPECT_FALSE(window.BtnBigCreationMdl->isVisible());
  EXPECT_GT(window.PageControl1->count(), 0);
}

// The maximised editor fits the screen whatever the screen's size or scale: what it
// needs at least stays inside the available area, and the status line shows.
TEST_F(ModelWindowsTest, TheEditorFitsTheScreenWithItsStatusLine) {
  TFrmPresntCart window(env.services);
  window.show();
  window.CbxChoixModele->setCurrentIndex(window.CbxChoixModele->findText(example()));
  // Adding a picture element enlarges the frame content the window must fit.
  window.BtnAjoutImage->click();
  // Lets the layout settle before any size is read.
  QApplication::processEvents();
  const QSize room = window.screen()->availableGeometry().size();
  EXPECT_LE(window.minimumSizeHint().width(), room.width());
  EXPECT_LE(window.minimumSizeHint().height(), room.height());
  EXPECT_LE(window.height(), room.height());
  // Maps the status bar into window coordinates so the containment test compares like with like.
  const QRect status(window.StatusBar->mapTo(&window, QPoint(0, 0)), window.StatusBar->size());
  EXPECT_TRUE(window.rect().contains(status));
}

TEST_F(ModelWindowsTest, TabsFollowTheElementsAddedAndDeleted) {
  TFrmPresntCart window(env.services);
  window.show();
  window.CbxChoixModele->setCurrentIndex(window.CbxChoixModele->findText(example()));
  const int tabs = window.PageControl1->count();
  window.BtnAjoutImage->click();
  ASSERT_EQ(window.PageControl1->count(), tabs + 1);
  // The new tab becomes current and its name carries its 1-based position.
  EXPECT_EQ(window.PageControl1->currentWidget()->objectName(), QStringLiteral("IMG%1").arg(tabs + 1));
  EXPECT_EQ(window.PageControl1->tabText(tabs), QStringLiteral("Picture%1").arg(tabs + 1));
  // The picture frame's own tab control must be visible inside the frame.
  EXPECT_TRUE(window.frame(tabs + 1)->PageCtrlImg->isVisibleTo(window.frame(tabs + 1)));
  window.BtnSupprimerCarte->click(); // answered Yes
  EXPECT_EQ(window.PageControl1->count(), tabs);
  // Deleting the only added element brings the editor back to its unchanged state.
  EXPECT_FALSE(window.editor.changed());
}

TEST_F(ModelWindowsTest, AFrameShowsTheStoredValuesWithoutWritingThem) {
  TFrmPresntCart window(env.services);
  window.show();
  window.CbxChoixModele->setCurrentIndex(window.CbxChoixModele->findText(example()));
  Element& e = window.editor.element(1);
  // Stored values a frame has to interpret: "3" for the text choice, "N" for visibility and a font
  // that does not exist.
  e.setText(SpeTxtComtYN, "3");
  e.setText(CarteOuImageVisibleYN, "N");
  e.setText(TxtCasesNmPolice, "No such font");
  // Saves those values first, so any later change flag can only come from showing them.
  window.editor.BtnEnrgSltClick();
  window.BtnValider->click();
  TAncestorFrame1* frame = window.frame(1);
  EXPECT_TRUE(frame->RbtPasDeTexte->isChecked());
  EXPECT_FALSE(frame->ChkCartCaseVisible->isChecked());
  // An unknown font still leaves some font selected in the combo box.
  EXPECT_FALSE(frame->CbxPoliceNumCases->currentText().isEmpty());
  // Showing the stored values wrote nothing back into the model.
  EXPECT_FALSE(window.editor.changed());

  QList<int> helpPages;
  // Records the help page each info button asks for instead of opening help.
  frame->openHelp = [&helpPages](int page) { helpPages.append(page); };
  frame->BtnInfosCarte->click();
  frame->BtnCasesInfos->click();
  EXPECT_EQ(helpPages, QList<int>({1, 2}));

  // Picking pure red stores the colour under its name "clRed".
  frame->ClrFondCartePleine->choose(QColor(255, 0, 0));
  EXPECT_EQ(window.editor.model()[1].text(FondClrCarteSeule), "clRed");
  frame->RbtAfficherTxt->click();
  EXPECT_EQ(window.editor.model()[1].text(SpeTxtComtYN), "1");
  frame->ChkCouponCartCase->click();
  EXPECT_EQ(window.editor.model()[1].text(TxtCpnYN), "Y");
  // Checking the coupon box reveals the coupon height field.
  EXPECT_FALSE(frame->EdtCouponHaut->isHidden());
}

TEST_F(ModelWindowsTest, KeysTypedAndTheFocusMovingRunTheFieldChecks) {
  TFrmPresntCart window(env.services);
  window.show();
  // Real key events reach the line edit only once the window is active, hence the activation and
  // the wait below.
  window.activateWindow();
  window.CbxChoixModele->setCurrentIndex(window.CbxChoixModele->findText(example()));
  TAncestorFrame1* frame = window.frame(1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // Tab-focus entry runs the same enter check, filling the label.
  frame->EdtLong->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(frame->LblInfCarteA->text(), "Length of the card - in millimeters");
  // Selecting all makes the typed keys replace the old length.
  frame->EdtLong->selectAll();
  QTest::keyClicks(frame->EdtLong, "155");
  EXPECT_EQ(window.editor.model()[1].number(CarteLong), 155);
  EXPECT_EQ(window.editor.model()[1].number(CasesCsCtLong), 14); // 124 / 9
  // Backspace and X turn "155" into "15X", which is not numeric.
  QTest::keyClick(frame->EdtLong, Qt::Key_Backspace);
  QTest::keyClick(frame->EdtLong, Qt::Key_X);
  QTest::keyClick(frame->EdtLong, Qt::Key_Return); // leaves the field as Tab does
  EXPECT_EQ(env.notices.texts(), QStringList({"Enter a numeric value in millimeters..."}));
  // The bad value is refused, so the last accepted 155 stays.
  EXPECT_EQ(window.editor.model()[1].number(CarteLong), 155);
  // The refused field is marked with a style sheet.
  EXPECT_FALSE(frame->EdtLong->styleSheet().isEmpty());
}

// A name typed in either dialog and Enter confirm nothing: each confirms by its button, clicked
// or taking its own Enter.
TEST_F(ModelWindowsTest, EnterInTheNameDialogsActsOnTheFocusedControlOnly) {
  TFrmCreationMdl create(env.services);
  TFrmModeleEnrgSous saveAs(env.services, "Old");
  // An empty list means the Enter walk found no fault in that dialog.
  EXPECT_EQ(enterFaults(create), QStringList());
  EXPECT_EQ(enterFaults(saveAs), QStringList());
}

TEST_F(ModelWindowsTest, TheNewModelDialogRefusesAnEmptyOrTakenName) {
  TFrmCreationMdl dialog(env.services);
  // A blank name, a base model's name and the example name in capitals; the last shows the
  // taken-name check ignores case.
  for (const QString& name : {QString("   "), QString("6 Cartes par page"), example().toUpper()}) {
    dialog.EdtNouveauCrNom->setText(name);
    dialog.BtnValidCreationClick();
    EXPECT_FALSE(dialog.answers()) << name.toStdString();
  }
  // Each refusal shows exactly one message.
  EXPECT_EQ(env.notices.seen().size(), 3);
  // The name is trimmed and its colon turns into "-", giving "Fête- été".
  dialog.EdtNouveauCrNom->setText(" Fête: été ");
  dialog.RbtnPaysage->setChecked(true);
  dialog.RbtCasesCartes->setChecked(true);
  dialog.RbtBing->setChecked(true);
  dialog.BtnValidCreationClick();
  ASSERT_TRUE(dialog.answers());
  EXPECT_EQ(dialog.answers()->name, "Fête- été");
  // Each radio button chosen maps to one answer field.
  EXPECT_EQ(dialog.answers()->wide.orientation, "Pays");
  EXPECT_EQ(dialog.answers()->wide.paper, "A4");
  EXPECT_EQ(dialog.answers()->wide.mode, "2");
  EXPECT_EQ(dialog.answers()->wide.kind, "BNG");

  TFrmModeleEnrgSous saveAs(env.services, "Old");
  // Confirming with an empty field yields no name.
  saveAs.BtnCreationModeleClick();
  EXPECT_TRUE(saveAs.name().isEmpty());
  saveAs.EdtNouveauNom->setText(example());
  saveAs.BtnCreationModeleClick();
  EXPECT_EQ(saveAs.name(), example());
}

// A name that cannot name a file, or a base model's on saving as, is refused by the dialog
// itself, which stays open with what was typed, and the message says why.
TEST_F(ModelWindowsTest, BothNameDialogsStayOpenOnANameThatCannotNameAFile) {
  TFrmCreationMdl create(env.services);
  TFrmModeleEnrgSous saveAs(env.services, "Old");
  // Pairs each dialog's name field with its confirm button so both go through the same checks.
  const struct {
    QLineEdit* field;
    QPushButton* confirm;
  } dialogs[] = {{create.EdtNouveauCrNom, create.BtnValidCreation},
                 {saveAs.EdtNouveauNom, saveAs.BtnCreationModele}};
  for (const auto& d : dialogs) {
    QWidget* dialog = d.field->window();
    // A name made only of dots and one containing a tab, each with the message it must raise.
    for (const auto& [typed, text] : {std::pair{QString(".."), texts::FileNameOnlyDots},
                                      std::pair{QString("Gala\tx"), texts::FileNameHasControlCharacter}}) {
      SCOPED_TRACE(typed.toStdString());
      // Cleared on each round so exactly that round's single message is compared.
      env.notices.clear();
      dialog->show();
      d.field->setText(typed);
      d.confirm->click();
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(d.field->text(), typed);
      EXPECT_EQ(env.notices.texts(), QStringList{env.services.text(text)});
    }
  }
  // A base model's name is refused there too: no base model is ever replaced.
  env.notices.clear();
  saveAs.show();
  // The surrounding spaces do not hide the base model's name, yet the field keeps them as typed.
  saveAs.EdtNouveauNom->setText(" 3 Cartes par page ");
  saveAs.BtnCreationModele->click();
  EXPECT_TRUE(saveAs.isVisible());
  EXPECT_EQ(saveAs.EdtNouveauNom->text(), " 3 Cartes par page ");
  EXPECT_EQ(env.notices.seen().size(), 1);
  // Neither dialog holds an answer after its refusals.
  EXPECT_FALSE(create.answers());
  EXPECT_TRUE(saveAs.name().isEmpty());
}

TEST_F(ModelWindowsTest, ThePictureLibraryDialogAddsAndDeletesPictures) {
  TempFolder source;
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const QString path = source.file("Club logo.png");
  ASSERT_TRUE(image.save(path));

  TFrmChxImage dialog(env.services);
  dialog.show();
  // With no picture opened, adding has nothing to add.
  dialog.BtnAjoutListeClick(); // nothing opened yet
  // Stands in for the file chooser and returns the test picture.
  dialog.choosePicture = [path] { return path; };
  dialog.OpenMenuClick();
  // The picture is taken under the same name with a .jpg extension.
  EXPECT_EQ(dialog.PresNomImg, "Club logo.jpg");
  EXPECT_TRUE(dialog.BtnAjoutListe->isEnabled());
  dialog.BtnAjoutListeClick();
  // Adding stores the picture in the library folder and closes the dialog.
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(QFile::exists(env.picture("Club logo.jpg")));

  dialog.show();
  dialog.OpenMenuClick(); // the same picture again
  // A picture already in the library is not taken again.
  EXPECT_TRUE(dialog.PresNomImg.isEmpty());
  dialog.BtnAjoutListeClick();
  ASSERT_EQ(dialog.CbxListeImage->count(), 1);
  dialog.CbxListeImage->setCurrentIndex(0);
  // No to the delete question keeps the file; the second delete runs with the default answer and
  // removes it.
  env.notices.answer(platform::mrNo);
  dialog.BtnSuppImageListeClick();
  EXPECT_TRUE(QFile::exists(env.picture("Club logo.jpg")));
  dialog.BtnSuppImageListeClick();
  EXPECT_FALSE(QFile::exists(env.picture("Club logo.jpg")));
  EXPECT_EQ(dialog.CbxListeImage->count(), 0);
  EXPECT_TRUE(
      env.notices.texts().contains("Start with 'Open a picture'\nClick the button - Open a picture - ..."));
  EXPECT_TRUE(env.notices.texts().contains("Operation cancelled."));
}

TEST_F(ModelWindowsTest, APictureThatCannotBeReadIsRefusedWithAWord) {
  TempFolder source;
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  // A text file carrying a picture extension, and a PNG cut to half its bytes.
  const std::pair<const char*, QByteArray> files[] = {
      {"Notes.jpg", "These are words, not a picture.\n"},
      {"Cut short.png", png.left(png.size() / 2)},
  };
  TFrmChxImage dialog(env.services);
  dialog.show();
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const QString path = source.file(QString::fromLatin1(name));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    env.notices.clear();
    dialog.choosePicture = [path] { return path; };
    dialog.OpenMenuClick();
    EXPECT_TRUE(dialog.PresNomImg.isEmpty());
    EXPECT_EQ(env.notices.texts(), QStringList{"Error. Check the file."});
  }
  // Neither refused file reaches the picture folder.
  EXPECT_EQ(QDir(env.picture(QString())).entryList(QDir::Files), QStringList());
}

// The editor's windows in each language show their words: a wrong text id would show
// another text, or the same in both languages.
TEST(ModelWindowsWords, EachWindowShowsItsWordsInTheInterfaceLanguage) {
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "Eng" : "Frc");
    // Each language gets its own folders, so texts from one round cannot leak into the next.
    ModelFolders env(QLatin1String(english ? "Eng" : "Frc"));
    models::installBuiltInModels(env.services, env.services);
    TFrmPresntCart window(env.services);
    window.show();
    // Index 0 is the first model in the combo box, whatever its name.
    window.CbxChoixModele->setCurrentIndex(0);
    ASSERT_GE(window.PageControl1->count(), 1);
    // The card count fills %1 in the expected status line.
    const QString cards = QString::number(window.editor.counts().cards);
    TAncestorFrame1* card = window.frame(1);
    window.BtnAjoutImage->click();
    const int last = window.PageControl1->count();
    const TAncestorFrame1* picture = window.frame(last);
    const QString pictureTab = window.PageControl1->tabText(last - 1);
    const QString pictureTabText = picture->PageCtrlImg->tabText(0);
    const QString pictureButton = picture->BtnAjoutImage->text();
    // An empty old name is enough to build the dialog and read its words.
    TFrmModeleEnrgSous saveAs(env.services, QString());
    TFrmCreationMdl creation(env.services);
    TFrmChxImage library(env.services);
    library.show();
    TFrmAidePerson help(env.services);
    env.notices.clear();
    window.BtnSupprimerCarte->click(); // answered Yes: the picture goes, with its frame
    const QStringList asked = env.notices.texts();

    // Each entry holds the shown text, the French expected and the English expected.
    const std::tuple<QString, const char*, const char*> shown[] = {
        {window.windowTitle(), "Présentation personnalisée des cartes", "Personalized cards presentation"},
        {window.BtnAjoutModele->text(), "Nouveau Modèle", "New Model"},
        {window.LblChoixModele->text(), "Choix du modèle", "Select a template"},
        {window.BtnEnrgSlt->toolTip(), "Enregistrer", "Save"},
        {window.BtnSupprModele->toolTip(), "Supprimer le modèle", "Delete the model"},
        {window.BtnImpressSCD->text(), "Impression test", "Test print"},
        {window.StatusBar->currentMessage(), "Cartes : %1    Images : 0", "Cards: %1    Pictures: 0"},
        {window.PageControl1->tabText(0), "Carte1", "Card1"},
        {pictureTab, "Image%2", "Picture%2"},
        {asked.value(0), "Voulez-vous supprimer le dernier élément créé ?",
         "Do you want to delete the last item created?"},
        {card->PgCtrl1->tabText(1), "Cases > Carte", "Boxes > Card"},
        {card->BtnCentrageA->text(), "Centrer Carte", "Center Card"},
        {card->BtnCasesInfos->text(), "Infos", "Info"},
        {card->PgCtrlPresBas->tabText(4), "Texte/Carte", "Text / Card"},
        {card->EdtTxtB->toolTip(), "Commentaire ici - # pour le numéro carte -",
         "Comment here - # for card number -"},
        {pictureTabText, "Image", "Picture"},
        {pictureButton, "Ajout Image ...", "Add a Picture ..."},
        {saveAs.windowTitle(), "Nom du modèle", "Model name"},
        {saveAs.LblNouveauNom->text(), "Nom du nouveau Modèle", "Name of the new model"},
        {saveAs.BtnCreationModele->text(), "Créer le modèle", "Create the model"},
        {creation.windowTitle(), "Création Nouveau Modèle", "Create new Model / Template"},
        {creation.LblNom->text(), "Nom - Nouveau Modèle", "Template - model Name"},
        {library.windowTitle(), "Ajout Image", "Add Picture"},
        {library.BtnSuppImageListe->toolTip(), "Supprimer l'image", "Delete the picture"},
        {help.windowTitle(), "Aide Personnalisation", "Customization help"},
        {help.PageControl1->tabText(3), "Images", "Pictures"},
    };
    for (const auto& [text, french, inEnglish] : shown) {
      SCOPED_TRACE(inEnglish);
      // %1 becomes the card count and %2 the picture tab number; e.g. with 6 cards and the picture
      // on tab 7, "Picture%2" must read "Picture7".
      EXPECT_EQ(text, QString::fromUtf8(english ? inEnglish : french)
                          .replace(QLatin1String("%1"), cards)
                          .replace(QLatin1String("%2"), QString::number(last)));
    }
  }
}

} // namespace

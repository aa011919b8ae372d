/*
 * Drives ModelEditor through its list and button handlers against real model files in a temporary
 * folder. The fixture writes models through PresModelStore, answers the editor's new-model and
 * save-as dialogs from its own fields, and reads back what the editor wrote. Message boxes go to
 * env.notices: the questions consume its queued answers in order, and its recorded boxes show how
 * many questions were asked. The tests cover the save question on every way out of a changed
 * model, change tracking, saving, vanished and damaged files, new models and their names, save-as,
 * element limits, deletion, markers and style copy.
 */
#include "models/ModelEditor.h"

#include "ModelFixture.h"
#include "models/ModelInstaller.h"
#include "models/ModelNames.h"
#include "texts/AABPresCart.h"

#include <QFile>

using namespace models::tprespers;
using models::ModelEditor;
using models::ModelWide;
using models::NewModelAnswers;

namespace {

class ModelEditorTest : public ::testing::Test {
protected:
  ModelEditorTest() {
    // Each opening of the new-model dialog is counted; newAnswers starts empty, which the editor
    // sees as a closed dialog.
    editor.askNewModel = [this]() -> std::optional<NewModelAnswers> {
      ++newDialogs;
      return newAnswers;
    };
    // The name the dialog was shown with is kept for checking, and the typed name is saveAsName.
    editor.askSaveAsName = [this](const QString& current) {
      saveAsShownWith = current;
      return saveAsName;
    };
  }

  // A model of `cards` card elements then `pictures` picture elements, 1 to n.
  void writeModel(const QString& name, const QString& kind = "LT", int cards = 1, int pictures = 0) {
    // Cards are numbered 1 to cards and pictures follow them; all of them share one ModelWide,
    // also stored on the model. ASSERT_TRUE in this void helper ends only the helper, not the
    // test.
    Model m;
    m.STR_GLB_CHEM_LT_BNG = kind;
    const ModelWide w{"Port", "A4", "1", kind};
    models::setModelWide(m, w);
    for (int n = 1; n <= cards; ++n)
      models::newCardElement(m[n], w, QStringLiteral("Card%1").arg(n));
    for (int n = cards + 1; n <= cards + pictures; ++n)
      models::newPictureElement(m[n], QStringLiteral("Picture%1").arg(n));
    ASSERT_TRUE(store.CreaFichPresentation(name, m));
  }
  Model readModel(const QString& name) {
    Model m;
    // ".dat" is appended here. EXPECT_EQ is used rather than ASSERT_EQ because gtest's ASSERT
    // macros need a void function.
    EXPECT_EQ(store.LectFichPresentation(name + ".dat", m), models::ReadResult::Read) << name.toStdString();
    return m;
  }
  // Tests look for the "Changed #" marker in the file to see whether a change was written.
  void change() { editor.element(1).setText(TxtSpeLgn1, "Changed #"); }
  int questions() const {
    int asked = 0;
    // Only boxes titled "Document modified" count, so other notices don't inflate the number of
    // save questions.
    for (const auto& n : env.notices.seen())
      if (n.title == "Document modified") ++asked;
    return asked;
  }

  // The declaration order matters: env is built first, because store and editor are initialised
  // from its services.
  ModelFolders env;
  models::PresModelStore store{env.services, env.services};
  ModelEditor editor{env.services, env.services};
  std::optional<NewModelAnswers> newAnswers;
  QString saveAsName, saveAsShownWith;
  int newDialogs = 0;
};

TEST_F(ModelEditorTest, OpensTheFirstModelOfTheListWithATabPerValidElement) {
  // The list is sorted without regard to case, so "alpha" comes before "Beta" and is opened first;
  // counts are elements, cards and pictures, so Beta's three cards and one picture give 4, 3, 1.
  writeModel("Beta", "LT", 3, 1);
  writeModel("alpha", "LT", 2);
  editor.FormShow();
  EXPECT_EQ(editor.list(), QStringList({"alpha", "Beta"}));
  EXPECT_EQ(editor.NomAncienFichier(), "alpha");
  EXPECT_EQ(editor.counts(), (models::ElementCounts{2, 2, 0}));
  editor.CbxChoixModeleChange(1);
  EXPECT_EQ(editor.counts(), (models::ElementCounts{4, 3, 1}));
  EXPECT_EQ(editor.caption(4), "Picture4");
  EXPECT_FALSE(editor.changed());
}

TEST_F(ModelEditorTest, AnEmptyListLeavesNoModelCurrentAndClosesWithoutAQuestion) {
  // With no model, currentIndex is -1 and closing asks nothing.
  editor.FormShow();
  EXPECT_TRUE(editor.list().isEmpty());
  EXPECT_EQ(editor.currentIndex(), -1);
  EXPECT_TRUE(editor.NomAncienFichier().isEmpty());
  EXPECT_TRUE(editor.FormCloseQuery());
  EXPECT_TRUE(env.notices.seen().isEmpty());
}

// Which way out of a changed model, the answer to the save question, whether the change
// reached the open model's file, and whether the way out went on.
enum class WayOut { OtherModel, Close, NewModel, SaveAs, OtherKind };
struct QuestionCase {
  WayOut way;
  int answer;
  bool written, wentOn;
};

class SaveQuestion : public ModelEditorTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestion, IsAskedBeforeAChangeWouldBeLost) {
  const QuestionCase& c = GetParam();
  // Gamma is bingo, so setKind(false) switches to the bingo list, whose only model is Gamma.
  writeModel("Alpha");
  writeModel("Beta");
  writeModel("Gamma", "BNG");
  newAnswers = NewModelAnswers{"Delta", {"Port", "A4", "1", "LT"}};
  saveAsName = "Epsilon";
  editor.FormShow();
  change();
  // The answer is queued before the way out is taken; whatever it is, exactly one question is
  // asked.
  env.notices.answer(c.answer);
  bool wentOn = false;
  switch (c.way) {
  case WayOut::OtherModel:
    editor.CbxChoixModeleChange(1);
    wentOn = editor.NomAncienFichier() == "Beta";
    break;
  case WayOut::Close: wentOn = editor.FormCloseQuery(); break;
  case WayOut::NewModel:
    editor.BtnAjoutModeleClick();
    wentOn = editor.NomAncienFichier() == "Delta";
    break;
  case WayOut::SaveAs:
    editor.BtnEnregSousClick();
    wentOn = editor.NomAncienFichier() == "Epsilon";
    break;
  case WayOut::OtherKind:
    editor.setKind(false);
    wentOn = editor.NomAncienFichier() == "Gamma";
    break;
  }
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(readModel("Alpha")[1].text(TxtSpeLgn1) == "Changed #", c.written);
  EXPECT_EQ(wentOn, c.wentOn);
  // A refused way out must leave the editor as it was: on Alpha, in the loto list, with the change
  // pending.
  if (!wentOn) {
    EXPECT_EQ(editor.NomAncienFichier(), "Alpha");
    EXPECT_TRUE(editor.lotos());
    EXPECT_TRUE(editor.changed());
  }
}

// For every way out, Yes writes Alpha and goes on, No drops the change and goes on, and Cancel
// stays put.
INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion,
                         ::testing::Values(QuestionCase{WayOut::OtherModel, platform::mrYes, true, true},
                                           QuestionCase{WayOut::OtherModel, platform::mrNo, false, true},
                                           QuestionCase{WayOut::OtherModel, platform::mrCancel, false, false},
                                           QuestionCase{WayOut::Close, platform::mrYes, true, true},
                                           QuestionCase{WayOut::Close, platform::mrNo, false, true},
                                           QuestionCase{WayOut::Close, platform::mrCancel, false, false},
                                           QuestionCase{WayOut::NewModel, platform::mrYes, true, true},
                                           QuestionCase{WayOut::NewModel, platform::mrNo, false, true},
                                           QuestionCase{WayOut::NewModel, platform::mrCancel, false, false},
                                           QuestionCase{WayOut::SaveAs, platform::mrYes, true, true},
                                           QuestionCase{WayOut::SaveAs, platform::mrNo, false, true},
                                           QuestionCase{WayOut::SaveAs, platform::mrCancel, false, false},
                                           QuestionCase{WayOut::OtherKind, platform::mrYes, true, true},
                                           QuestionCase{WayOut::OtherKind, platform::mrNo, false, true},
                                           QuestionCase{WayOut::OtherKind, platform::mrCancel, false,
                                                        false}));

TEST_F(ModelEditorTest, ChangesAreSeenFieldByFieldAndAValueSetBackIsNoChange) {
  writeModel("Alpha");
  editor.FormShow();
  Element& e = editor.element(1);
  // "ab" then "" reads as "a" then "b" once the values are run together.
  e.setText(TxtSpeLgn1, "ab");
  // Saving makes "ab" the stored state that later values are compared against.
  editor.BtnEnrgSltClick();
  e.setText(TxtSpeLgn1, "a");
  e.setText(TxtSpeLgn2, "b");
  EXPECT_TRUE(editor.changed());
  e.setText(TxtSpeLgn1, "ab");
  e.setText(TxtSpeLgn2, "");
  // Restoring each field to its saved value clears changed(), whatever happened between.
  EXPECT_FALSE(editor.changed());
  e.setNumber(CarteLeftDmr, 9);
  EXPECT_TRUE(editor.changed());
  e.setNumber(CarteLeftDmr, 8);
  // Setting CarteLeftDmr back to 8 likewise leaves nothing to ask about on closing.
  EXPECT_TRUE(editor.FormCloseQuery());
  EXPECT_EQ(questions(), 0);
}

TEST_F(ModelEditorTest, SavingWritesOnlyAChangedModel) {
  writeModel("Alpha");
  editor.FormShow();
  // With the file removed, an unchanged model must not be written, so the file stays absent; after
  // a change it is written, changed() clears, and no question is asked.
  QFile::remove(env.loto("Alpha.dat"));
  editor.BtnEnrgSltClick();
  EXPECT_FALSE(QFile::exists(env.loto("Alpha.dat")));
  change();
  editor.BtnEnrgSltClick();
  EXPECT_EQ(readModel("Alpha")[1].text(TxtSpeLgn1), "Changed #");
  EXPECT_FALSE(editor.changed());
  EXPECT_EQ(questions(), 0);
}

TEST_F(ModelEditorTest, AModelWhoseFileVanishedDoesNotHoldTheEditor) {
  writeModel("Alpha");
  writeModel("Beta", "LT", 2);
  editor.FormShow();
  QFile::remove(env.loto("Alpha.dat"));
  // Leaving an unchanged model asks nothing, even though its file has gone.
  editor.CbxChoixModeleChange(1);
  EXPECT_EQ(editor.NomAncienFichier(), "Beta");
  EXPECT_EQ(editor.counts().cards, 2);

  // Changes to a model whose file went are written back under its name when asked.
  QFile::remove(env.loto("Beta.dat"));
  change();
  env.notices.answer(platform::mrYes);
  EXPECT_TRUE(editor.FormCloseQuery());
  EXPECT_EQ(readModel("Beta")[1].text(TxtSpeLgn1), "Changed #");
}

TEST_F(ModelEditorTest, ADamagedModelLeavesNoModelCurrentAndAnotherOpens) {
  writeModel("Alpha");
  // 700 bytes of 'x' make Broken.dat unreadable; it is still listed, but opening it leaves no
  // current model and shows one notice.
  env.tmp.write(QDir(env.tmp.path()).relativeFilePath(env.loto("Broken.dat")), QByteArray(700, 'x'));
  editor.FormShow();
  ASSERT_EQ(editor.list(), QStringList({"Alpha", "Broken"}));
  editor.CbxChoixModeleChange(1);
  EXPECT_TRUE(editor.NomAncienFichier().isEmpty());
  EXPECT_EQ(editor.counts().elements, 0);
  EXPECT_EQ(env.notices.seen().size(), 1);
  // With no model open, closing asks nothing and another model can still be chosen.
  EXPECT_TRUE(editor.FormCloseQuery());
  editor.CbxChoixModeleChange(0);
  EXPECT_EQ(editor.NomAncienFichier(), "Alpha");
  EXPECT_EQ(editor.counts().cards, 1);
}

TEST_F(ModelEditorTest, ANewModelStartsWithOneCardOfItsAnswers) {
  writeModel("Alpha");
  editor.FormShow();
  newAnswers = NewModelAnswers{"Club", {"Port", "A4", "1", "LT"}};
  editor.BtnAjoutModeleClick();
  EXPECT_EQ(editor.NomAncienFichier(), "Club");
  EXPECT_EQ(editor.list(), QStringList({"Alpha", "Club"}));
  EXPECT_EQ(editor.counts(), (models::ElementCounts{1, 1, 0}));
  const Model m = readModel("Club");
  // The new model is written at once with one 120 x 60 card at 8, 8.
  EXPECT_EQ(m[1].number(CarteLong), 120);
  EXPECT_EQ(m[1].number(CarteLarg), 60);
  EXPECT_EQ(m[1].number(CarteLeftDmr), 8);
  EXPECT_EQ(m[1].number(CarteTopDmr), 8);
  // All four wide values go to every element up to ElementCount, not only to the card.
  for (int n = 1; n <= ElementCount; ++n) {
    EXPECT_EQ(m[n].text(Orientation), "Port") << n;
    EXPECT_EQ(m[n].text(FormatPageA4A3), "A4") << n;
    EXPECT_EQ(m[n].text(SensCartCase1CaseCart2), "1") << n;
    EXPECT_EQ(m[n].text(TypeLtBng), "LT") << n;
  }
}

TEST_F(ModelEditorTest, ANewBingoModelTurnsTheListToBingo) {
  writeModel("Alpha");
  editor.FormShow();
  // Bingo answers switch the list to the bingo folder, which then holds only the new model; mode
  // "2" gives CarteLongB 93, as a new bingo card does.
  newAnswers = NewModelAnswers{"Grilles", {"Pays", "A4", "2", "BNG"}};
  editor.BtnAjoutModeleClick();
  EXPECT_FALSE(editor.lotos());
  EXPECT_EQ(editor.list(), QStringList({"Grilles"}));
  EXPECT_TRUE(QFile::exists(env.bingo("Grilles.dat")));
  EXPECT_EQ(editor.model()[1].number(CarteLongB), 93);
}

TEST_F(ModelEditorTest, ClosingTheNewModelDialogChangesNothing) {
  writeModel("Alpha");
  editor.FormShow();
  // newAnswers is left empty, so the dialog counts as closed.
  editor.BtnAjoutModeleClick();
  EXPECT_EQ(newDialogs, 1);
  EXPECT_EQ(editor.NomAncienFichier(), "Alpha");
  EXPECT_EQ(editor.list(), QStringList({"Alpha"}));
}

struct NameCase {
  const char* typed;
  models::NameRefusal refusal;
  const char* name;
};

class NewModelName : public ModelEditorTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NewModelName, IsCleanedAndRefusedWhenEmptyOrTaken) {
  // "Soirée" is written first so that "soirée" is refused as taken, without regard to case.
  writeModel("Soirée", "LT");
  const NameCase& c = GetParam();
  const auto check = models::checkNewModelName(QString::fromUtf8(c.typed), store);
  EXPECT_EQ(check.refusal, c.refusal);
  EXPECT_EQ(check.name, QString::fromUtf8(c.name));
}

// Names are trimmed and "/" and ":" become "-". Names of built-in models are taken in either
// language and any case, although none is installed here. Refused Empty and Taken names come back
// empty, and Unfit ones come back cleaned.
INSTANTIATE_TEST_SUITE_P(Names, NewModelName,
                         ::testing::Values(NameCase{"  Club  ", models::NameRefusal::None, "Club"},
                                           NameCase{"a/b:c", models::NameRefusal::None, "a-b-c"},
                                           NameCase{"", models::NameRefusal::Empty, ""},
                                           NameCase{"    ", models::NameRefusal::Empty, ""},
                                           NameCase{"6 CARTES par page", models::NameRefusal::Taken, ""},
                                           NameCase{"3 grilles PAR page - textes", models::NameRefusal::Taken,
                                                    ""},
                                           NameCase{"6 cards per page", models::NameRefusal::Taken, ""},
                                           NameCase{"soirée", models::NameRefusal::Taken, ""},
                                           NameCase{" .. ", models::NameRefusal::Unfit, ".."},
                                           NameCase{"a\tb", models::NameRefusal::Unfit, "a\tb"},
                                           NameCase{"...a", models::NameRefusal::None, "...a"}));

TEST_F(ModelEditorTest, SaveAsAsksBeforeReplacingAModel) {
  writeModel("Alpha");
  writeModel("Beta", "LT", 3);
  editor.FormShow();
  editor.element(1).setText(TxtSpeLgn2, "Copie");
  saveAsName = "beta";
  // The first No drops the pending change in Alpha but lets the copy go on; the second refuses to
  // replace Beta, so Beta is untouched and Alpha stays open.
  env.notices.answer(platform::mrNo); // the save question: the copy only
  env.notices.answer(platform::mrNo); // replace Beta? no
  // "beta" matches the existing "Beta" without regard to case, which is why the replace question
  // is asked.
  editor.BtnEnregSousClick();
  EXPECT_EQ(saveAsShownWith, "Alpha");
  EXPECT_EQ(readModel("Beta")[1].text(TxtSpeLgn2), "");
  EXPECT_EQ(editor.NomAncienFichier(), "Alpha");

  env.notices.answer(platform::mrNo);
  // This time Beta receives the change while Alpha's file keeps its old text; the editor then
  // opens the copy under the typed name, at list index 1, unchanged.
  env.notices.answer(platform::mrYes);
  editor.BtnEnregSousClick();
  EXPECT_EQ(readModel("Beta")[1].text(TxtSpeLgn2), "Copie");
  EXPECT_EQ(readModel("Alpha")[1].text(TxtSpeLgn2), "");
  EXPECT_EQ(editor.NomAncienFichier(), "beta");
  EXPECT_EQ(editor.currentIndex(), 1);
  EXPECT_FALSE(editor.changed());
}

TEST_F(ModelEditorTest, SaveAsNeverReplacesABaseModel) {
  models::installBuiltInModels(env.services, env.services);
  writeModel("Alpha");
  editor.FormShow();
  // The built-in models are listed too, so Alpha's index is looked up.
  editor.CbxChoixModeleChange(int(editor.list().indexOf("Alpha")));
  ASSERT_EQ(editor.NomAncienFichier(), "Alpha");
  const QString base = env.loto("6 Cards per page.dat");
  const QByteArray before = TempFolder::read(base);
  ASSERT_FALSE(before.isEmpty());
  // Old notices are cleared so that only the refusal is counted.
  env.notices.clear();
  saveAsName = "6 Cards per page";
  editor.BtnEnregSousClick();
  // The base model's bytes are compared, to prove that it was not rewritten at all.
  EXPECT_EQ(TempFolder::read(base), before);
  EXPECT_EQ(editor.NomAncienFichier(), "Alpha");
  // Refused at once, with no question whether to replace it first.
  ASSERT_EQ(env.notices.seen().size(), 1);
  EXPECT_EQ(env.notices.seen()[0].text,
            env.services.text(texts::BaseModelNotReplaceable).arg("6 Cards per page"));
}

TEST_F(ModelEditorTest, ElementLimitsOfTheAddButtons) {
  // 23 cards and 4 pictures leave room for one more of each against the limits of 24 and 5; each
  // refused add shows one notice.
  writeModel("Alpha", "LT", 23, 4);
  editor.FormShow();
  EXPECT_TRUE(editor.BtnAjoutCarteClick());
  EXPECT_FALSE(editor.BtnAjoutCarteClick());
  EXPECT_TRUE(editor.BtnAjoutImageClick());
  EXPECT_FALSE(editor.BtnAjoutImageClick());
  EXPECT_EQ(env.notices.texts(),
            QStringList({"The maximum quantity of cards is 24.", "The maximum quantity of pictures is 5."}));
  EXPECT_EQ(editor.counts(), (models::ElementCounts{29, 24, 5}));
  // Added elements go at the end: the card to 28, the picture to 29.
  EXPECT_EQ(editor.caption(28), "Card28");
  EXPECT_EQ(editor.model()[29].text(CarteOuImageCI), "I");

  // Deleting the last element, a picture, frees a picture place only.
  EXPECT_TRUE(editor.BtnSupprimerCarteClick());
  EXPECT_EQ(editor.counts(), (models::ElementCounts{28, 24, 4}));
  // Deleting the last element clears its CarteOuImageCI, which frees the picture place again.
  EXPECT_EQ(editor.model()[29].text(CarteOuImageCI), "");
  EXPECT_TRUE(editor.BtnAjoutImageClick());
}

// The yes-or-no questions are titled with the program's name, as every other box is.
TEST_F(ModelEditorTest, QuestionsAreTitledWithTheProgramsName) {
  writeModel("Alpha", "LT", 2);
  editor.FormShow();
  // Three No answers, one for each question: deleting the element, centring element 2 and deleting
  // the model.
  for (int i = 0; i < 3; ++i)
    env.notices.answer(platform::mrNo);
  EXPECT_FALSE(editor.BtnSupprimerCarteClick());
  EXPECT_FALSE(editor.centre(2));
  editor.BtnSupprModeleClick();
  ASSERT_EQ(env.notices.seen().size(), 3);
  for (const auto& question : env.notices.seen())
    EXPECT_EQ(question.title, platform::applicationTitle()) << question.text.toStdString();
}

TEST_F(ModelEditorTest, TheOnlyElementCannotBeDeleted) {
  writeModel("Alpha");
  editor.FormShow();
  // The only element is refused with a notice and no question.
  EXPECT_FALSE(editor.BtnSupprimerCarteClick());
  EXPECT_EQ(editor.counts().elements, 1);
  EXPECT_EQ(env.notices.texts(),
            QStringList({"This card cannot be deleted. You can, however, delete the template..."}));
}

TEST_F(ModelEditorTest, CardsPastTheTabLimitStayInTheModel) {
  writeModel("Alpha", "LT", 26);
  editor.FormShow();
  // Only 25 elements get a tab, yet saving keeps card 26 in the file, still valid.
  EXPECT_EQ(editor.counts().cards, 25);
  editor.element(1).setText(TxtSpeLgn1, "x");
  editor.BtnEnrgSltClick();
  EXPECT_EQ(readModel("Alpha")[26].text(ValidePourImpressYN), "Y");
}

TEST_F(ModelEditorTest, ValidElementsAfterAGapEachGetATab) {
  Model m;
  m.STR_GLB_CHEM_LT_BNG = "LT";
  const ModelWide w{"Port", "A4", "1", "LT"};
  models::setModelWide(m, w);
  // Element 2 is left empty; the editor closes the gap, so the third element appears as element 2.
  models::newCardElement(m[1], w, "Card1");
  models::newCardElement(m[3], w, "Card3");
  m[3].setText(TxtSpeLgn1, "third");
  ASSERT_TRUE(store.CreaFichPresentation("Gap", m));
  editor.FormShow();
  EXPECT_EQ(editor.counts().cards, 2);
  EXPECT_EQ(editor.model()[2].text(TxtSpeLgn1), "third");
}

TEST_F(ModelEditorTest, DeletingTheLastModelLeavesNoModelCurrent) {
  writeModel("Alpha");
  editor.FormShow();
  change();
  // Deleting a changed model asks no save question, and closing afterwards asks nothing either.
  editor.BtnSupprModeleClick();
  EXPECT_FALSE(QFile::exists(env.loto("Alpha.dat")));
  EXPECT_TRUE(editor.list().isEmpty());
  EXPECT_TRUE(editor.NomAncienFichier().isEmpty());
  EXPECT_EQ(editor.counts().elements, 0);
  EXPECT_TRUE(editor.FormCloseQuery());
  EXPECT_EQ(questions(), 0);
}

TEST_F(ModelEditorTest, AnsweringNoToDeletionKeepsTheModel) {
  writeModel("Alpha");
  editor.FormShow();
  // The No answers the deletion question, so both the file and the open model stay.
  env.notices.answer(platform::mrNo);
  editor.BtnSupprModeleClick();
  EXPECT_TRUE(QFile::exists(env.loto("Alpha.dat")));
  EXPECT_EQ(editor.NomAncienFichier(), "Alpha");
}

TEST_F(ModelEditorTest, MarkersWaitForChangesToBeSaved) {
  writeModel("Alpha");
  editor.FormShow();
  change();
  // Markers are refused while a change is unsaved; after saving they are accepted, and the editor
  // opens again, as the rise in openings shows.
  EXPECT_FALSE(editor.RepCartesChkClick(true));
  EXPECT_FALSE(editor.markers());
  editor.BtnEnrgSltClick();
  const int openings = editor.openings();
  EXPECT_TRUE(editor.RepCartesChkClick(true));
  EXPECT_TRUE(editor.markers());
  EXPECT_GT(editor.openings(), openings);
}

TEST_F(ModelEditorTest, StyleCopyAsksAndRecomputes) {
  writeModel("Alpha", "LT", 2);
  editor.FormShow();
  editor.element(1).setNumber(CarteLong, 150);
  // The No refuses the copy, so element 2 keeps CarteLong 120; the second call goes ahead and
  // recomputes the derived cells.
  env.notices.answer(platform::mrNo);
  EXPECT_FALSE(editor.RepriseCartePreced(2));
  EXPECT_EQ(editor.model()[2].number(CarteLong), 120);
  EXPECT_TRUE(editor.RepriseCartePreced(2));
  EXPECT_EQ(editor.model()[2].number(CasesCsCtLong), 13); // 120 / 9 rounded
}

} // namespace

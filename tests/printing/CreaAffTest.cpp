#include "printing/windows/CreaAff.h"

#include "printing/AfficheStore.h"
#include "printing/AfficheValues.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"
#include "texts/ImpMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace printing::affiche;

namespace {

// The poster editor over a fresh posters folder, shown as the main window opens it.
class CreaAffTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(services.fullPath(services.STR_CHEM_AFFCH_BDD)));
    window.show();
    window.showPrintWindow = [this](TMainForm& form) {
      pages = form.document().pageCount();
      firstPage = form.document().page(0).ops.size();
    };
  }
  // Creates the poster `name` from the list page.
  void create(const QString& name) {
    window.ZEdtNomFich->setText(name);
    window.ZBtnCreaAff->click();
  }
  QString folder() const { return services.fullPath(services.STR_CHEM_AFFCH_BDD_SL); }

  TempFolder root;
  ShellServices services{"Eng", "ZWK", root.path()};
  RecordingNotices notices;
  TFrmCraff window{services};
  int pages = 0;
  std::size_t firstPage = 0;
};

} // namespace

TEST_F(CreaAffTest, CreatingAPosterStoresTheExamplesUnderItsCleanedName) {
  create("Loto 12/05");
  EXPECT_EQ(window.PageControl->currentWidget(), window.sTabSheet2);
  EXPECT_EQ(window.ComboBox1->currentText(), "Loto 12-05.dat");
  EXPECT_TRUE(window.ZEdtNomFich->text().isEmpty());
  const std::optional<QStringList> stored = AfficheStore(services).read("Loto 12-05.dat");
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)[LH1], "EVENING - LOTTO");
  EXPECT_EQ((*stored)[LHTT], "26");
  EXPECT_EQ((*stored)[LBDIV1], kSmall);
  EXPECT_EQ((*stored)[LHCBXCL], "1");
  // The preview shows the small poster.
  EXPECT_EQ(window.previewDocument().page(0).size, QSize(9000, 12000));
  EXPECT_TRUE(textOp(window.previewDocument(), 0, "EVENING - LOTTO"));

  // The same name again is refused and the file stays as it was.
  const QByteArray before = TempFolder::read(folder() + "Loto 12-05.dat");
  window.PageControl->setCurrentWidget(window.sTabSheet1);
  window.ZLH1->setText("changed");
  create(" Loto 12/05 ");
  EXPECT_EQ(notices.texts().last(), "This file name is already in use. Please choose another one.");
  EXPECT_EQ(TempFolder::read(folder() + "Loto 12-05.dat"), before);
  EXPECT_EQ(window.PageControl->currentWidget(), window.sTabSheet1);
  // In other capitals it is the same name to the organiser.
  notices.clear();
  create("loto 12/05");
  EXPECT_EQ(notices.texts(), QStringList{"This file name is already in use. Please choose another one."});
  EXPECT_EQ(window.PageControl->currentWidget(), window.sTabSheet1);

  create("   ");
  EXPECT_EQ(notices.seen().last().title, "Incomplete information");
  // A name that cannot name a file is told why, and nothing is written.
  create(" ... ");
  EXPECT_EQ(notices.texts().last(), services.text(texts::FileNameOnlyDots));
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Loto 12-05.dat"});
}

// The editor page fits the screen, title bar included, with its three buttons inside
// the window: the preview gives way first, and the window leaves the list page's place.
TEST_F(CreaAffTest, TheEditorFitsTheScreenWithItsButtons) {
  create("Fits");
  QApplication::processEvents();
  const QRect room = window.screen()->availableGeometry();
  EXPECT_TRUE(room.contains(window.frameGeometry())) << "the grown window lies inside the room of its screen";
  for (const QPushButton* button : {window.BtnEnvoiImpress, window.Button4, window.sButton1}) {
    const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
    EXPECT_TRUE(window.rect().contains(place)) << button->text().toStdString();
  }
}

TEST_F(CreaAffTest, APosterSavedLargeReopensLargeWithItsStoredOptions) {
  create("Autumn");
  window.RadioButton2->click();
  window.ZLTTGN->click();
  window.ZLMCBXCL->setCurrentIndex(13);
  window.Button4->click();
  EXPECT_FALSE(window.isVisible());

  QStringList stored = *AfficheStore(services).read("Autumn.dat");
  EXPECT_EQ(stored[LBDIV1], kLarge);
  EXPECT_EQ(stored[LTTG], "non");
  EXPECT_EQ(stored[LMCBXCL], "13");
  // A value no option has, and a font this machine lacks.
  stored[LHTT] = "27";
  stored[LTCBXFT] = "No Such Font";
  AfficheStore(services).write("Autumn.dat", stored, nullptr);

  TFrmCraff again(services);
  again.show();
  again.ComboBox1->setCurrentIndex(again.ComboBox1->findText("Autumn.dat"));
  again.ZbtnModif->click();
  EXPECT_EQ(again.PageControl->currentWidget(), again.sTabSheet2);
  EXPECT_TRUE(again.RadioButton2->isChecked());
  EXPECT_TRUE(again.GbxTD->isHidden());
  EXPECT_TRUE(again.ZLM3->isHidden());
  EXPECT_FALSE(again.ZLM2->isHidden());
  EXPECT_EQ(again.previewDocument().page(0).size, platform::kA4);
  EXPECT_TRUE(again.ZLTTGN->isChecked());
  EXPECT_EQ(again.ZLMCBXCL->currentIndex(), 13);
  for (QRadioButton* size : {again.ZLHTTP, again.ZLHTTM, again.ZLHTTG, again.ZLHTTGT})
    EXPECT_FALSE(size->isChecked());
  EXPECT_EQ(again.ZLTCBXFT->currentText(), "Arial");

  again.RadioButton1->click();
  EXPECT_FALSE(again.GbxTD->isHidden());
  EXPECT_EQ(again.previewDocument().page(0).size, QSize(9000, 12000));
}

TEST_F(CreaAffTest, TheQuantityIsCheckedBeforeAnythingPrints) {
  create("Flyer");
  // What a key release leaves in the input, and what it says.
  const struct {
    const char* text;
    const char* shown;
    const char* message;
  } cases[] = {{"12,6", "13", nullptr},
               {"7.4", "7", nullptr},
               {"0", "0", "Please, Zero or negative unit are not allowed."},
               {"%", "%", "Please enter a valid number"}};
  for (const auto& c : cases) {
    notices.clear();
    window.Edit1->setText(c.text);
    QTest::keyRelease(window.Edit1, Qt::Key_A);
    EXPECT_EQ(window.Edit1->text(), c.shown) << c.text;
    if (c.message)
      EXPECT_EQ(notices.texts(), QStringList{c.message}) << c.text;
    else
      EXPECT_TRUE(notices.seen().isEmpty()) << c.text;
  }
  // Letters cannot be typed.
  window.Edit1->clear();
  QTest::keyClicks(window.Edit1, "ab1");
  EXPECT_EQ(window.Edit1->text(), "1");

  notices.clear();
  window.Edit1->setText("0");
  window.BtnEnvoiImpress->click();
  EXPECT_EQ(notices.texts(), QStringList{"Please, Zero or negative unit are not allowed."});
  EXPECT_EQ(pages, 0);

  window.Edit1->setText("5");
  window.BtnEnvoiImpress->click();
  EXPECT_EQ(pages, 2);
  EXPECT_GT(firstPage, 4u * 8);
}

// A line that does not fit its band even at the smallest type prints cut short, and the
// print window says so before anything prints; a poster whose lines fit says nothing.
TEST_F(CreaAffTest, ALineCutShortIsToldBeforePrinting) {
  create("Flyer");
  window.Edit1->setText("4");
  notices.clear();
  QStringList toldBeforePrinting;
  window.showPrintWindow = [&](TMainForm&) { toldBeforePrinting = notices.texts(); };
  window.BtnEnvoiImpress->click();
  EXPECT_TRUE(toldBeforePrinting.isEmpty()) << toldBeforePrinting.join(u'\n').toStdString();
  window.ZLM1->setText(QString(75, u'W'));
  window.ZLB2->setText(QString(75, u'W'));
  window.BtnEnvoiImpress->click();
  EXPECT_EQ(toldBeforePrinting, QStringList{services.text(texts::PosterLinesCutShort).arg(2)});
}

TEST_F(CreaAffTest, ClosingUnsavedAsksAndResettingEmptiesOnlyTheTexts) {
  create("Club");
  notices.answer(platform::mrNo);
  window.reject();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(notices.seen().last().dialog.title, "Closing authoring screen.");

  window.ZLHTTP->click();
  notices.answer(platform::mrYes);
  window.sButton1->click();
  EXPECT_TRUE(window.ZLH1->text().isEmpty());
  EXPECT_TRUE(window.ZLB2->text().isEmpty());
  EXPECT_TRUE(window.ZLHTTP->isChecked());
  EXPECT_EQ(ops(window.previewDocument(), 0, platform::PageOp::TextInRect).size(), 0u);
  // Resetting wrote nothing.
  EXPECT_EQ((*AfficheStore(services).read("Club.dat"))[LH1], "EVENING - LOTTO");

  notices.answer(platform::mrYes);
  window.reject();
  EXPECT_FALSE(window.isVisible());
}

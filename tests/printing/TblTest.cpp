/*
 * Drives the raffle window over fresh template and series folders under a temporary root, reading
 * each print window's document instead of showing it. Tests move through the window's tabs in
 * order: a raffle is created on the second tab, its template is edited on the third, and its
 * tickets are listed and printed on the fourth. The print hook keeps each print's ticket numbers
 * and page count. The store, built on the same services, reads the files back to check what the
 * window wrote. Each test sets the notice answer before the action that asks.
 */
#include "printing/windows/Tbl.h"

#include "printing/TombolaFiles.h"
#include "printing/windows/ImpMain.h"
#include "shell/Services.h"
#include "support/PageOps.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/Common.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace printing::tombola;

namespace {

// The raffle window over fresh raffle folders; each print window is read, not shown.
class TblTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Both raffle folders are created before any raffle is made.
    ASSERT_TRUE(QDir().mkpath(services.fullPath(services.STR_CHEM_TMBLA_MD)));
    ASSERT_TRUE(QDir().mkpath(services.fullPath(services.STR_CHEM_TMBLA_BDD)));
    window.show();
    // Every page is scanned because a print can span several pages. Each ticket draws its number
    // twice, at left 2500 on the stub and at 6200, so keeping only left 6200 counts each ticket
    // once.
    window.showPrintWindow = [this](TMainForm& form) {
      QStringList numbers;
      const platform::PageDocument& doc = form.document();
      for (int page = 0; page < doc.pageCount(); ++page)
        for (const platform::PageOp& op : ops(doc, page, platform::PageOp::TextInRect))
          if (op.left == 6200 && op.text.size() == 5) numbers << op.text; // the number on the ticket
      printed << numbers;
      pages << doc.pageCount();
    };
  }
  void create(const QString& name) {
    // Edit13 holds the raffle name, and Button2 creates the raffle from the second tab.
    window.Edit13->setText(name);
    window.Button2->click();
  }
  void newTickets(const QString& quantity) {
    // Edit14 holds the count of new tickets, and Button3 takes and prints them.
    window.Edit14->setText(quantity);
    window.Button3->click();
  }
  QStringList listed() const {
    QStringList out;
    for (int i = 0; i < window.sListBox1->count(); ++i)
      out << window.sListBox1->item(i)->text();
    return out;
  }

  // Members initialise in declaration order: the services need the root's path, and the store and
  // the window need the services.
  TempFolder root;
  ShellServices services{"Eng", "ZWK", root.path()};
  TombolaStore store{services};
  RecordingNotices notices;
  TFrmTbl window{services};
  QList<QStringList> printed;
  QList<int> pages;
};

QStringList tblNumbers(std::initializer_list<int> list) {
  QStringList out;
  for (int n : list)
    out << ticketText(n);
  return out;
}

} // namespace

TEST_F(TblTest, ATemplateLeftWithoutItsSeriesIsReplacedOnlyWhenTheOrganiserAgrees) {
  const QByteArray old = "an older template";
  // Only the template exists, with other contents; the raffle has no series file.
  root.write(QDir(root.path()).relativeFilePath(store.templatePath("Fair.dat")), old);
  // Refusing the replacement keeps the old template, makes no series and leaves the window on the
  // creation tab.
  notices.answer(platform::mrNo);
  create("Fair");
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].dialog.text,
            "A ticket template of this name already exists. Do you want to replace it?");
  EXPECT_EQ(TempFolder::read(store.templatePath("Fair.dat")), old);
  EXPECT_FALSE(QFileInfo::exists(store.seriesPath("Fair.dat")));
  EXPECT_EQ(window.PageControl->currentWidget(), window.sTabSheet2);

  notices.answer(platform::mrYes);
  create("Fair");
  EXPECT_EQ(store.readTemplate("Fair.dat"), defaultTemplate(InterfaceTexts::inLanguage(true)));
  // The series holds tickets 0 to 10000: 10001 records of 298 bytes.
  EXPECT_EQ(QFileInfo(store.seriesPath("Fair.dat")).size(), 10001 * 298);
  EXPECT_EQ(window.PageControl->currentWidget(), window.sTabSheet3);
  EXPECT_EQ(window.Edit3->text(), "EVENT - TOMBOLA - EVENT");
  EXPECT_TRUE(textOp(window.previewDocument(), 0, "EVENT - TOMBOLA - EVENT"));

  // Once the series exists the name is taken, in any capitals: a second series would issue
  // the same ticket numbers again.
  for (const QString& same : {QString("Fair"), QString("FAIR"), QString("fair ")}) {
    notices.clear();
    // Creating moves the window on to the template tab, so each try starts from the creation tab
    // again.
    window.PageControl->setCurrentWidget(window.sTabSheet2);
    create(same);
    EXPECT_EQ(notices.texts(), QStringList{"This file name is already in use. Please choose another one."})
        << same.toStdString();
  }
  // Only Fair.dat exists after the refused tries; none was made for FAIR or for "fair ".
  EXPECT_EQ(QDir(store.seriesPath("")).entryList(QDir::Files), QStringList{"Fair.dat"});

  // A template left alone in other capitals is another raffle's name too.
  root.write(QDir(root.path()).relativeFilePath(store.templatePath("Kermesse.dat")), old);
  notices.clear();
  create("KERMESSE");
  EXPECT_EQ(notices.texts(), QStringList{"This file name is already in use. Please choose another one."});
  EXPECT_FALSE(QFileInfo::exists(store.seriesPath("KERMESSE.dat")));
}

TEST_F(TblTest, NewTicketsComeFromTheLowestFreeNumbersAndChosenOnesAreSkipped) {
  create("Spring");
  window.Edit3->setText("SPRING RAFFLE");
  // sButton6 saves the template and moves to the ticket tab, which lists the 10000 free tickets 1
  // to 10000.
  window.sButton6->click();
  EXPECT_EQ(store.readTemplate("Spring.dat")->Titre, "SPRING RAFFLE");
  EXPECT_EQ(window.PageControl->currentWidget(), window.sTabSheet4);
  EXPECT_EQ(window.sListBox1->count(), 10000);

  // Tickets 5 to 8 chosen by their range and printed.
  QTest::keyClicks(window.Edit1111, "5-8");
  // Typing the range updates the selection count in the group's title.
  EXPECT_EQ(window.gbl->title(), "List > 4 Selected card(s).");
  window.sButton5->click();
  // New tickets come from the lowest free numbers: 1 to 4 first, then 9 and 10, since 5 to 8 are
  // already printed.
  newTickets("4");
  newTickets("2");
  ASSERT_EQ(printed.size(), 3);
  EXPECT_EQ(printed[0], tblNumbers({5, 6, 7, 8}));
  EXPECT_EQ(printed[1], tblNumbers({1, 2, 3, 4}));
  EXPECT_EQ(printed[2], tblNumbers({9, 10}));
  // At four tickets a page, each of the three prints fits on one page.
  EXPECT_EQ(pages, (QList<int>{1, 1, 1}));
  EXPECT_EQ(notices.texts().count("Successfully registered."), 2);
  EXPECT_TRUE(window.Edit14->text().isEmpty());
  // Ten tickets are printed, so 9990 stay free, starting at 00011.
  EXPECT_EQ(window.sListBox1->count(), 9990);
  EXPECT_EQ(window.sListBox1->item(0)->text(), "00011");

  // "NO" lists the printed tickets; printing them again keeps them printed.
  window.RadioButton2->click();
  EXPECT_EQ(listed(), tblNumbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  window.Edit1111->clear();
  QTest::keyClicks(window.Edit1111, "1.3-4.9.10");
  window.sButton5->click();
  EXPECT_EQ(printed.last(), tblNumbers({1, 3, 4, 9, 10}));
  // Five tickets need two pages at four a page.
  EXPECT_EQ(pages.last(), 2);
  // The reprinted tickets were already printed, so the count stays at 10.
  EXPECT_EQ(store.tickets("Spring.dat", kPrinted)->size(), 10);
  EXPECT_EQ(window.sListBox1->count(), 9990); // back to the free tickets
}

TEST_F(TblTest, RefusedRequestsPrintAndMarkNothing) {
  create("Summer");
  window.sButton6->click();
  notices.clear();
  const struct {
    const char* quantity;
    const char* message;
  } cases[] = {
      {"", "Specify a quantity to create."},
      {"0", "Please, Zero or negative unit are not allowed."},
      {"9999", "For this draw, the card creation limit set at: 10000 has been reached. (or will be)."}};
  // With ticket 17 printed, only 9998 of tickets 1 to 9999 are free, so a request for 9999 passes
  // the limit; ticket 10000 is never handed out as a new one.
  store.markPrinted("Summer.dat", tblNumbers({17}), nullptr);
  for (const auto& c : cases) {
    notices.clear();
    newTickets(c.quantity);
    EXPECT_EQ(notices.texts(), QStringList{c.message}) << c.quantity;
  }
  // With nothing selected, printing shows one notice and prints nothing, and ticket 17 stays the
  // only printed ticket.
  window.sListBox1->clearSelection();
  notices.clear();
  window.sButton5->click();
  EXPECT_EQ(notices.seen().size(), 1);
  EXPECT_TRUE(notices.texts()[0].startsWith("No "));
  EXPECT_TRUE(printed.isEmpty());
  EXPECT_EQ(store.tickets("Summer.dat", kPrinted), tblNumbers({17}));

  // A raffle name that cannot name a file is told why, and no file is made.
  notices.clear();
  // A control character makes the name unusable as a file name, and the store still lists only
  // Summer.dat.
  create("Fair\x01");
  EXPECT_EQ(notices.texts(), QStringList{services.text(texts::FileNameHasControlCharacter)});
  EXPECT_EQ(*store.list(), QStringList{"Summer.dat"});
}

TEST_F(TblTest, ClearingTheTemplateLeavesFramesRulesAndTheZeroNumber) {
  create("Winter");
  notices.answer(platform::mrYes);
  // After the confirmed clear, the preview holds only the two ticket numbers, drawn as 00000, plus
  // three frames, on a page 21000 by 7000.
  window.sButton7->click();
  const platform::PageDocument& preview = window.previewDocument();
  QStringList texts;
  for (const platform::PageOp& op : ops(preview, 0, platform::PageOp::TextInRect))
    if (!op.text.trimmed().isEmpty()) texts << op.text;
  EXPECT_EQ(texts, QStringList({"00000", "00000"}));
  EXPECT_EQ(ops(preview, 0, platform::PageOp::Rectangle).size(), 3u);
  EXPECT_EQ(preview.page(0).size, QSize(21000, 7000));

  // Leaving unsaved asks first; the template file keeps its texts.
  notices.answer(platform::mrNo);
  // The cleared template is unsaved. Refusing to leave keeps the window open, agreeing closes it,
  // and the file still holds the default template.
  window.reject();
  EXPECT_TRUE(window.isVisible());
  notices.answer(platform::mrYes);
  window.reject();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(store.readTemplate("Winter.dat"), defaultTemplate(InterfaceTexts::inLanguage(true)));
}

TEST_F(TblTest, DeletingARaffleSendsBothFilesToTheTrashOnlyWhenAsked) {
  create("Autumn");
  create("Bazaar");
  window.PageControl->setCurrentWidget(window.sTabSheet2);
  // Deletion acts on the raffle picked in ComboBox1 on the creation tab.
  window.ComboBox1->setCurrentIndex(window.ComboBox1->findText("Autumn.dat"));
  notices.clear();
  notices.answer(platform::mrNo);
  // Refusing keeps the series. Agreeing removes both the series and the template of Autumn only.
  window.sButton3->click();
  EXPECT_EQ(notices.seen().last().dialog.title, "Delete series");
  EXPECT_TRUE(QFileInfo::exists(store.seriesPath("Autumn.dat")));

  notices.answer(platform::mrYes);
  window.sButton3->click();
  EXPECT_FALSE(QFileInfo::exists(store.seriesPath("Autumn.dat")));
  EXPECT_FALSE(QFileInfo::exists(store.templatePath("Autumn.dat")));
  EXPECT_TRUE(QFileInfo::exists(store.seriesPath("Bazaar.dat")));
  ASSERT_EQ(window.ComboBox1->count(), 1);
  EXPECT_EQ(window.ComboBox1->itemText(0), "Bazaar.dat");
}

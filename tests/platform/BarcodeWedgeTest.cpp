#include "platform/windows/BarcodeWedge.h"
#include "support/ReaderKeys.h"
#include "support/RecordingNotices.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

struct Window {
  Window() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field = new QLineEdit);
    layout->addWidget(list = new QComboBox);
    layout->addWidget(spare = new QLineEdit);
    list->setEditable(true);
    window.show();
    window.activateWindow();
    field->setFocus();
    wedge.setGameCode(" 1234567 ");
    wedge.setSpareField(spare);
    wedge.setOtherGameNotice("Information", "This card belongs to another game.");
    wedge.onBarcode = [this](const QString& code) { codes.append(code); };
  }
  RecordingNotices notices;
  QWidget window;
  QLineEdit* field;
  QComboBox* list;
  QLineEdit* spare;
  platform::BarcodeWedge wedge;
  QStringList codes;
};

} // namespace

// A code is taken back out of the field its first digits reached, the rest of the scan
// reaches no field, and the focus moves to the spare field; a second scan right after is
// read too.
TEST(BarcodeWedgeTest, AScanOfTheGameIsTakenOutOfTheFieldAndReported) {
  Window w;
  ASSERT_TRUE(w.window.windowHandle());
  QTest::keyClicks(w.field, "7-");
  typeAsReader(w.window, "1234567000428\r");
  EXPECT_EQ(w.codes, QStringList{"123456700042"});
  EXPECT_EQ(w.field->text(), "7-") << "the scan's first digits are taken back out";
  EXPECT_EQ(w.window.focusWidget(), w.spare);
  EXPECT_EQ(w.spare->text(), "");

  typeAsReader(w.window, "1234567000152\r");
  EXPECT_EQ(w.codes, (QStringList{"123456700042", "123456700015"}));
  EXPECT_EQ(w.spare->text(), "");
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.notices.texts().isEmpty());
}

// Another game's code leaves the field as it was, in a line edit as in an editable list,
// and says so once the scan is over.
TEST(BarcodeWedgeTest, AnotherGamesCodeIsTakenOutAndSaidSo) {
  Window w;
  for (QWidget* focus : {static_cast<QWidget*>(w.field), static_cast<QWidget*>(w.list)}) {
    w.notices.clear();
    focus->setFocus();
    QTest::keyClicks(focus, "12");
    typeAsReader(w.window, "x0123456007000\r");
    EXPECT_TRUE(w.codes.isEmpty());
    EXPECT_TRUE(w.notices.texts().isEmpty()) << "said during the scan's delivery";
    QCoreApplication::processEvents();
    EXPECT_EQ(w.notices.texts(), QStringList{"This card belongs to another game."});
  }
  EXPECT_EQ(w.field->text(), "12x");
  EXPECT_EQ(w.list->currentText(), "12x");
}

// The message waits for the end of the code's run: shown before the reader's Enter, it would
// take that Enter from the window it blocks.
TEST(BarcodeWedgeTest, AnotherGamesCodeIsSaidOnceItsRunHasEnded) {
  Window w;
  typeAsReader(w.window, "7654321000428");
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.notices.texts().isEmpty()) << "said before the reader's Enter";
  typeAsReader(w.window, "\r");
  EXPECT_EQ(w.field->text(), "");
  QCoreApplication::processEvents();
  EXPECT_EQ(w.notices.texts(), QStringList{"This card belongs to another game."});
}

// When the reader's Enter never comes (a message of the window blocked it), the person's next
// keys are theirs: their Enter to the message, and their digits in the window.
TEST(BarcodeWedgeTest, NothingHeldBackForACodeOutlivesItsRun) {
  Window w;
  QWidget message;
  message.show();
  typeAsReader(w.window, "1234567000428");
  ASSERT_EQ(w.codes, QStringList{"123456700042"});
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_FALSE(w.wedge.eventFilter(message.windowHandle(), &enter))
      << "the Enter to the message was held back";
  w.field->setFocus();
  typeAsReader(w.window, "8"); // the code's check digit, typed by the person
  EXPECT_EQ(w.field->text(), "8");
}

// A free-text field keeps every run of digits typed into it, another game's code included,
// without a message; the game's code is still read there.
TEST(BarcodeWedgeTest, AFreeTextFieldKeepsItsDigitsSaveTheGamesCode) {
  Window w;
  w.wedge.setFreeTextFields({w.field});
  typeAsReader(w.window, "0033612345678\r");
  EXPECT_EQ(w.field->text(), "0033612345678");
  w.field->setText("Tel ");
  typeAsReader(w.window, "1234567000428\r");
  EXPECT_EQ(w.field->text(), "Tel ");
  EXPECT_EQ(w.codes, QStringList{"123456700042"});
  w.list->setFocus(); // a number field: the same digits are a code, its last twelve taken out and said
  typeAsReader(w.window, "0033612345678\r");
  EXPECT_EQ(w.list->currentText(), "0");
  QCoreApplication::processEvents();
  EXPECT_EQ(w.notices.texts(), QStringList{"This card belongs to another game."});
}

TEST(BarcodeWedgeTest, TypingAndASuspendedReaderLeaveEveryKeyToTheField) {
  Window w;
  typeAsReader(w.window, "12345x6700042\r");
  EXPECT_EQ(w.field->text(), "12345x6700042");
  w.wedge.setSuspended(true); // a draw is running
  w.field->clear();
  typeAsReader(w.window, "1234567000428");
  EXPECT_TRUE(w.codes.isEmpty());
  EXPECT_EQ(w.field->text(), "1234567000428");
}

TEST(BarcodeWedgeTest, AltF4IsSwallowedOnlyWhileTheReaderListens) {
  Window w;
  QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(w.wedge.eventFilter(w.window.windowHandle(), &altF4));
  QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  EXPECT_FALSE(w.wedge.eventFilter(w.window.windowHandle(), &f4));
  w.wedge.setSuspended(true);
  EXPECT_FALSE(w.wedge.eventFilter(w.window.windowHandle(), &altF4));
}

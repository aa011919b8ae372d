#include "platform/windows/BarcodeWedge.h"
#include "platform/windows/EnterRule.h"
#include "platform/windows/ReaderFields.h"
#include "support/ReaderKeys.h"
#include "support/RecordingNotices.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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
    layout->addWidget(text = new QLineEdit);
    layout->addWidget(button = new QPushButton("Validate"));
    layout->addWidget(spare = new QLineEdit);
    list->setEditable(true);
    platform::markNumberField(field);
    platform::markNumberField(list->lineEdit());
    enterRule.take(*button);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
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
  QLineEdit* field; // a quantity
  QComboBox* list;
  QLineEdit* text; // free text
  QPushButton* button;
  QLineEdit* spare;
  platform::EnterRule enterRule;
  platform::BarcodeWedge wedge{&window};
  QStringList codes;
  int clicks = 0;
};

} // namespace

// A code is taken back out of the field its first digits reached and the rest of the scan
// reaches no field; a second scan right after is read too.
TEST(BarcodeWedgeTest, AScanOfTheGameIsTakenOutOfTheFieldAndReported) {
  Window w;
  ASSERT_TRUE(w.window.windowHandle());
  QTest::keyClicks(w.field, "7-");
  typeAsReader(w.window, "1234567000428\r");
  EXPECT_EQ(w.codes, QStringList{"123456700042"});
  EXPECT_EQ(w.field->text(), "7-") << "the scan's first digits are taken back out";
  EXPECT_EQ(w.spare->text(), "");

  typeAsReader(w.window, "1234567000152\r");
  EXPECT_EQ(w.codes, (QStringList{"123456700042", "123456700015"}));
  EXPECT_EQ(w.spare->text(), "");
  EXPECT_EQ(w.field->text(), "7-");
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
  EXPECT_EQ(w.window.focusWidget(), w.field) << "another game's code moved the focus";
  QCoreApplication::processEvents();
  EXPECT_EQ(w.notices.texts(), QStringList{"This card belongs to another game."});
}

// The game's code acts once its keys are done, so that a message it brings comes after the
// reader's Enter; the focus is back where it was by then. An open list sees none of its keys:
// it takes Enter before the key is pressed, as a shortcut.
TEST(BarcodeWedgeTest, TheGamesCodeActsOnceItsKeysAreDoneWithTheFocusBack) {
  Window w;
  typeAsReader(w.window, "1234567000428");
  EXPECT_TRUE(w.codes.isEmpty()) << "acted before the reader's Enter";
  EXPECT_EQ(w.window.focusWidget(), w.spare);
  QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_TRUE(w.wedge.handle(w.window.windowHandle(), &shortcut)) << "the reader's Enter reached a list";
  typeAsReader(w.window, "\r");
  EXPECT_EQ(w.codes, QStringList{"123456700042"});
  EXPECT_EQ(w.window.focusWidget(), w.field);
  QKeyEvent personsEnter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_FALSE(w.wedge.handle(w.window.windowHandle(), &personsEnter));

  // A reader that sends no Enter: the person's next key ends the code, and reaches the field.
  typeAsReader(w.window, "1234567000152");
  typeAsReader(w.window, "7");
  EXPECT_EQ(w.codes, (QStringList{"123456700042", "123456700015"}));
  EXPECT_EQ(w.field->text(), "7");
}

// A reader that stores scans sends them in one burst, with or without Enter: each code is
// handled as if scanned apart.
TEST(BarcodeWedgeTest, TwoCodesInOneBurstAreReadApart) {
  for (const char* burst : {"7654321000428\r1234567000428\r", "76543210004281234567000428"}) {
    SCOPED_TRACE(burst);
    Window w;
    w.field->setText("1");
    typeAsReader(w.window, burst);
    typeAsReader(w.window, "2"); // the person's next key
    EXPECT_EQ(w.codes, QStringList{"123456700042"});
    EXPECT_EQ(w.field->text(), "12");
    QCoreApplication::processEvents();
    EXPECT_EQ(w.notices.texts(), QStringList{"This card belongs to another game."});
  }
}

// A free-text field, which is what a field holds unless it says otherwise, keeps every run of
// digits a person typed into it, another game's code included, without a message; the game's
// code is still read there.
TEST(BarcodeWedgeTest, AFreeTextFieldKeepsItsDigitsSaveTheGamesCode) {
  Window w;
  w.text->setFocus();
  typeAsReader(w.window, "0033612345678\r");
  EXPECT_EQ(w.text->text(), "0033612345678");
  w.text->setText("Tel ");
  typeAsReader(w.window, "1234567000428\r");
  EXPECT_EQ(w.text->text(), "Tel ");
  EXPECT_EQ(w.codes, QStringList{"123456700042"});
  w.list->setFocus(); // a number field: the same digits are a code, its last twelve taken out and said
  typeAsReader(w.window, "0033612345678\r");
  EXPECT_EQ(w.list->currentText(), "0");
  QCoreApplication::processEvents();
  EXPECT_EQ(w.notices.texts(), QStringList{"This card belongs to another game."});
}

// A code taken out of a field leaves nothing in what follows the field's edits (a banner on the
// hall, a preview, a stored text), in free text as in a number field.
TEST(BarcodeWedgeTest, ACodeTakenOutLeavesNothingInWhatFollowsTheField) {
  Window w;
  for (QLineEdit* field : {w.text, w.field}) {
    SCOPED_TRACE(field == w.text ? "free text" : "number");
    QString followed;
    const QMetaObject::Connection following =
        QObject::connect(field, &QLineEdit::textEdited, [&](const QString& text) { followed = text; });
    field->setFocus();
    QTest::keyClicks(field, "Lot ");
    typeAsReader(w.window, "7654321000428\r", 5);
    EXPECT_EQ(field->text(), "Lot ");
    EXPECT_EQ(followed, "Lot ");
    typeAsReader(w.window, "Bingo ");
    typeAsReader(w.window, "1234567000428\r", 5); // the game's code
    EXPECT_EQ(followed, "Lot Bingo ");
    EXPECT_EQ(field->cursorPosition(), 10);
    QObject::disconnect(following);
  }
  EXPECT_EQ(w.codes, (QStringList{"123456700042", "123456700042"}));
}

// A reader's Enter clicks no focused button, whatever its code's length (an EAN-8, a code no
// game knows, another game's, the game's); a person's Enter after typed digits does. Each code
// not the game's is said.
TEST(BarcodeWedgeTest, AReadersEnterClicksNoButtonWhateverTheCodesLength) {
  Window w;
  for (const char* code : {"96385074\r", "1234\r", "7654321000428\r", "1234567000428\r"}) {
    SCOPED_TRACE(code);
    w.notices.clear();
    w.button->setFocus();
    typeAsReader(w.window, code, 8);
    EXPECT_EQ(w.clicks, 0) << "a reader's Enter clicked the focused button";
    QCoreApplication::processEvents();
    EXPECT_EQ(w.notices.texts().size(), w.codes.isEmpty() ? 1 : 0);
  }
  typeAsReader(w.window, "96385074\r", 120);
  EXPECT_EQ(w.clicks, 1) << "a person's Enter clicked nothing";
  typeAsReader(w.window, "12\r", 8); // a quantity and Enter as fast as a reader's
  EXPECT_EQ(w.clicks, 2);
}

TEST(BarcodeWedgeTest, TypingLeavesEveryKeyToTheField) {
  Window w;
  typeAsReader(w.window, "12345x6700042\r");
  EXPECT_EQ(w.field->text(), "12345x6700042");
}

// Alt+F4 closes no window that takes codes; a draw screen, which takes none, closes by it.
TEST(BarcodeWedgeTest, AltF4IsSwallowedOnlyInAWindowThatTakesCodes) {
  Window w;
  QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
  EXPECT_TRUE(w.wedge.handle(w.window.windowHandle(), &altF4));
  QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  EXPECT_FALSE(w.wedge.handle(w.window.windowHandle(), &f4));
  platform::BarcodeWedge readersOwn(nullptr);
  EXPECT_FALSE(readersOwn.handle(w.window.windowHandle(), &altF4));
}

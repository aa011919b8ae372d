#include "platform/windows/BarcodeWedge.h"
#include "support/ReaderKeys.h"

#include <QApplication>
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
    layout->addWidget(spare = new QLineEdit);
    window.show();
    window.activateWindow();
    field->setFocus();
    wedge.setGameCode(" 1234567 ");
    wedge.setSpareField(spare);
    wedge.onBarcode = [this](const QString& code) { codes.append(code); };
  }
  QWidget window;
  QLineEdit* field;
  QLineEdit* spare;
  platform::BarcodeWedge wedge;
  QStringList codes;
};

} // namespace

TEST(BarcodeWedgeTest, ScanOfTheGameIsRecognisedAtItsTwelfthDigitAndTheRestGoesToTheSpareField) {
  Window w;
  ASSERT_TRUE(w.window.windowHandle());
  QTest::keyClicks(w.field, "7-");
  typeAsReader(w.window, "123456700042");
  EXPECT_EQ(w.codes, QStringList{"123456700042"});
  EXPECT_EQ(w.field->text(), "7-") << "the scan's first digits are taken back out";
  EXPECT_EQ(w.window.focusWidget(), w.spare);
  typeAsReader(w.window, "8\r");
  EXPECT_TRUE(w.spare->text().endsWith("8"));
  EXPECT_FALSE(w.field->text().contains("8"));

  // A second scan right after: the leftover check digit and Enter do not spoil it.
  typeAsReader(w.window, "1234567000155\r");
  EXPECT_EQ(w.codes, (QStringList{"123456700042", "123456700015"}));
}

TEST(BarcodeWedgeTest, OtherTypingIsLeftToTheFocusedField) {
  Window w;
  typeAsReader(w.window, "765432100042");
  typeAsReader(w.window, "12345x6700042");
  EXPECT_TRUE(w.codes.isEmpty());
  EXPECT_EQ(w.field->text(), "76543210004212345x6700042");

  w.wedge.setSuspended(true); // a draw is running
  w.field->clear();
  typeAsReader(w.window, "123456700042");
  EXPECT_TRUE(w.codes.isEmpty());
  EXPECT_EQ(w.field->text(), "123456700042");
}

// The buffer alone: only the last twelve characters, trimmed of blanks and controls, count.
TEST(BarcodeWedgeTest, RecognitionLooksAtTheLastTwelveCharacters) {
  const struct {
    const char* code;
    const char* typed;
    bool recognised;
  } cases[] = {
      {"1234567", "123456700042", true},   // digits typed by hand count as a scan
      {"1234567", "99123456700042", true}, // earlier characters do not matter
      {"1234567", "\r123456700042", true},
      {"1234567", "12345670004", false},  // eleven digits
      {"1234567", "765432100042", false}, // another game
      {"1234567", "1234567 0042", false},
      {"", "123456700042", false}, // a game without identifier recognises nothing
      {"0000042", "000004212345", true},
  };
  for (const auto& c : cases) {
    platform::BarcodeWedge wedge;
    wedge.setGameCode(QString::fromLatin1(c.code));
    bool last = false;
    for (QChar ch : QString::fromLatin1(c.typed))
      last = wedge.addCharacter(ch);
    EXPECT_EQ(last, c.recognised) << c.code << " " << c.typed;
    EXPECT_LE(wedge.typed().size(), 12);
  }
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

#include "platform/windows/CodeReader.h"
#include "platform/windows/BarcodeWedge.h"
#include "platform/windows/MessageBoxNotices.h"
#include "platform/windows/ReaderFields.h"
#include "support/RecordingNotices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const QString kReaderCodeDropped = "A card's bar code was read here.";
const QString kReaderOtherGame = "This card belongs to another game.";
const QString kReaderOverMessage = "A card's bar code was read while a message is open.";

// How the reader's keys arrive: as on a US layout, or from a reader set for a US keyboard on
// a computer with a French layout, where the number row types "&é\"'(-è_çà" and the key of
// "]" types "$" (X11 and Wayland give the key's xkb code beside), or from the keypad with
// NumLock off, where each digit's key types nothing (End, Down, ...) and Enter is the keypad's.
enum class ReaderLayout { Us, UsUnderFrench, KeypadNumLockOff };

// The keys carry the window system's time from `firstKeyTime` on, `msAKey` apart; none from 0.
// With `asX11Repeats`, a key let go and pressed again at once is marked a repeat, as Qt marks it
// on X11 when the server stamps both in one millisecond.
void sendReaderKeys(QWindow* window, const QString& keys, ReaderLayout layout, ulong firstKeyTime = 0,
                    ulong msAKey = 10, bool asX11Repeats = false) {
  const QString frenchRow = QString::fromUtf8("&é\"'(-è_çà");
  // The keypad's xkb codes and what its keys are with NumLock off, from 0 to 9.
  constexpr quint32 keypadCodes[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81};
  constexpr Qt::Key keypadKeys[] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down,  Qt::Key_PageDown,
                                    Qt::Key_Left,   Qt::Key_Clear, Qt::Key_Right, Qt::Key_Home,
                                    Qt::Key_Up,     Qt::Key_PageUp};
  const bool keypad = layout == ReaderLayout::KeypadNumLockOff;
  for (qsizetype at = 0; at < keys.size(); ++at) {
    const QChar c = keys[at];
    QString text(c);
    quint32 scanCode = 0;
    int key = c.toUpper().unicode();
    if (c.isDigit() && keypad) {
      scanCode = keypadCodes[c.digitValue()];
      key = keypadKeys[c.digitValue()];
      text.clear();
    } else if (c.isDigit()) {
      scanCode = c == u'0' ? 19 : 9 + quint32(c.digitValue());
      if (layout == ReaderLayout::UsUnderFrench) text = frenchRow[int(scanCode - 10)];
    } else if (c == u']') {
      scanCode = 35;
      if (layout == ReaderLayout::UsUnderFrench) text = "$";
    } else if (c == u'\r') {
      key = keypad ? Qt::Key_Enter : Qt::Key_Return;
      scanCode = keypad ? 104 : 36;
    }
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      const qsizetype other = type == QEvent::KeyPress ? at - 1 : at + 1;
      const bool repeat = asX11Repeats && other >= 0 && other < keys.size() && keys[other] == c;
      QKeyEvent event(type, key, keypad ? Qt::KeypadModifier : Qt::NoModifier, scanCode, 0, 0, text, repeat);
      event.setTimestamp(firstKeyTime);
      QCoreApplication::sendEvent(window, &event);
    }
    if (firstKeyTime) firstKeyTime += msAKey;
  }
}

// Records, beside each notice, the window it opens over.
struct PlacedNotices : RecordingNotices {
  void informationNote(const QString& text, const QString& title) override {
    RecordingNotices::informationNote(text, title);
    over.append(platform::boxOwner());
  }
  QList<QPointer<QWidget>> over;
};

// A window that takes codes (the distribution: a number field and a spare field), with a
// message it may show, and one that takes none (a draw screen: the manual draw's two-digit
// field, the banner's free text and a button that Enter presses), with the question it may ask
// and the hall's screen shown for it.
struct ReaderHall {
  ReaderHall() {
    auto* takingLayout = new QVBoxLayout(&taking);
    takingLayout->addWidget(takingField = new QLineEdit("2"));
    platform::markNumberField(takingField);
    takingLayout->addWidget(spare = new QLineEdit);
    takingLayout->addWidget(takingList = new QComboBox);
    takingList->addItems({"Loto", "Bingo"});
    wedge.setGameCode("1234567");
    wedge.setSpareField(spare);
    wedge.setOtherGameNotice("Information", kReaderOtherGame);
    wedge.onBarcode = [this](const QString& code) { codes.append(code); };
    auto* otherLayout = new QVBoxLayout(&other);
    otherLayout->addWidget(drawField = new QLineEdit);
    drawField->setMaxLength(2);
    platform::markNumberField(drawField);
    otherLayout->addWidget(textField = new QLineEdit);
    otherLayout->addWidget(drawButton = new QPushButton("Draw"));
    otherLayout->addWidget(games = new QListWidget);
    games->addItems({"Loto", "Bingo", "Spring", "Autumn"});
    games->setCurrentRow(1);
    drawButton->setDefault(true);
    QObject::connect(drawButton, &QPushButton::clicked, [this] { ++pressed; });
    QObject::connect(&question, &QMessageBox::finished, [this] { answered = true; });
    question.setDefaultButton(QMessageBox::Yes);
    question.setWindowModality(Qt::ApplicationModal);
    note.setWindowModality(Qt::NonModal);
    message.setWindowModality(Qt::ApplicationModal);
    platform::CodeReader::instance().setNotice("Information", kReaderCodeDropped, kReaderOverMessage);
    platform::CodeReader::instance().setOn(true);
    platform::setDeskWindow(hall, &other);
    taking.show();
    other.show();
  }
  ~ReaderHall() {
    platform::CodeReader::instance().setOn(false);
    platform::CodeReader::instance().setNotice({}, {}, {});
  }
  PlacedNotices notices;
  QWidget taking;
  QLineEdit* takingField;
  QLineEdit* spare;
  QComboBox* takingList;
  platform::BarcodeWedge wedge{&taking};
  QDialog other;
  QLineEdit* drawField;
  QLineEdit* textField;
  QPushButton* drawButton;
  QListWidget* games;
  QMessageBox question{QMessageBox::Question, "", "Are you sure?", QMessageBox::Yes | QMessageBox::No,
                       &other};
  QMessageBox note{QMessageBox::Information, "", "This card belongs to another game.", QMessageBox::Ok,
                   &taking};
  QMessageBox message{QMessageBox::Warning, "", "No card selected.", QMessageBox::Ok, &taking};
  QWidget hall; // the audience screen
  QStringList codes;
  int pressed = 0;
  bool answered = false;
};

enum class ReadPlace {
  TakingField,
  NoteOverTaking,
  ListOpenInTaking,
  MessageOverTaking,
  DrawField,
  DrawButton,
  TextField,
  Question,
  HallClicked, // the last click on the hall's screen, which the keys then reach
};
enum class ReadOutcome { Taken, OtherGame, Dropped, Typed };

} // namespace

// Wherever a code is read, only a window that takes codes acts on it; everywhere else its
// keys, prefix and Enter included, leave nothing and a notice over the window the organiser
// works in says where codes are taken. A person's digits and Enter stay as typed, in a free-text
// field whatever their count.
TEST(CodeReaderTest, ACodeActsOnlyInAWindowThatTakesCodes) {
  const struct {
    ReadPlace place;
    ReaderLayout layout;
    const char* keys;
    ReadOutcome outcome;
    ulong msAKey = 0; // the time the window system stamped between keys; none at 0
  } rows[] = {
      {ReadPlace::TakingField, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Taken},
      {ReadPlace::TakingField, ReaderLayout::Us, "]E01234567000428\r", ReadOutcome::Taken},
      {ReadPlace::TakingField, ReaderLayout::Us, "]E07654321000428\r", ReadOutcome::OtherGame},
      {ReadPlace::TakingField, ReaderLayout::UsUnderFrench, "1234567000428\r", ReadOutcome::Taken},
      {ReadPlace::TakingField, ReaderLayout::UsUnderFrench, "]E07654321000428\r", ReadOutcome::OtherGame},
      {ReadPlace::TakingField, ReaderLayout::Us, "48\r", ReadOutcome::Typed},
      {ReadPlace::NoteOverTaking, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Taken},
      {ReadPlace::ListOpenInTaking, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Taken},
      {ReadPlace::DrawField, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Dropped},
      {ReadPlace::DrawField, ReaderLayout::Us, "7654321000428\r", ReadOutcome::Dropped},
      {ReadPlace::DrawField, ReaderLayout::Us, "]E31234567000428\r", ReadOutcome::Dropped},
      {ReadPlace::DrawField, ReaderLayout::UsUnderFrench, "1234567000428\r", ReadOutcome::Dropped},
      {ReadPlace::DrawField, ReaderLayout::Us, "48\r", ReadOutcome::Typed},
      {ReadPlace::DrawButton, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Dropped},
      {ReadPlace::Question, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Dropped},
      {ReadPlace::Question, ReaderLayout::KeypadNumLockOff, "6000000000011\r", ReadOutcome::Dropped, 10},
      {ReadPlace::TextField, ReaderLayout::Us, "7654321000428\r", ReadOutcome::Typed, 120},
      {ReadPlace::TextField, ReaderLayout::Us, "7654321000428\r", ReadOutcome::Dropped, 10},
      {ReadPlace::HallClicked, ReaderLayout::Us, "7654321000428\r", ReadOutcome::Dropped, 10},
      {ReadPlace::MessageOverTaking, ReaderLayout::Us, "1234567000428\r", ReadOutcome::Dropped, 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.keys << " in place " << int(row.place) << ", layout "
                                    << int(row.layout));
    ReaderHall hall;
    QWidget* window = &hall.taking;
    QWidget* organisersWindow = &hall.taking; // where the notice goes
    if (row.place == ReadPlace::NoteOverTaking) window = &hall.note;
    if (row.place == ReadPlace::MessageOverTaking) window = organisersWindow = &hall.message;
    if (row.place == ReadPlace::DrawField || row.place == ReadPlace::DrawButton ||
        row.place == ReadPlace::TextField)
      window = organisersWindow = &hall.other;
    if (row.place == ReadPlace::Question) window = organisersWindow = &hall.question;
    if (row.place == ReadPlace::HallClicked) {
      window = &hall.hall;
      organisersWindow = &hall.other;
    }
    window->show();
    window->activateWindow();
    if (row.place == ReadPlace::ListOpenInTaking) {
      hall.takingList->showPopup();
      window = hall.takingList->view()->window();
    }
    if (row.place == ReadPlace::DrawButton) hall.drawButton->setFocus();
    if (row.place == ReadPlace::DrawField) hall.drawField->setFocus();
    if (row.place == ReadPlace::TakingField) hall.takingField->setFocus();
    if (row.place == ReadPlace::TextField) hall.textField->setFocus();
    ASSERT_TRUE(window->windowHandle());
    if (row.place == ReadPlace::HallClicked) {
      QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window->windowHandle(), &click);
    }
    const QString keys = QString::fromLatin1(row.keys);
    sendReaderKeys(window->windowHandle(), keys, row.layout, row.msAKey ? 5000 : 0, row.msAKey);
    QCoreApplication::processEvents();

    const bool typed = row.outcome == ReadOutcome::Typed;
    EXPECT_EQ(hall.codes, row.outcome == ReadOutcome::Taken ? QStringList{"123456700042"} : QStringList{});
    EXPECT_EQ(hall.takingField->text(), typed && row.place == ReadPlace::TakingField ? "248" : "2");
    EXPECT_EQ(hall.drawField->text(), typed && row.place == ReadPlace::DrawField ? "48" : "");
    EXPECT_EQ(hall.textField->text(), typed && row.place == ReadPlace::TextField ? keys.chopped(1) : "");
    EXPECT_EQ(hall.pressed, typed && row.place == ReadPlace::DrawField ? 1 : 0)
        << "the Enter pressed a button";
    EXPECT_FALSE(hall.answered) << "the Enter answered the question";
    if (row.place == ReadPlace::Question) {
      EXPECT_EQ(hall.question.focusWidget(), hall.question.defaultButton()) << "the keys moved the answer";
    }
    EXPECT_EQ(hall.takingList->currentIndex(), 0) << "the Enter chose in the open list";
    const QString dropped =
        row.place == ReadPlace::MessageOverTaking ? kReaderOverMessage : kReaderCodeDropped;
    const QStringList said = row.outcome == ReadOutcome::Dropped     ? QStringList{dropped}
                             : row.outcome == ReadOutcome::OtherGame ? QStringList{kReaderOtherGame}
                                                                     : QStringList{};
    EXPECT_EQ(hall.notices.texts(), said);
    for (const QPointer<QWidget>& over : hall.notices.over)
      EXPECT_EQ(over.data(), organisersWindow) << "the notice opened over another window";
  }
}

// A busy X server may stamp a reader's whole code in one millisecond, and a double digit then
// comes as a held key's repeat: it is still the reader's key. A keypad key held down (Down, the
// keypad's 2 with NumLock off) repeats at a reader's pace once the repeat delay is over: its
// repeats type no digit, though thirteen 2s would make a valid code.
TEST(CodeReaderTest, AKeypadReadersDoubleDigitsInOneMillisecondAreNoHeldKey) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "a keypad key held down" : "a code read in one millisecond");
    ReaderHall hall;
    hall.question.show();
    hall.question.activateWindow();
    QWindow* window = hall.question.windowHandle();
    ASSERT_TRUE(window);
    if (held) {
      // Pressed at 5000, repeating from 5500 on every 30 ms, let go, then the keypad's Enter.
      const auto down = [&](QEvent::Type type, ulong stamp, bool repeat) {
        QKeyEvent event(type, Qt::Key_Down, Qt::KeypadModifier, 88, 0, 0, QString(), repeat);
        event.setTimestamp(stamp);
        QCoreApplication::sendEvent(window, &event);
      };
      down(QEvent::KeyPress, 5000, false);
      for (ulong stamp = 5500; stamp < 5500 + 12 * 30; stamp += 30) {
        down(QEvent::KeyRelease, stamp, true);
        down(QEvent::KeyPress, stamp, true);
      }
      down(QEvent::KeyRelease, 5860, false);
      sendReaderKeys(window, "\r", ReaderLayout::KeypadNumLockOff, 5890);
    } else {
      sendReaderKeys(window, "6000000000011\r", ReaderLayout::KeypadNumLockOff, 5000, 0, true);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(hall.notices.texts(), held ? QStringList{} : QStringList{kReaderCodeDropped});
    EXPECT_EQ(hall.answered, held) << "the Enter after the keys";
  }
}

// A keypad reader with NumLock off types Home, End, Down...: none of its keys moves the list that
// has the keyboard, its first included, held back until the next key tells by its stamp. A
// person's keypad key moves it, once the next key or a moment tells it was no reader's.
TEST(CodeReaderTest, AKeypadReadersKeysMoveNoList) {
  ReaderHall hall;
  hall.other.activateWindow();
  hall.games->setFocus();
  QWindow* window = hall.other.windowHandle();
  ASSERT_TRUE(window);
  ulong stamp = 5000;
  for (const char* code : {"7654321000428\r", "1234567000428\r", "2000000000008\r", "96385074\r"}) {
    SCOPED_TRACE(code);
    sendReaderKeys(window, code, ReaderLayout::KeypadNumLockOff, stamp, 4);
    stamp += 2000;
    QCoreApplication::processEvents();
    EXPECT_EQ(hall.games->currentRow(), 1) << "a reader's key moved the list";
    EXPECT_EQ(hall.pressed, 0);
  }
  sendReaderKeys(window, "2", ReaderLayout::KeypadNumLockOff, stamp); // a person's Down
  sendReaderKeys(window, "x", ReaderLayout::Us, stamp + 300);
  EXPECT_EQ(hall.games->currentRow(), 2) << "a person's key was lost";
  sendReaderKeys(window, "2", ReaderLayout::KeypadNumLockOff, stamp + 2000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return hall.games->currentRow() == 3; })) << "a person's key was lost";
}

// A code ended by a key that opens a question (Escape in an editor): its notice, shown after,
// opens over the question, not under it behind the window the code was read in.
TEST(CodeReaderTest, ANoticeOpensOverAQuestionOpenedMeanwhile) {
  ReaderHall hall;
  hall.other.activateWindow();
  hall.drawField->setFocus();
  sendReaderKeys(hall.other.windowHandle(), "7654321000428x", ReaderLayout::Us);
  hall.question.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(hall.notices.texts(), QStringList{kReaderCodeDropped});
  ASSERT_EQ(hall.notices.over.size(), 1);
  EXPECT_EQ(hall.notices.over[0].data(), &hall.question);
}

// A box the hall's screen opened (its help) holds the keyboard there: a code's notice still goes
// on the desk, over the draw screen, not onto the hall.
TEST(CodeReaderTest, ANoticeGoesOnTheDeskWhileTheHallsBoxIsOpen) {
  ReaderHall hall;
  hall.hall.show();
  QMessageBox hallBox{QMessageBox::Information, "", "Help", QMessageBox::Ok, &hall.hall};
  hallBox.setWindowModality(Qt::ApplicationModal);
  hallBox.show();
  hallBox.activateWindow();
  sendReaderKeys(hallBox.windowHandle(), "7654321000428\r", ReaderLayout::Us);
  QCoreApplication::processEvents();
  EXPECT_EQ(hall.notices.texts(), QStringList{kReaderCodeDropped});
  ASSERT_EQ(hall.notices.over.size(), 1);
  EXPECT_EQ(hall.notices.over[0].data(), &hall.other);
}

// With the reader option off, the windows that take no code leave every key to their fields.
TEST(CodeReaderTest, WithTheReaderOffAnotherWindowTakesTheKeysAsTyped) {
  ReaderHall hall;
  platform::CodeReader::instance().setOn(false);
  hall.other.activateWindow();
  hall.drawField->setFocus();
  sendReaderKeys(hall.other.windowHandle(), "1234567000428\r", ReaderLayout::Us);
  QCoreApplication::processEvents();
  EXPECT_EQ(hall.drawField->text(), "12");
  EXPECT_EQ(hall.pressed, 1);
  EXPECT_TRUE(hall.notices.texts().isEmpty());
}

// A window that guards its fields but takes no code (the direct sale) says so for a code of
// its own game as for another game's.
TEST(CodeReaderTest, AWindowThatTakesNoCodeSaysSoForItsOwnGame) {
  ReaderHall hall;
  hall.wedge.onBarcode = nullptr;
  hall.taking.activateWindow();
  hall.takingField->setFocus();
  sendReaderKeys(hall.taking.windowHandle(), "1234567000428\r", ReaderLayout::Us);
  QCoreApplication::processEvents();
  EXPECT_EQ(hall.takingField->text(), "2");
  EXPECT_EQ(hall.notices.texts(), QStringList{kReaderCodeDropped});
}

// The same code again within a second (a double read) is one read where the window asks so;
// the second is told by the reader's time, stamped on its keys, not by when the program got to
// them.
TEST(CodeReaderTest, ADoubleReadIsOneReadWhereTheWindowAsks) {
  for (const bool oneRead : {false, true}) {
    ReaderHall hall;
    hall.wedge.setRepeatIsOneRead(oneRead);
    hall.taking.activateWindow();
    hall.takingField->setFocus();
    sendReaderKeys(hall.taking.windowHandle(), "1234567000428\r1234567000428\r1234567000152\r1234567000428\r",
                   ReaderLayout::Us);
    const QStringList once{"123456700042", "123456700015", "123456700042"};
    EXPECT_EQ(hall.codes, oneRead ? once : QStringList{"123456700042"} + once);
  }
  struct Case {
    ulong secondReadAt; // the reader's time of the second read's first key, the first's at 5000
    QStringList codes;
  };
  for (const Case& c : {Case{5300, {"123456700042"}}, Case{6500, {"123456700042", "123456700042"}}}) {
    ReaderHall hall;
    hall.wedge.setRepeatIsOneRead(true);
    hall.taking.activateWindow();
    hall.takingField->setFocus();
    sendReaderKeys(hall.taking.windowHandle(), "1234567000428\r", ReaderLayout::Us, 5000);
    sendReaderKeys(hall.taking.windowHandle(), "1234567000428\r", ReaderLayout::Us, c.secondReadAt);
    EXPECT_EQ(hall.codes, c.codes) << "second read at " << c.secondReadAt;
  }
}

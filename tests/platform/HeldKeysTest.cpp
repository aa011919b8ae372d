// A held key acts once, whatever the window system says of its repeats: keys go in as the window
// system gives them, stamped and marked, to the window with the keyboard.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#endif

namespace {

struct Key {
  int code;
  const char* text;
  quint32 scanCode;
};
const Key kReturn{Qt::Key_Return, "\r", 36}, kKeypadEnter{Qt::Key_Enter, "\r", 104},
    kSpace{Qt::Key_Space, " ", 65}, kSeven{Qt::Key_7, "7", 16}, kFour{Qt::Key_4, "4", 13},
    kEscape{Qt::Key_Escape, "\x1b", 9};

// A key event as the window system gives it to the window that has the keyboard.
struct Stroke {
  QEvent::Type type;
  ulong stamp;
  bool marked = false; // Qt's repeat mark
};

void send(QWidget& window, const Key& key, const Stroke& stroke) {
  const Qt::KeyboardModifiers modifiers = key.code == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QKeyEvent event(stroke.type, key.code, modifiers, key.scanCode, 0, 0, QString::fromLatin1(key.text),
                  stroke.marked);
  event.setTimestamp(stroke.stamp);
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(window.windowHandle(), &event);
}

constexpr QEvent::Type P = QEvent::KeyPress, R = QEvent::KeyRelease;

// A key pressed at 1000 and held one second, as each window system tells it: presses alone, X's
// releases and presses stamped alike (Qt marks only the pairs it found together), Qt's own repeats
// (Wayland) stamped as the press.
struct Hold {
  const char* name;
  std::vector<Stroke> strokes;
};
const Hold kHolds[] = {
    {"presses alone", {{P, 1000}, {P, 1660}, {P, 1700}, {P, 1740}, {R, 2000}}},
    {"X's pairs, unmarked", {{P, 1000}, {R, 1660}, {P, 1660}, {R, 1700}, {P, 1700}, {R, 2000}}},
    {"X's pairs, the last marked",
     {{P, 1000}, {R, 1660}, {P, 1660}, {R, 1700, true}, {P, 1700, true}, {R, 2000}}},
    {"Qt's repeats", {{P, 1000}, {P, 1000, true}, {P, 1000, true}, {R, 2000}}},
};

} // namespace

// Return, the keypad's Enter and Space held on a focused button click it once, and again once
// pressed again; a held digit still types in a field, and a reader's code stamped in one
// millisecond, a double digit and all, types whole and its Enter goes.
TEST(HeldKeysTest, AHeldKeyActsOnceWhereItActsAndTypesWhereItTypes) {
  for (const Hold& hold : kHolds)
    for (const Key* key : {&kReturn, &kKeypadEnter, &kSpace, &kSeven}) {
      SCOPED_TRACE(testing::Message() << hold.name << ", key " << key->text);
      QWidget window;
      auto* button = new QPushButton(QStringLiteral("Draw"), &window);
      auto* field = new QLineEdit(&window);
      new QVBoxLayout(&window);
      window.layout()->addWidget(button);
      window.layout()->addWidget(field);
      int clicks = 0;
      QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
      window.show();
      QApplication::setActiveWindow(&window);
      (key == &kSeven ? static_cast<QWidget*>(field) : button)->setFocus();
      for (const Stroke& stroke : hold.strokes)
        send(window, *key, stroke);
      if (key == &kSeven) {
        EXPECT_EQ(field->text(),
                  QStringLiteral("7").repeated(int(std::count_if(hold.strokes.begin(), hold.strokes.end(),
                                                                 [](auto& s) { return s.type == P; }))));
        continue;
      }
      EXPECT_EQ(clicks, 1);
      send(window, *key, {P, 2100});
      send(window, *key, {R, 2150});
      EXPECT_EQ(clicks, 2);
      // A release the program never heard (over another program's window): the next press, later
      // than any held key repeats, is a press.
      send(window, *key, {P, 3000});
      send(window, *key, {P, 9000});
      send(window, *key, {R, 9100});
      EXPECT_EQ(clicks, key == &kSpace ? 3 : 4);
    }
}

TEST(HeldKeysTest, AReadersCodeTypesWholeAndItsEnterGoes) {
  QLineEdit field;
  int entered = 0;
  QObject::connect(&field, &QLineEdit::returnPressed, [&] { ++entered; });
  field.show();
  QApplication::setActiveWindow(&field);
  for (const Key* key : {&kFour, &kFour, &kSeven, &kReturn}) {
    send(field, *key, {P, 5000});
    send(field, *key, {R, 5000});
  }
  EXPECT_EQ(field.text(), QStringLiteral("447"));
  EXPECT_EQ(entered, 1);
}

// A window that opens while a key is held (a question the press asked) takes nothing from that key
// until it is let go and pressed again, however the window system tells the repeats.
TEST(HeldKeysTest, AWindowOpenedWhileAKeyIsHeldTakesNothingFromIt) {
  for (const Hold& hold : kHolds)
    for (const Key* key : {&kReturn, &kSpace}) {
      SCOPED_TRACE(testing::Message() << hold.name << ", key " << key->text);
      QPushButton cancel(QStringLiteral("Cancel a draw"));
      QPushButton yes(QStringLiteral("Yes"));
      int yesClicks = 0;
      QObject::connect(&yes, &QPushButton::clicked, [&] { ++yesClicks; });
      QObject::connect(&cancel, &QPushButton::clicked, [&] {
        yes.show();
        QApplication::setActiveWindow(&yes);
      });
      cancel.show();
      QApplication::setActiveWindow(&cancel);
      // Each key goes to the window that has the keyboard as it comes.
      const auto withKeyboard = [&]() -> QWidget& { return yes.isVisible() ? yes : cancel; };
      for (const Stroke& stroke : hold.strokes)
        send(withKeyboard(), *key, stroke);
      // Space clicks as it is let go: held without repeats between, it asks once let go.
      ASSERT_TRUE(yes.isVisible());
      EXPECT_EQ(yesClicks, 0);
      send(yes, *key, {P, 2100});
      send(yes, *key, {R, 2150});
      EXPECT_EQ(yesClicks, 1);
    }
}

// A box that a key's press answered goes, and the window system may give that key's release to
// none of the program's windows: pressed again in the window below or in a question opened since,
// it is a press.
TEST(HeldKeysTest, AKeyLetGoUnheardOverABoxItAnsweredActsAgain) {
  for (const bool below : {true, false}) {
    SCOPED_TRACE(below ? "the window below" : "a question opened since");
    QPushButton drawScreen(QStringLiteral("Cancel a draw"));
    QPushButton box(QStringLiteral("OK"));
    QPushButton question(QStringLiteral("Yes"));
    int clicks = 0;
    QObject::connect(&drawScreen, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(&question, &QPushButton::clicked, [&] { ++clicks; });
    QObject::connect(&box, &QPushButton::clicked, [&] {
      box.hide();
      QApplication::setActiveWindow(&drawScreen);
    });
    drawScreen.show();
    box.show();
    QApplication::setActiveWindow(&box);
    send(box, kReturn, {P, 1000});
    ASSERT_FALSE(box.isVisible());
    QPushButton& next = below ? drawScreen : question;
    next.show();
    QApplication::setActiveWindow(&next);
    send(next, kReturn, {P, 1400});
    send(next, kReturn, {R, 1450});
    EXPECT_EQ(clicks, 1);
  }
}

#if __has_include(<xcb/xproto.h>)
// A key press or release as X tells it, ahead of Qt handing it to a window.
void toldByX(const Key& key, QEvent::Type type, ulong stamp) {
  xcb_key_press_event_t event{};
  event.response_type = type == P ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
  event.detail = xcb_keycode_t(key.scanCode);
  event.time = xcb_timestamp_t(stamp);
  qintptr result = 0;
  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// Escape in an editor asks whether to leave it, in a question that blocks the editor; the key's
// release goes to the editor, which Qt gives no key while blocked, but X tells it. Pressed again
// (X telling the press and its release before Qt hands the press on), Escape answers the question.
// Held, with no release told, it answers nothing.
TEST(HeldKeysTest, AKeyLetGoInTheWindowAQuestionBlocksAnswersTheQuestion) {
  for (const bool letGo : {true, false}) {
    SCOPED_TRACE(letGo ? "let go" : "held");
    // Apart in time: the rule is the application's, and remembers the keys let go.
    const ulong at = letGo ? 1000 : 20000;
    QWidget editor;
    QDialog question;
    question.setWindowModality(Qt::ApplicationModal);
    struct AsksOnEscape final : QObject {
      QDialog* question;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
          question->show();
          QApplication::setActiveWindow(question);
        }
        return false;
      }
    } asks;
    asks.question = &question;
    editor.installEventFilter(&asks);
    editor.show();
    QApplication::setActiveWindow(&editor);
    toldByX(kEscape, P, at);
    if (letGo) toldByX(kEscape, R, at);
    send(editor, kEscape, {P, at});
    ASSERT_TRUE(question.isVisible());
    toldByX(kEscape, P, at + 300);
    toldByX(kEscape, R, at + 350);
    send(question, kEscape, {P, at + 300});
    send(question, kEscape, {R, at + 350});
    EXPECT_EQ(question.isVisible(), !letGo);
  }
}
#endif

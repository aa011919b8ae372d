#include "platform/Notices.h"
#include "platform/windows/CodeReader.h"
#include "platform/windows/MessageBoxNotices.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace platform;

namespace {

struct Hall {
  Hall() {
    window.resize(900, 600);
    window.show();
  }
  QWidget window;
  QWidget other; // the window holding the focus, as may happen on a Wayland desktop
};

// Asks for a box, and acts on it once it shows, from inside its loop.
int askAndAct(NoticeButtons buttons, const std::function<void(QMessageBox&)>& act) {
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      for (QWidget* widget : QApplication::allWidgets())
        if ((box = qobject_cast<QMessageBox*>(widget)) && box->isVisible()) break;
    ASSERT_TRUE(box && box->isVisible()) << "no box showed";
    act(*box);
  });
  return messageBoxNotices().messageBox(QStringLiteral("Change it from the draw screen."),
                                        QStringLiteral("The banner"), NoticeIcon::Information, buttons);
}

TEST(BoxesOverTest, InsideItsWindowABoxIsNoWindowOfItsOwnAndAnswersItsKeysAndButtons) {
  Hall hall;
  const BoxesOver inside(&hall.window, BoxesOver::Inside);
  const struct {
    NoticeButtons buttons;
    std::function<void(QMessageBox&)> act;
    int answer;
  } cases[] = {
      {NoticeButtons::Ok, [](QMessageBox& box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); }, mrOk},
      {NoticeButtons::OkCancel, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, mrCancel},
      {NoticeButtons::YesNo, [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, mrNo},
  };
  for (const auto& c : cases)
    EXPECT_EQ(askAndAct(c.buttons,
                        [&](QMessageBox& box) {
                          EXPECT_FALSE(box.isWindow());
                          EXPECT_EQ(box.parentWidget(), &hall.window);
                          // No title bar shows the title: it heads the text, in the window's middle.
                          EXPECT_EQ(box.text(), QStringLiteral("The banner"));
                          EXPECT_EQ(box.informativeText(), QStringLiteral("Change it from the draw screen."));
                          EXPECT_LE((box.geometry().center() - hall.window.rect().center()).manhattanLength(),
                                    2);
                          // Its window takes input meanwhile: no window is held modal.
                          EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                          c.act(box);
                        }),
              c.answer);
}

TEST(BoxesOverTest, ABoxInsideAWindowEndsWhenTheWindowIsHidden) {
  Hall hall;
  const BoxesOver inside(&hall.window, BoxesOver::Inside);
  EXPECT_EQ(askAndAct(NoticeButtons::YesNo, [&](QMessageBox&) { hall.window.hide(); }), mrCancel);
}

TEST(BoxesOverTest, OverItsWindowABoxIsAWindowOwnedByItWhateverHoldsTheFocus) {
  Hall hall;
  hall.other.show();
  hall.other.activateWindow();
  {
    const BoxesOver over(&hall.window, BoxesOver::Over);
    EXPECT_EQ(askAndAct(NoticeButtons::Ok,
                        [&](QMessageBox& box) {
                          EXPECT_TRUE(box.isWindow());
                          EXPECT_EQ(box.parentWidget(), &hall.window);
                          box.button(QMessageBox::Ok)->click();
                        }),
              mrOk);
  }
  // Once it is gone, a box is the active window's again.
  QApplication::setActiveWindow(&hall.other);
  askAndAct(NoticeButtons::Ok, [&](QMessageBox& box) {
    EXPECT_NE(box.parentWidget(), &hall.window);
    box.button(QMessageBox::Ok)->click();
  });
}

// A box asked while the hall's screen, or a box of its own, has the keyboard is the draw screen's:
// owned by it, and once answered the keyboard is on it again.
TEST(BoxesOverTest, ABoxAskedOverTheHallsScreenIsTheDrawScreens) {
  Hall drawScreen;
  QWidget hallScreen;
  setDeskWindow(hallScreen, &drawScreen.window);
  hallScreen.show();
  QMessageBox hallsNote(QMessageBox::Information, QStringLiteral("Help"), QStringLiteral("Multi-Screen"),
                        QMessageBox::Ok, &hallScreen);
  hallsNote.setWindowModality(Qt::NonModal);
  for (QWidget* active : {&hallScreen, static_cast<QWidget*>(&hallsNote)}) {
    active->show();
    QApplication::setActiveWindow(active);
    ASSERT_EQ(QApplication::activeWindow(), active);
    askAndAct(NoticeButtons::YesNo, [&](QMessageBox& box) {
      EXPECT_EQ(box.parentWidget(), &drawScreen.window);
      box.button(QMessageBox::No)->click();
    });
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &drawScreen.window, 2000);
  }
}

// A note asked over a question that is answered next (a code read as Escape asks whether to leave
// an editor), and over the editor too when the answer closes it, stands on over the window beneath,
// with the keyboard, rather than going with them.
TEST(BoxesOverTest, ANoteOutlivesTheWindowsItWasAskedOver) {
  Hall main;
  QDialog editor(&main.window);
  for (const bool editorCloses : {false, true}) {
    SCOPED_TRACE(editorCloses ? "the editor closes" : "the editor stays");
    editor.show();
    auto question = std::make_unique<QMessageBox>(QMessageBox::Question, QString(), QStringLiteral("Leave?"),
                                                  QMessageBox::Yes | QMessageBox::No, &editor);
    question->setWindowModality(Qt::ApplicationModal);
    question->show();
    {
      const BoxesOver over(question.get(), BoxesOver::Over);
      messageBoxNotices().informationNote(QStringLiteral("A card's bar code was read here."),
                                          QStringLiteral("Information"));
    }
    const QPointer<QMessageBox> note = question->findChild<QMessageBox*>();
    ASSERT_TRUE(note && note->isVisible()) << "no note showed over the question";
    question->hide();
    question.reset();
    if (editorCloses) editor.hide();
    ASSERT_TRUE(note) << "the note went with the question";
    EXPECT_EQ(note->parentWidget(), editorCloses ? &main.window : static_cast<QWidget*>(&editor));
    EXPECT_TRUE(QTest::qWaitFor([&] { return note->isVisible() && QApplication::activeWindow() == note; }))
        << "the note stays hidden, or without the keyboard";
    delete note.data();
  }
}

// A note shown over the editor, then a question asked over the editor (the next key was Escape):
// the question blocks the note, which moves over it, with the keyboard, as one asked with it, and
// once "No" keeps the editor open, stands over the editor. A question asked over another window
// (the hall's screen) takes no note along.
TEST(BoxesOverTest, ANoteMovesOverAQuestionAskedAfterItOverItsWindow) {
  Hall main;
  QDialog editor(&main.window);
  QDialog hall(&main.window);
  for (QDialog* asker : {&editor, &hall}) {
    const bool overTheEditor = asker == &editor;
    SCOPED_TRACE(overTheEditor ? "over the editor" : "over the hall");
    editor.show();
    hall.show();
    {
      const BoxesOver over(&editor, BoxesOver::Over);
      messageBoxNotices().informationNote(QStringLiteral("A card's bar code was read here."),
                                          QStringLiteral("Information"));
    }
    const QPointer<QMessageBox> note = editor.findChild<QMessageBox*>();
    ASSERT_TRUE(note && note->isVisible()) << "no note showed over the editor";
    auto question = std::make_unique<QMessageBox>(QMessageBox::Question, QString(), QStringLiteral("Leave?"),
                                                  QMessageBox::Yes | QMessageBox::No, asker);
    question->setWindowModality(Qt::ApplicationModal);
    question->show();
    if (overTheEditor) {
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return note && note->parentWidget() == question.get() && note->isVisible() &&
               QGuiApplication::focusWindow() == note->windowHandle();
      })) << "the note stays under the question, blocked";
    } else {
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      EXPECT_EQ(note->parentWidget(), &editor) << "the note went to the hall";
    }
    question->hide();
    question.reset();
    ASSERT_TRUE(note) << "the note went with the question";
    EXPECT_EQ(note->parentWidget(), &editor);
    // The window system's keyboard: Qt's active window stays none offscreen for a window shown
    // again with it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return note->isVisible() && QGuiApplication::focusWindow() == note->windowHandle();
    })) << "the note stays hidden, or without the keyboard";
    delete note.data();
  }
}

} // namespace

// The big-screen message and the program diagram.
#include "shell/ProgramDiagram.h"
#include "shell/Services.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/ScreenFit.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

QStringList lines(const TFrmMsgEcr& w) {
  QStringList texts;
  for (const QLabel* line : w.Labels)
    texts << line->text();
  return texts;
}

// Whether `widget` lies wholly inside its window.
bool inside(const QWidget* widget) {
  const QWidget* window = widget->window();
  // Maps the widget's origin into window coordinates and checks that its whole rectangle lies
  // within the window's own rectangle.
  return window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

// Sends only a key release. The field's text does not change, so any copy that follows comes from
// the release handler itself.
void releaseKey(QWidget* field) {
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(field, &release);
}

class DisplayWindowsTest : public ::testing::Test {
protected:
  TempFolder data;
  ShellServices english{"Eng", "ZWK", data.path()};
  ShellServices french{"Frc", "ZWK", data.path()};
};

} // namespace

TEST_F(DisplayWindowsTest, MessageLinesFollowTheFieldsAsTheyAreTyped) {
  TFrmMsgEcr w(english);
  w.show();
  EXPECT_EQ(lines(w), QStringList(6, QString()));
  EXPECT_FALSE(w.Button2->isVisible());
  EXPECT_EQ(w.Button1->text(), "Hide this area");

  // Text pasted into field 1 waits for the next key released or change of field 2 or 3.
  w.Edits[0]->setText("Bingo!");
  // Setting field 1 does not copy it on its own. The change to field 2 then copies fields 1 and 2
  // together. Field 6 copies when a key is released in it, and the change to field 3 brings every
  // line up to date, Quine and Fin included.
  EXPECT_EQ(w.Labels[0]->text(), "");
  w.Edits[1]->setText("Pause");
  EXPECT_EQ(lines(w), QStringList({"Bingo!", "Pause", "", "", "", ""}));
  w.Edits[5]->setText("Fin");
  EXPECT_EQ(w.Labels[5]->text(), "");
  releaseKey(w.Edits[5]);
  EXPECT_EQ(w.Labels[5]->text(), "Fin");
  w.Edits[3]->setText("Quine");
  releaseKey(w.Edits[1]); // not a field that copies on a key
  EXPECT_EQ(w.Labels[3]->text(), "");
  w.Edits[2]->setText("x");
  EXPECT_EQ(lines(w), QStringList({"Bingo!", "Pause", "x", "Quine", "", "Fin"}));
}

TEST_F(DisplayWindowsTest, MessagePanelHidesAndComesBackAndLongLinesDoNotWidenTheWindow) {
  TFrmMsgEcr w(french);
  w.show();
  EXPECT_EQ(w.Button2->text(), "Afficher Textes");
  const int width = w.width();
  // A 120-character line reaches its label in full, but the window width stays the same, and the
  // label stays within 112 pixels high.
  w.Edits[1]->setText(QString(120, u'W'));
  EXPECT_EQ(w.Labels[1]->text(), QString(120, u'W')); // the long line is on the screen
  QApplication::processEvents();
  EXPECT_EQ(w.width(), width);
  EXPECT_LE(w.Labels[1]->height(), 112);

  // Button1 hides the field panel and shows Button2, and Button2 reverses both.
  w.Button1->click();
  EXPECT_FALSE(w.Panel1->isVisible());
  EXPECT_TRUE(w.Button2->isVisible());
  w.Button2->click();
  EXPECT_TRUE(w.Panel1->isVisible());
  EXPECT_FALSE(w.Button2->isVisible());
}

// The whole window fits the screen, title bar included, with every field and both buttons
// inside it; the six lines share the height.
TEST_F(DisplayWindowsTest, MessageWindowFitsTheScreenWithAndWithoutItsFields) {
  TFrmMsgEcr w(english);
  w.show();
  QApplication::processEvents();
  // The available screen area minus kWindowFrame leaves room for the title bar and borders. The
  // six lines must come out within 1 pixel of the same height, each taller than 40.
  const QSize room = w.screen()->availableGeometry().size() - shell::windows::kWindowFrame;
  EXPECT_LE(w.width(), room.width());
  EXPECT_LE(w.height(), room.height());
  for (const QLineEdit* field : w.Edits)
    EXPECT_TRUE(inside(field)) << field->objectName().toStdString();
  EXPECT_TRUE(inside(w.Button1));
  for (const QLabel* line : w.Labels) {
    EXPECT_NEAR(line->height(), w.Labels[0]->height(), 1);
    EXPECT_GT(line->height(), 40);
  }

  w.Button1->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.Button2->isVisible());
  EXPECT_TRUE(inside(w.Button2));
}

TEST_F(DisplayWindowsTest, DiagramShowsThePictureOfTheLanguage) {
  // For each language, only its own picture is visible and fills the window, and the title follows
  // the language.
  for (ShellServices* services : {&english, &french}) {
    TfrmPlan w(*services);
    w.show();
    QApplication::processEvents();
    const bool eng = services->english();
    EXPECT_EQ(w.windowTitle(), eng ? QString("Program functionality.")
                                   : QString::fromUtf8("Schéma de fonctionnement du programme."));
    EXPECT_EQ(w.Image2->isVisible(), eng);
    EXPECT_EQ(w.Image1->isVisible(), !eng);
    EXPECT_EQ((eng ? w.Image2 : w.Image1)->size(), w.size()); // fills the window
  }
  // The picture made with false at 1.0 is 728 by 546. The two pictures differ because their texts
  // differ.
  const QImage french = shell::programDiagram(false, 1.0), english = shell::programDiagram(true, 1.0);
  EXPECT_EQ(french.size(), QSize(728, 546));
  EXPECT_NE(french, english); // the texts differ
}

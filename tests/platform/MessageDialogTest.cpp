#include "platform/Notices.h"
#include "platform/windows/MessageDialogWindow.h"
#include "support/EnterWalk.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

MessageDialog yesNoCancel() {
  MessageDialog d;
  d.title = QStringLiteral("Pellandra");
  d.text = QStringLiteral("Save the changes?");
  d.type = mtCustom;
  d.buttons = {mbYes, mbNo, mbCancel, mbHelp};
  d.captions[mbYes] = QStringLiteral("&Yes");
  d.captions[mbNo] = QStringLiteral("&No");
  d.captions[mbCancel] = QString("");
  d.captions[mbHelp] = QStringLiteral("&Help");
  d.defaultButton = mbYes;
  d.escapeButton = mbCancel;
  return d;
}

// Shows the dialog without a modal loop and answers what it closed with.
int press(const MessageDialog& d, const std::function<void(MessageDialogWindow&)>& act) {
  MessageDialogWindow window(d);
  window.open();
  window.activateWindow();
  act(window);
  return window.isVisible() ? -1 : window.result();
}

TEST(MessageDialogTest, EnterEscapeAndButtons) {
  const MessageDialog d = yesNoCancel();
  EXPECT_EQ(press(d, [](auto& w) { QTest::keyClick(&w, Qt::Key_Return); }), mrYes);
  EXPECT_EQ(press(d, [](auto& w) { QTest::keyClick(&w, Qt::Key_Escape); }), mrCancel);
  EXPECT_EQ(press(d, [](auto& w) { w.template findChild<QPushButton*>("No")->click(); }), mrNo);
  // An empty caption still answers its result; Help leaves the dialog open.
  EXPECT_EQ(press(d, [](auto& w) { w.template findChild<QPushButton*>("Cancel")->click(); }), mrCancel);
  EXPECT_EQ(press(d, [](auto& w) { w.template findChild<QPushButton*>("Help")->click(); }), -1);

  MessageDialog yesNo = d;
  yesNo.buttons = {mbYes, mbNo};
  yesNo.escapeButton = mbNo;
  EXPECT_EQ(press(yesNo, [](auto& w) { QTest::keyClick(&w, Qt::Key_Escape); }), mrNo);
  EXPECT_EQ(press(yesNo, [](auto& w) { w.close(); }), mrNo);

  // A default other than the first button holds the focus and takes Enter, from whichever
  // button has the focus.
  yesNo.defaultButton = mbNo;
  EXPECT_EQ(press(yesNo,
                  [](auto& w) {
                    EXPECT_EQ(w.focusWidget(), w.template findChild<QPushButton*>("No"));
                    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
                  }),
            mrNo);
  EXPECT_EQ(press(yesNo,
                  [](auto& w) {
                    w.template findChild<QPushButton*>("Yes")->setFocus();
                    QTest::keyClick(w.focusWidget(), Qt::Key_Enter);
                  }),
            mrNo);
}

// The message dialog is the window whose Enter clicks a button: its default, from wherever the
// focus is.
TEST(MessageDialogTest, EnterClicksTheDefaultFromEveryControl) {
  MessageDialog d = yesNoCancel();
  d.defaultButton = mbNo;
  MessageDialogWindow window(d);
  EXPECT_EQ(enterClicks(window), QStringList({"Yes > No", "No > No", "Cancel > No", "Help > No"}));
}

TEST(MessageDialogTest, ShowsTheSetInButtonOrderWithItsCaptions) {
  MessageDialogWindow window(yesNoCancel());
  QStringList captions;
  for (QPushButton* b : window.findChildren<QPushButton*>())
    captions << b->objectName() + '=' + b->text();
  EXPECT_EQ(captions, QStringList({"Yes=&Yes", "No=&No", "Cancel=", "Help=&Help"}));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellandra"));
}

} // namespace

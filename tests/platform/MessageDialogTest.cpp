/*
 * Tests a message dialog window and a desktop message box by opening each without a modal loop,
 * acting on it with keys or clicks, and then reading what closed it. `press` drives the
 * four-button dialog from `yesNoCancel` and reports -1 while it stays open. `OpenQuestion` puts
 * both kinds behind one interface, so a single test loop covers every button set, every focused
 * button and every key, and compares answers by button name. `pressQuestionKey` sends the key to
 * the native window handle, so it takes the route a keyboard key would.
 */
#include "platform/Notices.h"
#include "platform/windows/MessageBoxNotices.h"
#include "platform/windows/MessageDialogWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>
#include <tuple>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A custom dialog whose Cancel caption is empty. The tests below check that the button is still
// named "Cancel", still answers mrCancel and shows no text.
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
  // `open` shows the window without blocking, so `act` runs at once. The window is destroyed on
  // return, so its result is read before that.
  MessageDialogWindow window(d);
  window.open();
  window.activateWindow();
  act(window);
  // -1 stands for a dialog still open, as after Help; `result` is read only once the dialog has
  // closed.
  return window.isVisible() ? -1 : window.result();
}

TEST(MessageDialogTest, EnterEscapeAndButtons) {
  const MessageDialog d = yesNoCancel();
  // Return presses `defaultButton` (mbYes) and Escape presses `escapeButton` (mbCancel).
  EXPECT_EQ(press(d, [](auto& w) { QTest::keyClick(&w, Qt::Key_Return); }), mrYes);
  EXPECT_EQ(press(d, [](auto& w) { QTest::keyClick(&w, Qt::Key_Escape); }), mrCancel);
  // Buttons are found by object name, which is the button id's name ("Yes", "No", "Cancel",
  // "Help") and not the caption.
  EXPECT_EQ(press(d, [](auto& w) { w.template findChild<QPushButton*>("No")->click(); }), mrNo);
  // An empty caption still answers its result; Help leaves the dialog open.
  EXPECT_EQ(press(d, [](auto& w) { w.template findChild<QPushButton*>("Cancel")->click(); }), mrCancel);
  EXPECT_EQ(press(d, [](auto& w) { w.template findChild<QPushButton*>("Help")->click(); }), -1);

  // With only Yes and No, and No as the escape button, both Escape and closing the window answer
  // mrNo.
  MessageDialog yesNo = d;
  yesNo.buttons = {mbYes, mbNo};
  yesNo.escapeButton = mbNo;
  EXPECT_EQ(press(yesNo, [](auto& w) { QTest::keyClick(&w, Qt::Key_Escape); }), mrNo);
  EXPECT_EQ(press(yesNo, [](auto& w) { w.close(); }), mrNo);
}

enum class QuestionKey { Return, KeypadEnter, Space, Escape };

// Presses `key` as the keyboard does, through the window, on whatever control has the focus.
void pressQuestionKey(QWidget& window, QuestionKey key) {
  // Escape breaks out of the switch to the one return after it, so every key gets a code,
  // modifiers and text.
  const auto [code, modifiers, text] = [key]() -> std::tuple<int, Qt::KeyboardModifiers, QString> {
    switch (key) {
    case QuestionKey::Return: return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    // Keypad Enter differs from Return only by Qt::Key_Enter and the keypad modifier; both carry
    // "\r" as text.
    case QuestionKey::KeypadEnter: return {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
    case QuestionKey::Space: return {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
    case QuestionKey::Escape: break;
    }
    return {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))};
  }();
  // The press can close the question. The QPointer becomes null if the native handle is destroyed,
  // and then the release is not sent.
  QPointer<QWindow> handle = window.windowHandle();
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, code, modifiers, text);
    // Sending to the QWindow lets the application route the key to whatever widget has the focus,
    // as real input does.
    if (handle) QCoreApplication::sendEvent(handle, &event);
  }
}

// The button sets of the questions, with the button that holds the focus as one opens and the
// one Escape presses.
struct QuestionSet {
  // `notice` feeds the message box and `ids` feed the dialog window; `buttons`, `opensOn` and
  // `escape` are names as `answer` returns them.
  NoticeButtons notice;
  MsgDlgButtons ids;
  QStringList buttons;
  QString opensOn, escape;
};
// Escape goes to Cancel when the set has it, else No, else OK.
const QuestionSet kQuestionSets[] = {
    {NoticeButtons::Ok, {mbOK}, {"OK"}, "OK", "OK"},
    {NoticeButtons::OkCancel, {mbOK, mbCancel}, {"OK", "Cancel"}, "OK", "Cancel"},
    {NoticeButtons::YesNo, {mbYes, mbNo}, {"Yes", "No"}, "Yes", "No"},
    {NoticeButtons::YesNoCancel, {mbYes, mbNo, mbCancel}, {"Yes", "No", "Cancel"}, "Yes", "Cancel"},
};

// A question of either kind, open without a modal loop: its buttons by name and its answer.
class OpenQuestion {
public:
  virtual ~OpenQuestion() = default;
  virtual QWidget& window() = 0;
  virtual QPushButton* button(const QString& name) = 0;
  virtual QString answer() = 0; // empty while it stays open
};

// The program's own message window, as the localized dialog fills it.
class OpenMessageWindow final : public OpenQuestion {
public:
  explicit OpenMessageWindow(const QuestionSet& set) : window_(dialogOf(set)) { window_.open(); }
  QWidget& window() override { return window_; }
  QPushButton* button(const QString& name) override { return window_.findChild<QPushButton*>(name); }
  // Maps the closing result back to a name. It tries the first four MsgDlgBtn values through
  // `modalResultOf` and gives "?" when none matches.
  QString answer() override {
    if (window_.isVisible()) return {};
    for (int i = 0; i < 4; ++i)
      if (modalResultOf(MsgDlgBtn(i)) == window_.result()) return QString::fromLatin1(kNames[i]);
    return QStringLiteral("?");
  }

private:
  // Indexed by MsgDlgBtn value, so the names must follow the order of the enum's first four ids.
  static constexpr const char* kNames[4] = {"Yes", "No", "OK", "Cancel"};
  static MsgDlgBtn idOf(const QString& name) {
    for (int i = 0; i < 4; ++i)
      if (name == QLatin1String(kNames[i])) return MsgDlgBtn(i);
    // Any name not in `kNames` maps to mbHelp.
    return mbHelp;
  }
  // No captions are set here, so the buttons show whatever the window gives them by default. The
  // default and escape buttons come from the set's names.
  static MessageDialog dialogOf(const QuestionSet& set) {
    MessageDialog d;
    d.title = QStringLiteral("Pellandra");
    d.text = QStringLiteral("Save the changes?");
    d.type = mtConfirmation;
    d.buttons = set.ids;
    d.defaultButton = idOf(set.opensOn);
    d.escapeButton = idOf(set.escape);
    return d;
  }
  MessageDialogWindow window_;
};

// The desktop's message box, as the model editor's questions show it.
class OpenMessageBox final : public OpenQuestion {
public:
  explicit OpenMessageBox(const QuestionSet& set)
      : box_(messageBoxFor(QStringLiteral("Save the changes?"), QStringLiteral("Pellandra"),
                           NoticeIcon::Question, set.notice)) {
    // Shown without a modal loop; `box_` owns the box for the lifetime of this object.
    box_->open();
  }
  QWidget& window() override { return *box_; }
  // Matches each box button's standard button to its name. Returns nullptr when the set lacks that
  // button.
  QPushButton* button(const QString& name) override {
    for (QAbstractButton* b : box_->buttons())
      if (nameOf(box_->standardButton(b)) == name) return qobject_cast<QPushButton*>(b);
    return nullptr;
  }
  QString answer() override {
    if (box_->isVisible()) return {};
    // A box closed without a clicked button answers "?".
    return box_->clickedButton() ? nameOf(box_->standardButton(box_->clickedButton())) : QStringLiteral("?");
  }

private:
  // Only the four buttons used here have names; any other standard button gives "?".
  static QString nameOf(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Ok: return QStringLiteral("OK");
    case QMessageBox::Cancel: return QStringLiteral("Cancel");
    case QMessageBox::Yes: return QStringLiteral("Yes");
    case QMessageBox::No: return QStringLiteral("No");
    default: return QStringLiteral("?");
    }
  }
  std::unique_ptr<QMessageBox> box_;
};

// Both kinds of question answer with the button that has the focus, by Return, the keypad's
// Enter or Space; Escape answers Cancel, else No, else OK. The default holds the focus as the
// question opens, and the focused button shows as the default.
TEST(MessageDialogTest, AQuestionAnswersWithTheFocusedButtonAndEscapeWithItsCancel) {
  const std::pair<const char*, QuestionKey> keys[] = {{"Return", QuestionKey::Return},
                                                      {"keypad Enter", QuestionKey::KeypadEnter},
                                                      {"Space", QuestionKey::Space},
                                                      {"Escape", QuestionKey::Escape}};
  using Open = std::function<std::unique_ptr<OpenQuestion>(const QuestionSet&)>;
  const std::pair<const char*, Open> kinds[] = {
      {"message window", [](const QuestionSet& s) { return std::make_unique<OpenMessageWindow>(s); }},
      {"message box", [](const QuestionSet& s) { return std::make_unique<OpenMessageBox>(s); }}};
  // Each combination gets a fresh question: every kind × set × focus (the empty string means the
  // focus it opens with) × key.
  for (const auto& [kind, open] : kinds)
    for (const QuestionSet& set : kQuestionSets)
      for (const QString& focused : QStringList{QString()} + set.buttons)
        for (const auto& [keyName, key] : keys) {
          const std::unique_ptr<OpenQuestion> question = open(set);
          // Makes the question the active window, so focus and key delivery behave as they would
          // for a shown window.
          QApplication::setActiveWindow(&question->window());
          SCOPED_TRACE(
              QStringLiteral("%1 %2, focus on %3, %4")
                  .arg(kind, set.buttons.join(u'/'), focused.isEmpty() ? "opening" : focused, keyName)
                  .toStdString());
          // Checks the precondition first: the default button holds the focus as the question
          // opens.
          ASSERT_EQ(question->window().focusWidget(), question->button(set.opensOn));
          // Moves the focus as tabbing would, so the focused button can take over the default
          // look.
          if (!focused.isEmpty()) question->button(focused)->setFocus(Qt::TabFocusReason);
          const QString onFocus = focused.isEmpty() ? set.opensOn : focused;
          EXPECT_TRUE(question->button(onFocus)->isDefault());
          pressQuestionKey(question->window(), key);
          // For example, with Yes/No/Cancel and the focus on No, Space answers "No" and Escape
          // answers "Cancel".
          EXPECT_EQ(question->answer().toStdString(),
                    (key == QuestionKey::Escape ? set.escape : onFocus).toStdString());
        }
}

// Children are listed in creation order, so this checks the button order as well as each object
// name and caption.
TEST(MessageDialogTest, ShowsTheSetInButtonOrderWithItsCaptions) {
  MessageDialogWindow window(yesNoCancel());
  QStringList captions;
  for (QPushButton* b : window.findChildren<QPushButton*>())
    captions << b->objectName() + '=' + b->text();
  EXPECT_EQ(captions, QStringList({"Yes=&Yes", "No=&No", "Cancel=", "Help=&Help"}));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pellandra"));
}

} // namespace

// The desktop's message boxes and file picker, the notices of the program.
#include "platform/windows/MessageBoxNotices.h"

#include "platform/Paths.h"
#include "platform/windows/CodeReader.h"
#include "platform/windows/MessageDialogWindow.h"
#include "platform/windows/NoteOnTop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

namespace platform {
namespace {

struct BoxOwner {
  QPointer<QWidget> window;
  BoxesOver::Placement placement = BoxesOver::Over;
};

BoxOwner& namedOwner() {
  static BoxOwner owner;
  return owner;
}

// A box drawn inside its owner goes when the owner is hidden (the draw closed under it), so that
// its loop never outlives the window showing it.
class EndsWithOwner final : public QObject {
public:
  EndsWithOwner(QWidget& owner, QDialog& box) : box_(box) { owner.installEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) box_.reject();
    return false;
  }

private:
  QDialog& box_;
};

// Inside its owner no title bar shows the title: it heads the text.
int execInside(QMessageBox& box, QWidget& owner, const QString& title, const QString& text) {
  box.setWindowFlags(Qt::Widget);
  box.setText(title);
  box.setInformativeText(text);
  box.setAutoFillBackground(true);
  box.setStyleSheet(QStringLiteral("QMessageBox { border: 2px solid palette(highlight); }"));
  box.ensurePolished();
  box.adjustSize();
  box.move(owner.rect().center() - box.rect().center());
  const EndsWithOwner ends(owner, box);
  // Not exec(): a box that is no window would hold every window modal, its owner included.
  int result = QMessageBox::Cancel;
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, [&](int answer) {
    result = answer;
    loop.quit();
  });
  box.show();
  if (QAbstractButton* button = box.defaultButton()) button->setFocus();
  loop.exec();
  return result;
}

QMessageBox::Icon toQt(NoticeIcon icon) {
  switch (icon) {
  case NoticeIcon::Information: return QMessageBox::Information;
  case NoticeIcon::Warning: return QMessageBox::Warning;
  case NoticeIcon::Error: return QMessageBox::Critical;
  case NoticeIcon::Question: return QMessageBox::Question;
  case NoticeIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(NoticeButtons buttons) {
  switch (buttons) {
  case NoticeButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
  case NoticeButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
  case NoticeButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  case NoticeButtons::Ok: break;
  }
  return QMessageBox::Ok;
}

int toModalResult(int button) {
  switch (button) {
  case QMessageBox::Ok: return mrOk;
  case QMessageBox::Yes: return mrYes;
  case QMessageBox::No: return mrNo;
  default: return mrCancel;
  }
}

// Once a box over `owner` is answered, the keyboard is on the window the organiser works in there
// (the draw screen for the hall's screen) where another window had it as the box was asked: a
// window manager gives it back to that one.
class KeyboardBack {
public:
  explicit KeyboardBack(QWidget* owner) : desk_(deskWindowOf(owner)), hadIt_(QApplication::activeWindow()) {}
  ~KeyboardBack() {
    if (!desk_ || desk_ == hadIt_ || !desk_->isVisible() || QApplication::activeWindow() == desk_) return;
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != desk_) return;
    desk_->raise();
    desk_->activateWindow();
  }
  KeyboardBack(const KeyboardBack&) = delete;
  KeyboardBack& operator=(const KeyboardBack&) = delete;

private:
  QPointer<QWidget> desk_, hadIt_;
};

class MessageBoxNotices final : public Notices {
public:
  void showMessage(const QString& text) override {
    messageBox(text, applicationTitle(), NoticeIcon::None, NoticeButtons::Ok);
  }
  int messageBox(const QString& text, const QString& title, NoticeIcon icon, NoticeButtons buttons) override {
    QWidget* owner = boxOwner();
    const std::unique_ptr<QMessageBox> box = messageBoxFor(text, title, icon, buttons, owner);
    if (owner && namedOwner().placement == BoxesOver::Inside)
      return toModalResult(execInside(*box, *owner, title, text));
    const KeyboardBack back(owner);
    return toModalResult(box->exec());
  }
  void informationNote(const QString& text, const QString& title) override {
    // Over the window it is about, not over another note that may be closing; over a question,
    // which blocks the window behind it.
    QWidget* over = boxOwner();
    while (qobject_cast<QMessageBox*>(over) && over->windowModality() == Qt::NonModal)
      over = over->parentWidget();
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setDefaultButton(QMessageBox::Ok);
    showNoteOnTop(*box);
  }
  void errorBox(const QString& text) override {
    messageBox(text, applicationTitle(), NoticeIcon::Error, NoticeButtons::Ok);
  }
  int messageDialog(const MessageDialog& dialog) override {
    MessageDialogWindow window(dialog, boxOwner());
    const KeyboardBack back(window.parentWidget());
    return window.exec();
  }
  void taskDialog(const QString& title, const QString& content) override {
    messageBox(content, title, NoticeIcon::Information, NoticeButtons::Ok);
  }
  QString saveFileName(const QString& title, const QStringList& filters) override {
    QFileDialog dialog(boxOwner(), title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(userDocumentsFolder());
    dialog.setNameFilters(filters);
    const QRegularExpressionMatch suffix =
        QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filters.value(0));
    if (suffix.hasMatch()) dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
  }
};

} // namespace

std::unique_ptr<QMessageBox> messageBoxFor(const QString& text, const QString& title, NoticeIcon icon,
                                           NoticeButtons buttons, QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(toQt(icon), title, text, toQt(buttons), owner);
  // The desktop's default, the first button, holds the focus as the box opens; Enter answers
  // with the button that has the focus (EnterRule), Escape with Cancel, else No, else OK (Qt's
  // own choice for these sets).
  box->setDefaultButton(buttons == NoticeButtons::YesNo || buttons == NoticeButtons::YesNoCancel
                            ? QMessageBox::Yes
                            : QMessageBox::Ok);
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(widthForTitle(title), 0), grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

Notices& messageBoxNotices() {
  static MessageBoxNotices messageBoxes;
  return messageBoxes;
}

QWidget* boxOwner() {
  if (namedOwner().window) return namedOwner().window;
  // A box asked while the hall's screen (or a box of its own) has the keyboard is the draw
  // screen's: it opens on the desk over it.
  QWidget* active = QApplication::activeWindow();
  return deskWindowOf(active ? active : QApplication::activeModalWidget());
}

BoxesOver::BoxesOver(QWidget* window, Placement placement)
    : previousWindow_(namedOwner().window), previousPlacement_(namedOwner().placement) {
  namedOwner() = {window, placement};
}

BoxesOver::~BoxesOver() { namedOwner() = {previousWindow_, previousPlacement_}; }

} // namespace platform

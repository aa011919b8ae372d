// The desktop's message boxes and file picker, the notices of the program.
#include "platform/windows/MessageBoxNotices.h"

#include "platform/Paths.h"
#include "platform/windows/MessageDialogWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>

namespace platform {
namespace {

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

class MessageBoxNotices final : public Notices {
public:
  void showMessage(const QString& text) override {
    messageBox(text, applicationTitle(), NoticeIcon::None, NoticeButtons::Ok);
  }
  int messageBox(const QString& text, const QString& title, NoticeIcon icon, NoticeButtons buttons) override {
    QMessageBox box(toQt(icon), title, text, toQt(buttons), QApplication::activeWindow());
    // The desktop's default, the first button, holds the focus and takes Enter.
    box.setDefaultButton(buttons == NoticeButtons::YesNo || buttons == NoticeButtons::YesNoCancel
                             ? QMessageBox::Yes
                             : QMessageBox::Ok);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
      grid->addItem(new QSpacerItem(widthForTitle(title), 0), grid->rowCount(), 0, 1, grid->columnCount());
    return toModalResult(box.exec());
  }
  void informationNote(const QString& text, const QString& title) override {
    // Over the window it is about, not over another note that may be closing.
    QWidget* over = QApplication::activeWindow();
    while (qobject_cast<QMessageBox*>(over))
      over = over->parentWidget();
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, over);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setDefaultButton(QMessageBox::Ok);
    box->show();
    box->raise();
    box->activateWindow();
  }
  void errorBox(const QString& text) override {
    messageBox(text, applicationTitle(), NoticeIcon::Error, NoticeButtons::Ok);
  }
  int messageDialog(const MessageDialog& dialog) override {
    MessageDialogWindow window(dialog, QApplication::activeWindow());
    return window.exec();
  }
  void taskDialog(const QString& title, const QString& content) override {
    messageBox(content, title, NoticeIcon::Information, NoticeButtons::Ok);
  }
  QString saveFileName(const QString& title, const QStringList& filters) override {
    QFileDialog dialog(QApplication::activeWindow(), title);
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

Notices& messageBoxNotices() {
  static MessageBoxNotices messageBoxes;
  return messageBoxes;
}

} // namespace platform

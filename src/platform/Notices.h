#pragma once

#include <QString>
#include <QStringList>

// Every message box of the program goes through one interface, so that tests can
// answer them with a recording double instead of a modal loop.
namespace platform {

struct MessageDialog;

// Modal results, with the values the dialogs of the program answer.
enum ModalResult {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrClose = 8,
  mrHelp = 9,
  mrAll = 12,
  mrNoToAll = 13,
  mrYesToAll = 14,
};

enum class NoticeIcon { None, Information, Warning, Error, Question };
enum class NoticeButtons { Ok, OkCancel, YesNo, YesNoCancel };

class Notices {
public:
  virtual ~Notices() = default;
  // The plain message box: the application's title, the text, one OK button.
  virtual void showMessage(const QString& text) = 0;
  // The titled box with an icon; answers the ModalResult of the button pressed.
  virtual int messageBox(const QString& text, const QString& title, NoticeIcon icon,
                         NoticeButtons buttons = NoticeButtons::Ok) = 0;
  // The information box that blocks no window: keys typed meanwhile (a reader's next code)
  // still reach the window they were typed into. It closes by itself when answered.
  virtual void informationNote(const QString& text, const QString& title) = 0;
  // The application's standard error box, for an error that ended an operation.
  virtual void errorBox(const QString& text) = 0;
  // The program's own message dialog (MessageDialog.h); answers the modal result.
  virtual int messageDialog(const MessageDialog& dialog) = 0;
  // The information task dialog: a window title, the content and one OK button.
  virtual void taskDialog(const QString& title, const QString& content) = 0;
  // The file picker for a file to write: `filters` as "PDF Files (*.pdf)" lines, the
  // first one's extension added when the name has none. Empty when cancelled.
  virtual QString saveFileName(const QString& title, const QStringList& filters) = 0;
};

// The notices in force: a test's double when one is installed, else the desktop's
// (installed by the application object), else the error output.
Notices& notices();
// Installs `replacement` (not owned); nullptr restores the desktop's.
void setNotices(Notices* replacement);
// The desktop's notices (not owned), installed once by the application object.
void setDefaultNotices(Notices* desktop);

// "the program file's name up to its first dot, in lower case but for its first character"
QString applicationTitle();

} // namespace platform

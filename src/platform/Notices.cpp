/*
 * Picks the notices in force: an installed test double first, then the desktop's, then a writer to
 * the error output that answers every question with its safe button. Also derives the
 * application's title from the program file's name.
 */
#include "platform/Notices.h"

#include "platform/MessageDialog.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace platform {
namespace {

// Without a desktop (tools, a core test without a double) a notice goes to the error
// output and every question takes its safe answer.
class ErrorOutputNotices final : public Notices {
public:
  void showMessage(const QString& text) override { write(text); }
  int messageBox(const QString& text, const QString&, NoticeIcon, NoticeButtons buttons) override {
    write(text);
    // Ok answers mrOk, YesNo answers mrNo, and OkCancel and YesNoCancel answer mrCancel.
    return buttons == NoticeButtons::Ok ? mrOk : buttons == NoticeButtons::YesNo ? mrNo : mrCancel;
  }
  void informationNote(const QString& text, const QString&) override { write(text); }
  void errorBox(const QString& text) override { write(text); }
  int messageDialog(const MessageDialog& dialog) override;
  void taskDialog(const QString&, const QString& content) override { write(content); }
  QString saveFileName(const QString&, const QStringList&) override { return {}; }

private:
  static void write(const QString& text) { std::fprintf(stderr, "%s\n", qUtf8Printable(text)); }
};

Notices* fallback = nullptr;
Notices* installedNotices = nullptr;

} // namespace

int ErrorOutputNotices::messageDialog(const MessageDialog& dialog) {
  write(dialog.text);
  // Answers as if Escape closed the dialog, with the escape button's result.
  return modalResultOf(dialog.escapeButton);
}

Notices& notices() {
  // Built on first call, so notices() answers even before any notices are installed.
  static ErrorOutputNotices errorOutput;
  if (installedNotices) return *installedNotices;
  return fallback ? *fallback : errorOutput;
}

void setNotices(Notices* replacement) { installedNotices = replacement; }

void setDefaultNotices(Notices* desktop) { fallback = desktop; }

QString applicationTitle() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // "LOTO.exe" gives "loto", then "Loto"; a name without a dot is kept whole, since left(-1)
  // returns the whole string.
  name = name.left(name.indexOf(u'.')).toLower();
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

} // namespace platform

#pragma once

#include "platform/MessageDialog.h"
#include "platform/Notices.h"

#include <QList>
#include <QString>

#include <deque>

// Stands in for the message boxes: records every notice and answers with the
// results queued by the test (OK, Yes, or a dialog's default button, when none is queued).
class RecordingNotices : public platform::Notices {
public:
  enum class Kind { Message, Box, Error, Dialog, Task, SaveFile };
  struct Notice {
    Kind kind;
    QString text;
    QString title;
    platform::NoticeIcon icon = platform::NoticeIcon::None;
    platform::NoticeButtons buttons = platform::NoticeButtons::Ok;
    platform::MessageDialog dialog = {}; // what a Dialog showed: type, buttons, captions...
  };

  RecordingNotices();           // installs itself
  ~RecordingNotices() override; // restores the message boxes

  void answer(int modalResult) { answers_.push_back(modalResult); }
  // The name the next file picker answers (empty: cancelled).
  void answerFile(const QString& path) { files_.push_back(path); }
  const QList<Notice>& seen() const { return seen_; }
  QStringList texts() const;
  void clear() { seen_.clear(); }

  void showMessage(const QString& text) override;
  int messageBox(const QString& text, const QString& title, platform::NoticeIcon icon,
                 platform::NoticeButtons buttons) override;
  void informationNote(const QString& text, const QString& title) override;
  void errorBox(const QString& text) override;
  int messageDialog(const platform::MessageDialog& dialog) override;
  void taskDialog(const QString& title, const QString& content) override;
  QString saveFileName(const QString& title, const QStringList& filters) override;

private:
  int nextAnswer(int otherwise);
  QList<Notice> seen_;
  std::deque<int> answers_;
  std::deque<QString> files_;
};

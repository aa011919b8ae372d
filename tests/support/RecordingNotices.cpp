/*
 * Stands in as the platform's notices from construction to destruction, recording each notice in
 * `seen_` with its kind, text and title instead of showing it. Calls that return a choice take the
 * next queued answer, else a default. `saveFileName` takes queued paths the same way.
 */
#include "support/RecordingNotices.h"

RecordingNotices::RecordingNotices() { platform::setNotices(this); }

RecordingNotices::~RecordingNotices() { platform::setNotices(nullptr); }

QStringList RecordingNotices::texts() const {
  QStringList out;
  for (const Notice& n : seen_)
    out.append(n.text);
  return out;
}

// Answers leave the queue front first, one per call; once it is empty every call gets the caller's
// `otherwise`.
int RecordingNotices::nextAnswer(int otherwise) {
  if (answers_.empty()) return otherwise;
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordingNotices::showMessage(const QString& text) {
  seen_.append({Kind::Message, text, platform::applicationTitle()});
}

int RecordingNotices::messageBox(const QString& text, const QString& title, platform::NoticeIcon icon,
                                 platform::NoticeButtons buttons) {
  seen_.append({Kind::Box, text, title, icon, buttons, {}});
  // With no queued answer, a box that asks (Yes/No or Yes/No/Cancel) answers `mrYes` and any other
  // box `mrOk`.
  const bool asks =
      buttons == platform::NoticeButtons::YesNo || buttons == platform::NoticeButtons::YesNoCancel;
  return nextAnswer(asks ? platform::mrYes : platform::mrOk);
}

void RecordingNotices::informationNote(const QString& text, const QString& title) {
  seen_.append({Kind::Box, text, title, platform::NoticeIcon::Information, platform::NoticeButtons::Ok, {}});
}

void RecordingNotices::errorBox(const QString& text) {
  seen_.append({Kind::Error, text, platform::applicationTitle(), platform::NoticeIcon::Error});
}

int RecordingNotices::messageDialog(const platform::MessageDialog& dialog) {
  seen_.append({Kind::Dialog, dialog.text, dialog.title, platform::NoticeIcon::None,
                platform::NoticeButtons::Ok, dialog});
  // With no queued answer, the dialog answers with its own default button's result.
  return nextAnswer(platform::modalResultOf(dialog.defaultButton));
}

void RecordingNotices::taskDialog(const QString& title, const QString& content) {
  seen_.append({Kind::Task, content, title, platform::NoticeIcon::Information});
}

QString RecordingNotices::saveFileName(const QString& title, const QStringList& filters) {
  // The filters are kept as one text, one filter per line. An empty queue of files yields an empty
  // path.
  seen_.append({Kind::SaveFile, filters.join(u'\n'), title});
  if (files_.empty()) return {};
  const QString path = files_.front();
  files_.pop_front();
  return path;
}

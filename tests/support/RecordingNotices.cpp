#include "support/RecordingNotices.h"

RecordingNotices::RecordingNotices() { platform::setNotices(this); }

RecordingNotices::~RecordingNotices() { platform::setNotices(nullptr); }

QStringList RecordingNotices::texts() const {
  QStringList out;
  for (const Notice& n : seen_)
    out.append(n.text);
  return out;
}

int RecordingNotices::nextAnswer(platform::NoticeButtons buttons) {
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  return buttons == platform::NoticeButtons::YesNo || buttons == platform::NoticeButtons::YesNoCancel
             ? platform::mrYes
             : platform::mrOk;
}

void RecordingNotices::showMessage(const QString& text) {
  seen_.append({Kind::Message, text, platform::applicationTitle()});
}

int RecordingNotices::messageBox(const QString& text, const QString& title, platform::NoticeIcon icon,
                                 platform::NoticeButtons buttons) {
  seen_.append({Kind::Box, text, title, icon, buttons});
  return nextAnswer(buttons);
}

void RecordingNotices::errorBox(const QString& text) {
  seen_.append({Kind::Error, text, platform::applicationTitle(), platform::NoticeIcon::Error});
}

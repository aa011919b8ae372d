// A note that stays in sight over the windows of the moment.
#include "platform/windows/NoteOnTop.h"

#include "platform/windows/ManagedFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Above, with the keyboard, then again once the window manager has taken it: a window mapped in
// the same moment may have it put the note below the window that had the keyboard.
void showAbove(QWidget& note) {
  note.show();
  note.raise();
  note.activateWindow();
  if (QWindow* window = note.windowHandle())
    afterWindowManager(*window, [shown = QPointer<QWidget>(&note)] {
      if (!shown || !shown->isVisible()) return;
      shown->raise();
      shown->activateWindow();
    });
}

// Once the window manager has framed the window the note is about: over a window it has not taken
// yet (a question mapped in the same moment) it would take the note for a window of its own, below
// the one with the keyboard, and keep it there.
void bringUp(QWidget& note) {
  const QWidget* owner = note.parentWidget() ? note.parentWidget()->window() : nullptr;
  QWindow* ownerWindow = owner ? owner->windowHandle() : nullptr;
  if (!ownerWindow || !framesToldByWindowManager() || managedFrame(*ownerWindow)) return showAbove(note);
  afterWindowManager(*ownerWindow, [shown = QPointer<QWidget>(&note)] {
    if (shown) showAbove(*shown);
  });
}

// The window a note stands over may go first: a question answered, an editor closed. The note
// then moves over the window that one stood over, rather than going with it or staying behind it.
// A question asked over that window after the note takes the note over it; one asked over another
// window leaves it, to come back up once answered.
class OutlivesItsOwner final : public QObject {
public:
  explicit OutlivesItsOwner(QWidget& note) : QObject(&note), note_(note) {
    follow(note.parentWidget());
    note.installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window minimised is hidden by the window system; its notes go with it.
    if (watched == owner_ && event->type() == QEvent::Hide && !event->spontaneous())
      moveOver(windowUnder(*owner_));
    // A question asked just after the note over the same window (the next key's) blocks it, and
    // the window manager, as it takes the question, may put that window above the note: the note
    // moves over the question, as one asked with it, and has the keyboard until it is answered.
    if (watched == &note_ && event->type() == QEvent::WindowBlocked && note_.isVisible())
      QTimer::singleShot(0, this, [this] {
        QWidget* question = QApplication::activeModalWidget();
        if (question && question->parentWidget() && question->parentWidget()->window() == owner_ &&
            note_.isVisible())
          moveOver(question);
      });
    // Blocked by a question asked over another window, it comes back up once that is answered.
    if (watched == &note_ && event->type() == QEvent::WindowUnblocked && note_.isVisible())
      QTimer::singleShot(0, &note_, [note = &note_] { showAbove(*note); });
    return false;
  }

private:
  // The first window still shown that `gone` stood over.
  static QWidget* windowUnder(const QWidget& gone) {
    QWidget* under = gone.parentWidget();
    while (under && !under->window()->isVisible())
      under = under->window()->parentWidget();
    return under ? under->window() : nullptr;
  }
  void follow(QWidget* owner) {
    if (owner_) owner_->removeEventFilter(this);
    owner_ = owner ? owner->window() : nullptr;
    if (owner_) owner_->installEventFilter(this);
  }
  // At once, before the window going deletes it; shown once that window has handed the keyboard on.
  void moveOver(QWidget* owner) {
    note_.setParent(owner, note_.windowFlags());
    follow(owner);
    QTimer::singleShot(0, &note_, [note = &note_] { bringUp(*note); });
  }
  QWidget& note_;
  QPointer<QWidget> owner_;
};

} // namespace

void showNoteOnTop(QWidget& note) {
  new OutlivesItsOwner(note);
  bringUp(note);
}

} // namespace platform

#pragma once

#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

class QAbstractButton;

namespace platform {

// The desktop's rule for Enter (Return and the keypad's Enter) and for a held key, for every
// window:
// - Enter acts on the control that has the focus: a focused push or tool button takes Enter as it
//   takes Space, once a press;
// - no button becomes a window's default by taking the focus or by being a dialog's first (Qt's
//   autoDefault), so an Enter that a list or a field does not use clicks nothing, unless the
//   window names a default (`setDefault`);
// - in a window that names a default, the focused push button shows as the default while it has
//   the focus, and the named one again once the focus leaves the buttons;
// - a held key acts once. A press of a key not let go since is a repeat, whatever the window
//   system says: X repeats a held key as a release and a press stamped alike, and Qt marks only
//   the pairs it finds together; some servers send the presses alone. Repeats reach the program
//   marked as such, so that a button pressed by Space clicks once and a field still takes a held
//   digit again and again; a held Enter's repeats reach nothing. A window that opens while a key
//   is held (a question its press asked) takes nothing from that key until it is pressed again.
//   A key whose window has gone since its press (a box the press answered) was let go where the
//   program could not hear it, as was one pressed again later than a held key repeats, and one the
//   window system says was let go since (to a window a question blocks, which Qt gives no key).
// A question thus answers with the button that has the focus, its default holding the focus as it
// opens, and only to a key pressed once it is open. The rule watches each button itself, after
// the application's filters (the bar-code reader's), so a key a filter takes reaches no button;
// it judges every key from the window system before anything sees it. A reader never holds a
// key: its keys are let go one by one, and a digit it types twice is a repeat only to Qt's mark.
class EnterRule final : public QObject {
public:
  // Puts `button` under the rule; the application object does it as each button is polished.
  void take(QAbstractButton& button);

  // What becomes of a key event (press, release, or the shortcut check before a press) that the
  // window system gives `window`.
  enum class KeyWay { Goes, GoesAsRepeat, Dropped };
  KeyWay follow(const QWindow& window, const QKeyEvent& key);
  // Each press and release of the key `nativeScanCode` the window system sends, in its order and
  // whichever window it goes to, as it comes in (before Qt hands out the keys before it): Qt gives a
  // window a question blocks no key, so the release of a key whose press asked the question (Escape
  // asking whether to leave an editor) reaches no window of the program.
  void heard(quint32 nativeScanCode, bool pressed, quint64 stamp);
  // `key` marked as a held key's repeat, to go in its place.
  class Repeat final : public QKeyEvent {
  public:
    explicit Repeat(const QKeyEvent& key);
  };

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Held {
    QPointer<const QWindow> window; // where the key's press went
    quint64 stamp = 0;              // the time the window system stamped on its last press
  };
  // The keys pressed and not let go.
  QHash<quint64, Held> held_;
  // When the window system last said each key was let go, by its native scan code, and whether a
  // press stamped alike followed (X's repeat of a held key): a few, as it tells them ahead of Qt.
  struct LetGo {
    quint64 stamp = 0;
    bool repeated = false;
  };
  QHash<quint64, QList<LetGo>> letGo_;
  // The last key from the window system if it was a release: X follows it with the press of a
  // held key's repeat, stamped alike.
  struct Release {
    quint64 key = 0;
    Held held;
  } lastRelease_;
};

} // namespace platform

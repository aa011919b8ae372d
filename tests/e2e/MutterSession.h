#pragma once

#include "XSession.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

// The hall's desk on GNOME: mutter nested on a bare X server of the test's own, with two 1366x768
// outputs side by side or one above the other, the desk at scale 1 and the hall at scale 2 (a
// 4K-like screen), and the
// real program on it natively or through mutter's Xwayland. Mutter draws both outputs in one window of that
// server: xdotool's pointer and keys there reach the program as a person's would, and the server's screen
// shows both outputs at their pixels. Mutter's own log says where it put each window and in what state.
// PELLANDRA_E2E_COMPOSITOR=gnome-shell puts GNOME Shell, which is mutter with GNOME's top bar, in
// mutter's place for a walk by hand: the session leaves its overview as it starts, and the top bar
// moves the program's maximised windows off the places the scenarios click.
class MutterSession {
public:
  // In the bare server's pixels, which are mutter's coordinates: it lays out outputs by their pixels.
  static constexpr QRect kDesk{0, 0, 1366, 768};
  static constexpr QRect kHall{1366, 0, 1366, 768};
  static constexpr int kHallScale = 2;
  // Where the hall's output stands: right of the desk's (kDesk and kHall), or left of it or above
  // it, where it is mutter's first output, at 0,0, and the desk right of it or below it. The desk
  // is the primary output, but beside a hall on its left, which mutter makes primary as the first.
  using HallSide = XSession::HallSide;

  // A window as mutter's log last placed it.
  struct Placed {
    QString id; // "W6" natively, "0x400012" through Xwayland
    QRect geometry;
    bool fullScreen = false;
  };

  // How the program talks to mutter: natively, or as an X11 client of mutter's own Xwayland. The
  // latter runs in a private mount and network namespace, where that Xwayland takes a display of
  // its own without clashing with the machine's X servers.
  enum class Program { Native, XWayland };

  // Whether GNOME Shell stands in mutter's place (PELLANDRA_E2E_COMPOSITOR=gnome-shell).
  static bool gnomeShell();

  // The pointer stands at `pointerAtStart` when the program's first window appears.
  MutterSession(QPoint pointerAtStart, Program program, HallSide hallSide = HallSide::Right);
  ~MutterSession();
  MutterSession(const MutterSession&) = delete;
  MutterSession& operator=(const MutterSession&) = delete;

  bool started() const { return program_ && program_->state() == QProcess::Running; }
  QRect desk() const { return desk_; }
  QRect hall() const { return hall_; }
  // The part of `area` below GNOME Shell's top bar, which stands along the top of the primary
  // output and whose clock changes each minute; all of it under mutter.
  QRect belowTopBar(const QRect& area) const;
  // Mutter's log of where it placed windows and in what state, then what the program wrote,
  // for a failure to show.
  QString log() const;

  // The hall's output goes (a projector unplugged) or comes back, through mutter's display
  // configuration on its own session bus. It comes back at scale 1: mutter takes scale 2 for a
  // 1366x768 output only from its start.
  void switchHall(bool on) const;

  // Every window mutter placed, popups and menus too, in the order they came.
  QList<Placed> windows() const;
  // The last one that was made full screen at some time (the audience screen), if any.
  std::optional<Placed> lastFullScreen() const;
  // Whether a window that was not in `before` came, waited for.
  bool waitForNewWindow(const QList<Placed>& before, int timeoutMs = 20000) const;
  // Whether a window that was not in `before` came and mutter showed it, waited for: a busy program
  // may make a window some seconds before it first draws it, and a click aimed at it meanwhile
  // goes to the window below.
  bool waitForShownWindow(const QList<Placed>& before, int timeoutMs = 20000) const;
  // The windows mutter gave another size than the program drew them at as it placed them, each as
  // "W5 614x322 to 602x256": it then asks the program for that size and keeps the window where it
  // was made (on the output at 0,0) until the program answers.
  QStringList resizedAsPlaced() const;
  // Whether mutter let the window `id` go ("Unmanaging"), waited for.
  bool waitUntilGone(const QString& id, int timeoutMs = 20000) const;
  // Whether mutter has shown the window `id` ("Showing window"): a Wayland window that leaves full
  // screen before mutter first showed it is shown only then, where mutter places it.
  bool shown(const QString& id) const;
  // The window mutter last gave the keyboard ("W3", "0x400012"), empty for none.
  QString focused() const;
  // Once the program's main window shows (the splash screen gone, and the screen showing more
  // than the outputs' backgrounds) and the desk stands still; false when it never shows.
  bool waitUntilProgramShows() const;
  // Once a window covers the whole desk and it stands still: natively mutter maximises the main
  // window, which draws itself at that size a moment after it first shows.
  bool waitUntilDeskCovered() const;
  // Once what the desk shows has stood still for a second (a caret may blink): a window first shows black,
  // may grow, or open under a splash that is closing, and a click must land where it is aimed.
  void waitUntilDeskStill(int timeoutMs = 30000) const;
  // Once both outputs have stood still for a second.
  void waitUntilStill(int timeoutMs = 30000) const;

  // The pointer comes there and rests before the button goes down: mutter hands the program a
  // button at the last place it told it of.
  void click(QPoint at) const;
  void point(QPoint at) const { screen_.point(at); } // the pointer comes there and rests
  void type(const QString& text) const { screen_.type(text); }
  void key(const QString& keys) const { screen_.key(keys); }
  QImage screenshot() const { return screen_.screenshot(); }
  void keepScreenshot(const QString& fileName) const { screen_.keepScreenshot(fileName); }

private:
  // Calls `method` of the object at `objectPath` on the compositor's session bus, of the service
  // its path names; gdbus's answer or error.
  QString busCall(const QString& objectPath, const QString& method, const QStringList& arguments) const;
  // Whether mutter let the window `id` go ("Unmanaging").
  bool gone(const QString& id) const;
  // Whether mutter's log has `event` followed by the window `id` ("Unmanaging W6"), not by a
  // longer id ("Unmanaging W61").
  bool logged(const QString& event, const QString& id) const;

  // Both outputs, as mutter draws them.
  QRect outputs() const { return desk_.united(hall_); }

  HallSide hallSide_;
  QRect desk_, hall_;
  XSession screen_; // a screen large enough for both outputs
  std::unique_ptr<QProcess> compositor_, program_;
  QString logFile_;
  QImage backgrounds_; // both outputs before the program starts
};

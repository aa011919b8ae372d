#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class RootImage;
class WindowTree;
class WindowManagerRoundTrip;

// The hall's desk: an X server of its own with a 1366x768 desk monitor and a 1920x1080 hall
// monitor beside it, a window manager, and the real program in a fresh profile. The test
// reaches the program only through the X server: pointer, keyboard, window list, pixels.
class XSession {
public:
  static constexpr QRect kDesk{0, 0, 1366, 768};
  static constexpr QRect kHall{1366, 0, 1920, 1080};

  // What the server shows: the desk with its window manager and the program, or nothing, for a
  // compositor of the test's own to draw its outputs in. The program is the one built, or another
  // copy of it, as installed.
  enum class Contents { Desk, BareServer };
  // Where the hall's monitor stands: right of the desk (kDesk and kHall), left of it or above it
  // (the desk then right of the hall or below it). The desk is the primary monitor.
  enum class HallSide { Right, Left, Above };
  // `scaleFactor`, when given, is the program's QT_SCALE_FACTOR, as on a laptop set to 125 %.
  explicit XSession(Contents contents = Contents::Desk,
                    const QString& program = QStringLiteral(PELLANDRA_PROGRAM),
                    const QString& scaleFactor = {}, HallSide hallSide = HallSide::Right);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool started() const { return program_ && program_->state() == QProcess::Running; }
  QRect desk() const { return desk_; }
  QRect hall() const { return hall_; }
  QString dataHome() const { return profile_.path() + QStringLiteral("/data"); }
  QString scratch(const QString& name) const { return profile_.path() + QLatin1Char('/') + name; }
  // A value of the program's settings, as last written.
  QString setting(const QString& key) const;

  // Ends the program and starts it again on the same profile, as an organiser does the next
  // evening: what it stored is all it keeps. False when it did not start.
  bool restartProgram();
  // The same at another QT_SCALE_FACTOR, as after the desktop's scale was changed ("" for none).
  bool restartProgram(const QString& scaleFactor) {
    scaleFactor_ = scaleFactor;
    return restartProgram();
  }
  // Another copy of the program on the same profile, as a second click on its icon starts.
  std::unique_ptr<QProcess> startAnotherCopy() const;
  // What the program and the clients started for it see: this server and the fresh profile.
  QProcessEnvironment programEnvironment() const;

  // Runs an X client to its end and answers its standard output ("" when it failed). The waits
  // below are given e2e::patient(timeoutMs).
  QByteArray run(const QString& program, const QStringList& arguments, int timeoutMs = 20000) const;

  void click(QPoint at, int button = 1) const;
  void point(QPoint at) const; // moves the pointer there
  void type(const QString& text) const;
  // The same at a person's pace, 120 ms a key.
  void typeAsPerson(const QString& text) const;
  void key(const QString& keys) const;
  // Holds `key` down `ms` milliseconds, the server repeating it as it repeats a held key.
  void holdKey(const QString& key, int ms) const;
  // What a keyboard-wedge reader sends for one code: its digits, then Enter.
  void scan(const QString& code) const;
  // The same as a loaded laptop delivers it: the keys in bursts, with pauses between them
  // longer than any gap a program could wait for.
  void scanInBursts(const QString& code) const;
  // What a reader left on its US keyboard setting sends, whatever the layout: the number row's
  // keys by their key codes, unshifted, then Enter.
  void scanWithUsKeys(const QString& code) const;
  // What a reader set to type on the keypad sends: the keypad's keys by their key codes, then
  // the keypad's Enter, which with NumLock off type End, Down, ... and no digit.
  void scanWithKeypad(const QString& code) const;
  // A code read, its Enter, and in the same moment a person's key (by its X key code): the server
  // stamps each key `paceMs` after the one before, or all within a millisecond or two.
  void scanThenKey(const QString& code, quint8 keyCode, int paceMs = 0) const;

  // Mapped top-level windows and their frames' inner geometry.
  QList<qulonglong> windows() const;
  // The menus, drop-down lists and tooltips shown.
  QList<qulonglong> popups() const;
  QString name(qulonglong window) const;
  QRect geometry(qulonglong window) const;
  bool exists(qulonglong window) const;
  // The first mapped window with exactly this title, waited for; 0 when none came.
  qulonglong waitForWindow(const QString& title, int timeoutMs = 20000) const;
  // A window that was not in `before`, waited for; 0 when none came.
  qulonglong waitForNewWindow(const QList<qulonglong>& before, int timeoutMs = 20000) const;
  // Gone, and the window manager's frame with it, so that a click goes to the window below.
  bool waitUntilGone(qulonglong window, int timeoutMs = 20000) const;
  // The place of `window` once two looks agree and it is the one `wanted`, waited for; empty
  // when it never is. A window asked to move or grow is clicked only there.
  QRect settledPlace(qulonglong window, const std::function<bool(QRect)>& wanted) const;
  // The same within `ms` as they are, for a check that none comes or that it stays: room there
  // would lengthen every run.
  qulonglong newWindowWithin(const QList<qulonglong>& before, int ms) const;
  bool goneWithin(qulonglong window, int ms) const;
  void activate(qulonglong window) const;
  qulonglong activeWindow() const; // 0 when none

  // The hall's monitor goes, as a projector unplugged or restarting, or comes back, as it was or
  // as another projector at `monitor`.
  void unplugHall() const;
  void plugHall() const { plugHall(hall_); }
  void plugHall(const QRect& monitor) const;
  // The top window there, as the server stacks them: a window manager's frame, not the window it
  // holds; 0 when none.
  qulonglong windowAt(QPoint at) const;

  // Stops the window manager, as a loaded desk may hold it back, or lets it go on.
  void pauseWindowManager(bool paused) const;
  // A click whose button comes up while the window manager is held `heldMs`: what the click opens
  // shows before the manager can frame it.
  void clickWithWindowManagerHeld(QPoint at, int heldMs) const;
  // The frame the window manager drew around `window`, as it tells it.
  QRect frame(qulonglong window) const;
  // The window `window` belongs to (WM_TRANSIENT_FOR): a box's owner; 0 for none.
  qulonglong owner(qulonglong window) const;
  // Asks the window manager to close `window`, as a panel's window list does, whichever window
  // has the keyboard.
  void closeFromPanel(qulonglong window) const;

  // Every window the server shows, popups included: its id, title and place, the active one
  // marked. A failed test prints it as its session ends, for a run nobody watched.
  QString describeWindows() const;
  // When the test has failed: prints the windows and keeps a picture of the desk, once. A
  // session over a compositor calls it before stopping the compositor, whose desk would be black.
  void reportFailure() const;

  QImage screenshot() const;
  // What `area` of the screen shows once it has stood still for a second, a caret's blink aside:
  // a window first shows what was there before it, may grow, or draw late under load, and a
  // click must land on what a person would see. A null image when it never stands still.
  QImage stillPicture(const QRect& area, int timeoutMs = 30000) const;
  // Keeps a picture for a person to look at, in the folder named by PELLANDRA_E2E_SHOTS when
  // it is set (outside the source tree): the whole screen, or any other picture.
  void keepScreenshot(const QString& fileName) const;
  static void keepPicture(const QImage& picture, const QString& fileName);

  // Polls `condition` every 100 ms until it holds or the time is up: e2e::patient(timeoutMs).
  static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);
  // The same within `ms` as they are, for a check that something does not happen.
  static bool happensWithin(const std::function<bool()>& condition, int ms);

private:
  QTemporaryDir profile_;
  QString programPath_, display_, scaleFactor_;
  QRect desk_ = kDesk, hall_ = kHall;
  std::unique_ptr<QProcess> server_, windowManager_, program_;
  mutable bool failureReported_ = false;
  std::unique_ptr<WindowManagerRoundTrip> managerRoundTrip_;
  std::unique_ptr<RootImage> screen_;
  std::unique_ptr<WindowTree> windowTree_;
  QProcessEnvironment clientEnvironment() const;
};

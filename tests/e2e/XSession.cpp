#include "XSession.h"

#include "KeyBurst.h"
#include "PanelClose.h"
#include "Processes.h"
#include "RootImage.h"
#include "ScreenChange.h"
#include "WindowManagerRoundTrip.h"
#include "WindowTree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

using e2e::patient;
using e2e::startProcess;
using e2e::stopProcess;

namespace {

// The X key code of a digit's key on the number row: 10 for "1" to 18 for "9", then 19 for "0".
quint8 numberRowKey(QChar digit) {
  constexpr quint8 kKeyOne = 10, kKeyZero = 19;
  return digit == u'0' ? kKeyZero : quint8(kKeyOne + digit.digitValue() - 1);
}

// A RandR monitor's geometry as xrandr takes it, at 96 dpi: "1366/361x768/203+0+0".
QString monitorGeometry(const QRect& monitor) {
  const auto millimetres = [](int pixels) { return qRound(pixels * 25.4 / 96); };
  return QStringLiteral("%1/%2x%3/%4+%5+%6")
      .arg(monitor.width())
      .arg(millimetres(monitor.width()))
      .arg(monitor.height())
      .arg(millimetres(monitor.height()))
      .arg(monitor.x())
      .arg(monitor.y());
}

} // namespace

XSession::XSession(Contents contents, const QString& program, const QString& scaleFactor, HallSide hallSide)
    : programPath_(program), scaleFactor_(scaleFactor) {
  if (hallSide == HallSide::Left) {
    hall_ = kHall.translated(-kHall.left(), 0);
    desk_ = kDesk.translated(hall_.right() + 1, 0);
  } else if (hallSide == HallSide::Above) {
    hall_ = kHall.translated(-kHall.left(), 0);
    desk_ = kDesk.translated(0, hall_.bottom() + 1);
  }
  const QRect screen = desk_.united(hall_);
  // The server writes its display number on the descriptor given, so parallel runs never clash;
  // -noreset keeps the monitors when the last client leaves.
  server_ = startProcess(QStringLiteral("Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"),
                          QStringLiteral("%1x%2x24").arg(screen.right() + 1).arg(screen.bottom() + 1),
                          QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")},
                         QProcessEnvironment::systemEnvironment());
  QByteArray number;
  waitUntil([&] {
    server_->waitForReadyRead(100);
    number += server_->readAllStandardOutput();
    return number.contains('\n') || server_->state() == QProcess::NotRunning;
  });
  if (!number.contains('\n')) return;
  display_ = QLatin1Char(':') + QString::fromLatin1(number).trimmed();
  screen_ = std::make_unique<RootImage>(display_);
  windowTree_ = std::make_unique<WindowTree>(display_);
  QDir().mkpath(dataHome());
  QDir().mkpath(profile_.path() + QStringLiteral("/config"));
  QDir().mkpath(profile_.path() + QStringLiteral("/runtime"));
  QFile::setPermissions(profile_.path() + QStringLiteral("/runtime"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (contents == Contents::BareServer) return;

  // RandR 1.5 monitors split the one screen; the first takes over the output and is primary.
  run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("*desk"),
                                 monitorGeometry(desk_), QStringLiteral("screen")});
  plugHall();
  windowManager_ = startProcess(QStringLiteral("openbox"), {}, clientEnvironment());
  // The program starts once the window manager answers: openbox names itself on the root window
  // before it has read its settings and handles windows, and a window mapped before that either
  // stays unframed at the desk's corner or is never shown.
  managerRoundTrip_ = std::make_unique<WindowManagerRoundTrip>(display_);
  if (!waitUntil([&] { return managerRoundTrip_->run(200); })) return;
  // The first key the session types switches the server to xdotool's keyboard, and openbox then
  // reloads its key bindings, letting go of them as it goes: a combination typed meanwhile (the
  // scenario's alt+F4) would reach the focused window instead. One key now, and the manager heard
  // after it, leaves the bindings in place for the scenario's first key.
  key(QStringLiteral("shift"));
  if (!managerRoundTrip_->run(patient(20000))) return;
  // Openbox opens a new window on the monitor under the pointer: the desk.
  const QPoint pointer = desk_.topLeft() + QPoint(600, 400);
  run(QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QString::number(pointer.x()), QString::number(pointer.y())});
  program_ = startAnotherCopy();
}

bool XSession::restartProgram() {
  stopProcess(program_);
  program_ = startAnotherCopy();
  return started();
}

std::unique_ptr<QProcess> XSession::startAnotherCopy() const {
  return startProcess(programPath_, {}, programEnvironment());
}

QProcessEnvironment XSession::programEnvironment() const {
  QProcessEnvironment environment = clientEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), profile_.path() + QStringLiteral("/config"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), profile_.path() + QStringLiteral("/runtime"));
  if (!scaleFactor_.isEmpty()) environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor_);
  return environment;
}

void XSession::reportFailure() const {
  if (failureReported_ || !::testing::Test::HasFailure() || display_.isEmpty()) return;
  failureReported_ = true;
  fprintf(stderr, "The desk as the test failed:\n%s", qPrintable(describeWindows()));
  keepScreenshot(QStringLiteral("failed-%1.png")
                     .arg(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name())
                              .replace(QLatin1Char('/'), QLatin1Char('-'))));
}

XSession::~XSession() {
  pauseWindowManager(false); // a test that failed while it was paused
  reportFailure();
  stopProcess(program_);
  stopProcess(windowManager_);
  stopProcess(server_);
}

QProcessEnvironment XSession::clientEnvironment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The test program itself runs offscreen; the program under test talks to this server.
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("XAUTHORITY"));
  environment.insert(QStringLiteral("DISPLAY"), display_);
  return environment;
}

QByteArray XSession::run(const QString& program, const QStringList& arguments, int timeoutMs) const {
  QProcess process;
  process.setProcessEnvironment(clientEnvironment());
  process.start(program, arguments);
  if (!process.waitForFinished(patient(timeoutMs))) {
    process.kill();
    process.waitForFinished(5000);
    return {};
  }
  return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}

void XSession::click(QPoint at, int button) const {
  run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                  QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
  // The window manager holds a click until it has focused the window: a busy one would let the
  // keys typed next overtake it, into the control that had the keyboard before.
  if (managerRoundTrip_) managerRoundTrip_->run(patient(20000));
}

void XSession::point(QPoint at) const {
  run(QStringLiteral("xdotool"),
      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

void XSession::type(const QString& text) const {
  run(QStringLiteral("xdotool"),
      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void XSession::typeAsPerson(const QString& text) const {
  run(QStringLiteral("xdotool"),
      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("120"), text});
}

void XSession::key(const QString& keys) const {
  run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

void XSession::holdKey(const QString& key, int ms) const {
  run(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key});
  QThread::msleep(static_cast<unsigned long>(ms));
  run(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
}

void XSession::scan(const QString& code) const {
  type(code);
  key(QStringLiteral("Return"));
}

void XSession::scanInBursts(const QString& code) const {
  constexpr int kBursts[] = {3, 1, 6}, kPausesMs[] = {400, 60, 700};
  qsizetype at = 0;
  for (int i = 0; i < 3; ++i) {
    run(QStringLiteral("xdotool"),
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), code.mid(at, kBursts[i])});
    at += kBursts[i];
    QThread::msleep(kPausesMs[i]);
  }
  run(QStringLiteral("xdotool"),
      {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), code.mid(at)});
  QThread::msleep(300);
  key(QStringLiteral("Return"));
}

void XSession::scanWithUsKeys(const QString& code) const {
  // xdotool takes a number that names no key symbol as a key code.
  QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("5")};
  for (const QChar digit : code)
    keys.append(QString::number(numberRowKey(digit)));
  keys.append(QStringLiteral("Return"));
  run(QStringLiteral("xdotool"), keys);
}

void XSession::scanWithKeypad(const QString& code) const {
  // X key codes of the keypad's 0 to 9, and of its Enter.
  constexpr quint8 kKeypadDigits[] = {90, 87, 88, 89, 83, 84, 85, 79, 80, 81}, kKeypadEnter = 104;
  // In one burst, as a busy server may take a reader's keys: stamped in one millisecond, and the
  // "00" of a card's number then comes as a held key's repeat, still the reader's. Keys that type
  // nothing count as a reader's only at a reader's pace, which xdotool, waiting on the server after
  // each key, stretches whenever a loaded machine keeps it waiting.
  QList<quint8> keys;
  for (const QChar digit : code)
    keys.append(kKeypadDigits[digit.digitValue()]);
  keys.append(kKeypadEnter);
  EXPECT_TRUE(e2e::sendKeyBurst(display_, keys)) << "the X server took no keypad keys";
}

void XSession::scanThenKey(const QString& code, quint8 keyCode, int paceMs) const {
  constexpr quint8 kReturn = 36; // its X key code
  QList<quint8> keys;
  for (const QChar digit : code)
    keys.append(numberRowKey(digit));
  keys << kReturn << keyCode;
  EXPECT_TRUE(e2e::sendKeyBurst(display_, keys, paceMs)) << "the X server took no keys";
}

QString XSession::setting(const QString& key) const {
  return QSettings(profile_.path() + QStringLiteral("/config/Dravik/instancecartD.conf"),
                   QSettings::IniFormat)
      .value(key)
      .toString();
}

QList<qulonglong> XSession::windows() const {
  return windowTree_ ? windowTree_->shownWithName() : QList<qulonglong>();
}

QList<qulonglong> XSession::popups() const {
  return windowTree_ ? windowTree_->shownPopups() : QList<qulonglong>();
}

QString XSession::name(qulonglong window) const {
  return QString::fromUtf8(
             run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)}))
      .trimmed();
}

QRect XSession::geometry(qulonglong window) const {
  // xwininfo tells where the window's contents lie on the screen, whatever the frame.
  const QString info =
      QString::fromUtf8(run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)}));
  const auto field = [&](const QString& label) {
    const int at = info.indexOf(label);
    return at < 0 ? 0 : info.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
  };
  return {field(QStringLiteral("Absolute upper-left X:")), field(QStringLiteral("Absolute upper-left Y:")),
          field(QStringLiteral("Width:")), field(QStringLiteral("Height:"))};
}

// Active as the window manager says, and where the keys go, which a window manager may not have
// moved yet: a key typed then goes elsewhere.
QString XSession::describeWindows() const {
  const qulonglong active = activeWindow();
  const qulonglong keyboard =
      run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).trimmed().toULongLong();
  QString text;
  bool keysShown = false;
  for (const qulonglong window : windows()) {
    const QRect place = geometry(window);
    keysShown = keysShown || window == keyboard;
    text += QStringLiteral("  %1 \"%2\" %3x%4+%5+%6%7%8\n")
                .arg(window)
                .arg(name(window))
                .arg(place.width())
                .arg(place.height())
                .arg(place.x())
                .arg(place.y())
                .arg(window == active ? QStringLiteral(" (active)") : QString(),
                     window == keyboard ? QStringLiteral(" (keys)") : QString());
  }
  if (!keysShown) text += QStringLiteral("  the keys go to window %1\n").arg(keyboard);
  return text;
}

bool XSession::exists(qulonglong window) const { return windows().contains(window); }

qulonglong XSession::waitForWindow(const QString& title, int timeoutMs) const {
  qulonglong found = 0;
  waitUntil(
      [&] {
        for (qulonglong window : windows())
          if (name(window) == title) {
            found = window;
            return true;
          }
        return false;
      },
      timeoutMs);
  return found;
}

qulonglong XSession::waitForNewWindow(const QList<qulonglong>& before, int timeoutMs) const {
  return newWindowWithin(before, patient(timeoutMs));
}

qulonglong XSession::newWindowWithin(const QList<qulonglong>& before, int ms) const {
  qulonglong found = 0;
  happensWithin(
      [&] {
        for (qulonglong window : windows())
          if (!before.contains(window)) {
            found = window;
            return true;
          }
        return false;
      },
      ms);
  return found;
}

bool XSession::waitUntilGone(qulonglong window, int timeoutMs) const {
  return goneWithin(window, patient(timeoutMs));
}

QRect XSession::settledPlace(qulonglong window, const std::function<bool(QRect)>& wanted) const {
  QRect place = geometry(window);
  const bool settled = waitUntil([&] {
    const QRect before = place;
    place = geometry(window);
    return place == before && wanted(place);
  });
  return settled ? place : QRect();
}

bool XSession::goneWithin(qulonglong window, int ms) const {
  if (!happensWithin([&] { return !exists(window); }, ms)) return false;
  // A window closes itself, but its frame stays on the screen until the window manager has heard
  // of it: a click made before lands on that empty frame, and is lost.
  if (managerRoundTrip_) managerRoundTrip_->run(patient(20000));
  return true;
}

void XSession::activate(qulonglong window) const {
  run(QStringLiteral("xdotool"),
      {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

qulonglong XSession::activeWindow() const {
  return run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed().toULongLong();
}

void XSession::pauseWindowManager(bool paused) const {
  if (windowManager_ && windowManager_->state() == QProcess::Running)
    ::kill(static_cast<pid_t>(windowManager_->processId()), paused ? SIGSTOP : SIGCONT);
}

void XSession::plugHall(const QRect& monitor) const {
  run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("hall"),
                                 monitorGeometry(monitor), QStringLiteral("none")});
}

void XSession::unplugHall() const {
  run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), QStringLiteral("hall")});
}

qulonglong XSession::windowAt(QPoint at) const {
  point(at);
  // "x:310 y:728 screen:0 window:4194330"
  const QString location =
      QString::fromUtf8(run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")}));
  return location.section(QStringLiteral("window:"), 1).trimmed().toULongLong();
}

void XSession::clickWithWindowManagerHeld(QPoint at, int heldMs) const {
  run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                  QString::number(at.y()), QStringLiteral("mousedown"), QStringLiteral("1")});
  // The manager passes the button on before it is held; the program acts as the button comes up.
  if (managerRoundTrip_) managerRoundTrip_->run(patient(20000));
  pauseWindowManager(true);
  run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
  QThread::msleep(heldMs);
  pauseWindowManager(false);
  if (managerRoundTrip_) managerRoundTrip_->run(patient(20000));
}

QRect XSession::frame(qulonglong window) const {
  // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
  const QString told =
      QString::fromUtf8(run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                      QStringLiteral("_NET_FRAME_EXTENTS")}));
  const QStringList extents = told.section(QLatin1Char('='), 1).split(QLatin1Char(','));
  if (extents.size() != 4) return {};
  return geometry(window).marginsAdded(QMargins(extents[0].trimmed().toInt(), extents[2].trimmed().toInt(),
                                                extents[1].trimmed().toInt(), extents[3].trimmed().toInt()));
}

qulonglong XSession::owner(qulonglong window) const {
  // "WM_TRANSIENT_FOR(WINDOW): window id # 0x400012"
  const QString told =
      QString::fromUtf8(run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window),
                                                      QStringLiteral("WM_TRANSIENT_FOR")}));
  return told.section(QLatin1Char('#'), 1).trimmed().toULongLong(nullptr, 16);
}

void XSession::closeFromPanel(qulonglong window) const {
  EXPECT_TRUE(e2e::closeAsPanelDoes(display_, window)) << "the X server took no request to close";
}

QImage XSession::screenshot() const { return screen_ ? screen_->capture() : QImage(); }

QImage XSession::stillPicture(const QRect& area, int timeoutMs) const {
  QImage last;
  QElapsedTimer still;
  const bool stood = waitUntil(
      [&] {
        const QImage now = screenshot().copy(area);
        if (!e2e::showsAsBefore(last, now)) {
          last = now;
          still.start();
        }
        return still.elapsed() >= 1000;
      },
      timeoutMs);
  return stood ? last : QImage();
}

void XSession::keepScreenshot(const QString& fileName) const { keepPicture(screenshot(), fileName); }

void XSession::keepPicture(const QImage& picture, const QString& fileName) {
  const QString folder = qEnvironmentVariable("PELLANDRA_E2E_SHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  picture.save(folder + QLatin1Char('/') + fileName);
}

bool XSession::waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  return happensWithin(condition, patient(timeoutMs));
}

bool XSession::happensWithin(const std::function<bool()>& condition, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > ms) return false;
    QThread::msleep(100);
  }
  return true;
}

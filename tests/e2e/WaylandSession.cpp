/*
 * Runs the program under a weston compositor whose x11 backend draws its outputs as windows of the
 * bare X server held by screen_, so that server's tools drive the pointer, the keys and the
 * pictures. The constructor writes weston's ini, starts weston and waits for its shell to show
 * views. With the hall, it also moves the hall's window right of the desk and reads Xwayland's
 * display from weston's log before starting the program. Every query of surfaces runs weston-debug
 * scene-graph afresh and parses it, the waits poll that query, and onScreen turns compositor
 * coordinates into the X screen's pixels for clicks and pictures.
 */
#include "WaylandSession.h"

#include "Processes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

using e2e::fileText;
using e2e::startProcess;
using e2e::stopProcess;

namespace {

// Output names as the x11 backend gives them, and as the views report them.
const QString kDeskOutput = QStringLiteral("screen0"), kHallOutput = QStringLiteral("screen1");

// A panel at the top as on a desktop, a black background so that an empty hall reads dark, no
// idle lock in the middle of a slow run, and no key repeats: the test's keys are taps, and a
// weston held up on a busy machine could pass a release on later than the repeat delay.
const char* const kWestonCore = R"([core]
idle-time=0

[keyboard]
repeat-rate=0

[shell]
panel-position=top
background-color=0xff000000
locking=false
)";
// The output names match kDeskOutput and kHallOutput, which parseSceneGraph turns into desk and
// hall.
const char* const kDeskAndHall = R"(
[output]
name=screen0
mode=1366x768

[output]
name=screen1
mode=960x540
scale=2
)";
// One output only, which the constructor pairs with --output-count=1 and no Xwayland.
const char* const kSmallDeskAlone = R"(
[output]
name=screen0
mode=1024x600
)";

// "View 3 (role xdg_toplevel, PID 42, surface ID 17, top-level window 'Pellandra' of ..., 0x55...):"
// then its "position: (x1, y1) -> (x2, y2)" and "outputs: 0 (screen0) (primary), 1 (screen1)".
QList<WaylandSession::View> parseSceneGraph(const QString& report) {
  // Captures the role, PID, surface ID and free-text description; the trailing hex address must be
  // present but is dropped. Being static, the pattern is compiled once for all calls.
  static const QRegularExpression header(
      QStringLiteral(R"(^\s*View \d+ \(role ([^,]*), PID (\d+), surface ID (\d+), (.*), 0x[0-9a-f]+\):$)"));
  static const QRegularExpression position(
      QStringLiteral(R"(^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)$)"));
  // Matches each number-and-name pair on an outputs line: "0 (screen0)" captures screen0.
  static const QRegularExpression output(QStringLiteral(R"(\d+ \((\w+)\))"));
  QList<WaylandSession::View> views;
  for (const QString& line : report.split(QLatin1Char('\n'))) {
    if (const auto match = header.match(line); match.hasMatch()) {
      // The PID is captured but not kept; geometry and outputs start empty and are filled from the
      // lines that follow this header.
      views.append({match.captured(1), match.captured(4), match.captured(3).toInt(), {}, {}});
    } else if (views.isEmpty()) {
      // Lines before the first header belong to no view.
      continue;
    } else if (const auto at = position.match(line); at.hasMatch()) {
      // The report gives an exclusive end corner and QRect's second point is inclusive, so each
      // end drops by one: (0, 0) -> (1366, 768) becomes a 1366x768 rect at 0,0.
      views.last().geometry = QRect(QPoint(at.captured(1).toInt(), at.captured(2).toInt()),
                                    QPoint(at.captured(3).toInt() - 1, at.captured(4).toInt() - 1));
    } else if (line.trimmed().startsWith(QLatin1String("outputs:"))) {
      for (auto it = output.globalMatch(line); it.hasNext();) {
        const QString name = it.next().captured(1);
        // Output names other than screen0 and screen1 are kept as they come.
        views.last().outputs.append(name == kDeskOutput   ? QStringLiteral("desk")
                                    : name == kHallOutput ? QStringLiteral("hall")
                                                          : name);
      }
    }
  }
  return views;
}

} // namespace

WaylandSession::WaylandSession(Platform platform, Outputs outputs) {
  const bool withHall = outputs == Outputs::DeskAndHall;
  // On a failed write the constructor returns with no compositor and no program, so started()
  // reports false.
  const QString ini = screen_.scratch(QStringLiteral("weston.ini"));
  QFile file(ini);
  if (!file.open(QIODevice::WriteOnly) || file.write(kWestonCore) < 0 ||
      file.write(withHall ? kDeskAndHall : kSmallDeskAlone) < 0)
    return;
  file.close();
  // The socket lies in the profile's runtime folder, where the program looks for it.
  socket_ = QStringLiteral("pellandra-e2e");
  // This environment carries the bare server's DISPLAY, and it is the one the program later gets
  // too.
  QProcessEnvironment environment = screen_.programEnvironment();
  QStringList arguments{QStringLiteral("--backend=x11-backend.so"),
                        QStringLiteral("--output-count=%1").arg(withHall ? 2 : 1),
                        QStringLiteral("--use-pixman"),
                        QStringLiteral("--debug"),
                        QStringLiteral("--idle-time=0"),
                        QStringLiteral("--socket=") + socket_,
                        QStringLiteral("--config=") + ini,
                        QStringLiteral("--log=") + screen_.scratch(QStringLiteral("weston.log"))};
  // Only the two-output setup gets Xwayland; the small desk alone always runs the program
  // natively.
  if (withHall) arguments << QStringLiteral("--xwayland");
  compositor_ = startProcess(QStringLiteral("weston"), arguments, environment);
  if (!withHall) {
    // The shell's background and panel show it ready.
    if (!XSession::waitUntil([&] { return views().size() >= 2; })) return;
    startNative(environment);
    return;
  }

  // The x11 backend opens both outputs' windows at the corner: the hall's goes right of the desk.
  QString hallWindow;
  // Polls the bare server's window list for the line naming screen1 and keeps its first field, the
  // X window id; it also stops once weston has exited, so a dead compositor does not use up the
  // whole wait.
  XSession::waitUntil([&] {
    for (const QString& line :
         QString::fromUtf8(
             screen_.run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}))
             .split(QLatin1Char('\n')))
      if (line.contains(QLatin1String("- screen1\"")))
        hallWindow = line.trimmed().section(QLatin1Char(' '), 0, 0);
    return !hallWindow.isEmpty() || compositor_->state() == QProcess::NotRunning;
  });
  if (hallWindow.isEmpty()) return;
  // Moving it by kDesk.width() puts the hall's pixels just right of the desk's on the X screen,
  // where onScreen expects them.
  screen_.run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), hallWindow,
                                          QString::number(kDesk.width()), QStringLiteral("0")});

  // Xwayland's display is chosen by weston at its start; the shell's backgrounds show it ready.
  QString display;
  // Needs both the display from weston's log and two shell views; the log is reread in full on
  // each poll.
  const bool ready = XSession::waitUntil([&] {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("xserver listening on display (:\\d+)"))
            .match(fileText(screen_.scratch(QStringLiteral("weston.log"))));
    if (match.hasMatch()) display = match.captured(1);
    return !display.isEmpty() && views().size() >= 2;
  });
  if (!ready) return;

  // Weston opens a new window on the output under the pointer: the desk.
  click(kDesk.center());
  // Native goes straight onto the wayland socket; otherwise the environment is pointed at
  // Xwayland's display first.
  if (platform == Platform::Native) {
    startNative(environment);
    return;
  }
  e2e::throughXwayland(environment, socket_, display);
  program_ = startProcess(QStringLiteral(PELLANDRA_PROGRAM), {}, environment);
}

// Takes the environment by value, so the caller's copy keeps DISPLAY; QT_QPA_PLATFORM forces Qt's
// wayland plugin, and dropping DISPLAY keeps the program off the bare X server.
void WaylandSession::startNative(QProcessEnvironment environment) {
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  environment.remove(QStringLiteral("DISPLAY"));
  program_ = startProcess(QStringLiteral(PELLANDRA_PROGRAM), {}, environment);
}

// Reports a failure first, while the program and compositor still show it, then stops the program
// before the compositor it draws on.
WaylandSession::~WaylandSession() {
  screen_.reportFailure();
  stopProcess(program_);
  stopProcess(compositor_);
}

QString WaylandSession::log() const {
  QString text = fileText(screen_.scratch(QStringLiteral("weston.log")));
  // Reading standard error drains it, so a second call returns only what the program wrote since.
  if (program_) text += QString::fromUtf8(program_->readAllStandardError());
  return text;
}

QList<WaylandSession::View> WaylandSession::views() const {
  QProcess report;
  QProcessEnvironment environment = screen_.programEnvironment();
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
  report.setProcessEnvironment(environment);
  report.start(QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")});
  // A report that does not finish within the patient time is killed and gives no views, which the
  // waits treat as not yet.
  if (!report.waitForFinished(e2e::patient(20000))) {
    report.kill();
    report.waitForFinished(5000);
    return {};
  }
  return parseSceneGraph(QString::fromUtf8(report.readAllStandardOutput()));
}

QList<WaylandSession::View> WaylandSession::windows() const {
  QList<View> found;
  for (const View& view : views())
    if (view.description.startsWith(QLatin1String("top-level window"))) found.append(view);
  return found;
}

std::optional<WaylandSession::View>
WaylandSession::waitForWindow(const std::function<bool(const View&)>& holds, int timeoutMs) const {
  return windowWithin(holds, e2e::patient(timeoutMs));
}

std::optional<WaylandSession::View>
WaylandSession::windowWithin(const std::function<bool(const View&)>& holds, int ms) const {
  // Polls every 100 ms until ms pass and keeps the first match in stacking order; none on timeout.
  std::optional<View> found;
  XSession::happensWithin(
      [&] {
        for (const View& view : windows())
          if (holds(view)) {
            found = view;
            return true;
          }
        return false;
      },
      ms);
  return found;
}

std::optional<WaylandSession::View> WaylandSession::waitForNewWindow(const QList<View>& before,
                                                                     int timeoutMs) const {
  return newWindowWithin(before, e2e::patient(timeoutMs));
}

std::optional<WaylandSession::View> WaylandSession::newWindowWithin(const QList<View>& before, int ms) const {
  return windowWithin(
      [&](const View& view) {
        // New means a surface ID absent from before; an old window that moved or resized does not
        // count.
        for (const View& old : before)
          if (old.surface == view.surface) return false;
        return true;
      },
      ms);
}

WaylandSession::View WaylandSession::settled(const View& window, int timeoutMs) const {
  // Pairs each surface ID with its geometry, so a move, a resize, a new or a closed window
  // restarts the one-second count.
  const auto places = [](const QList<View>& views) {
    QList<std::pair<int, QRect>> found;
    for (const View& view : views)
      found.append({view.surface, view.geometry});
    return found;
  };
  // Drawn: the middle of its part on the desk no longer all one colour, as a window first shows black.
  const auto drawn = [this](const View& view) {
    // Only the window's part on the desk is checked, and only its middle half: a 400x300 part at
    // 0,0 tests the 200x150 area at 100,75.
    const QRect part = view.geometry & kDesk;
    const QImage picture = screenshot().copy(
        onScreen(QRect(part.topLeft() + QPoint(part.width(), part.height()) / 4, part.size() / 2)));
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y)
      for (int x = 0; x < grey.width(); ++x)
        if (grey.constScanLine(y)[x] != grey.constScanLine(0)[0]) return true;
    return false;
  };
  // Replaced on each poll by the window's current view; if it closes, the last view seen is
  // returned, and on timeout it is returned as it last stood.
  View latest = window;
  QList<std::pair<int, QRect>> last;
  QElapsedTimer still;
  XSession::waitUntil(
      [&] {
        const QList<View> now = windows();
        for (const View& view : now)
          if (view.surface == window.surface) latest = view;
        if (places(now) != last) {
          last = places(now);
          // Restarted only when the places change; last starts empty, so the first poll that finds
          // windows starts it.
          still.start();
        }
        return still.elapsed() >= 1000 && drawn(latest);
      },
      timeoutMs);
  return latest;
}

QRect WaylandSession::onScreen(const QRect& area) {
  // Only areas whose top-left lies in the hall are scaled, about the hall's left edge: the
  // compositor point (1466, 10) lands at (1566, 20) on the X screen. Areas on the desk pass
  // unchanged.
  if (!kHall.contains(area.topLeft())) return area;
  return {kHall.left() + (area.left() - kHall.left()) * kHallScale, area.top() * kHallScale,
          area.width() * kHallScale, area.height() * kHallScale};
}

// A one-pixel rect lets a single point follow onScreen's rule.
void WaylandSession::click(QPoint at) const { screen_.click(onScreen(QRect(at, QSize(1, 1))).topLeft()); }

void WaylandSession::movePointer(QPoint to) const {
  const QPoint at = onScreen(QRect(to, QSize(1, 1))).topLeft();
  screen_.run(QStringLiteral("xdotool"),
              {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

void WaylandSession::waitUntilStill() const { screen_.stillPicture(onScreen(kDesk.united(kHall))); }

void WaylandSession::key(const QString& keys) const { screen_.key(keys); }

void WaylandSession::type(const QString& text) const { screen_.type(text); }

#include "MutterSession.h"

#include "Processes.h"
#include "ScreenChange.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

using e2e::fileText;
using e2e::startProcess;
using e2e::stopProcess;

namespace {

// A shell script beside this file.
QString script(const QString& name) { return fileText(QStringLiteral(PELLANDRA_E2E_FOLDER "/") + name); }

// The display mutter's Xwayland took ("Using public X11 display :0, ...") and the file holding
// its key, in the runtime folder.
QString xwaylandDisplay(const QString& log) {
  static const QRegularExpression display(QStringLiteral(R"(Using public X11 display (:\d+))"));
  return display.match(log).captured(1);
}

QString xwaylandKey(const QString& runtime) {
  const QStringList keys =
      QDir(runtime).entryList({QStringLiteral(".mutter-Xwaylandauth.*")}, QDir::Files | QDir::Hidden);
  return keys.isEmpty() ? QString() : runtime + QLatin1Char('/') + keys.first();
}

// Mutter's stored display configuration (its monitors.xml) with its two dummy outputs, "LVDS1"
// at `first` at the hall's scale and "LVDS2" at `second` at scale 1, the primary one.
bool writeMonitors(const QString& path, const QRect& first, const QRect& second) {
  const auto output = [](int number, const QRect& at, int scale, bool primary) {
    return QStringLiteral("<logicalmonitor><x>%1</x><y>%2</y><scale>%3</scale><primary>%4</primary>"
                          "<monitor><monitorspec><connector>LVDS%5</connector>"
                          "<vendor>MetaProducts Inc.</vendor><product>MetaMonitor</product>"
                          "<serial>0xC0FFEE-%5</serial></monitorspec>"
                          "<mode><width>%6</width><height>%7</height><rate>60.000</rate></mode>"
                          "</monitor></logicalmonitor>")
        .arg(at.x())
        .arg(at.y())
        .arg(scale)
        .arg(primary ? QStringLiteral("yes") : QStringLiteral("no"))
        .arg(number)
        .arg(at.width())
        .arg(at.height());
  };
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write((QStringLiteral("<monitors version=\"2\"><configuration>") +
                     output(1, first, MutterSession::kHallScale, false) + output(2, second, 1, true) +
                     QStringLiteral("</configuration></monitors>"))
                        .toUtf8()) > 0;
}

} // namespace

bool MutterSession::gnomeShell() {
  return qEnvironmentVariable("PELLANDRA_E2E_COMPOSITOR") == QLatin1String("gnome-shell");
}

MutterSession::MutterSession(QPoint pointerAtStart, Program program, HallSide hallSide)
    : hallSide_(hallSide), desk_(hallSide == HallSide::Right  ? kDesk
                                 : hallSide == HallSide::Left ? kHall
                                                              : kDesk.translated(0, kDesk.height())),
      hall_(hallSide == HallSide::Right ? kHall : QRect(QPoint(), kHall.size())),
      screen_(XSession::Contents::BareServer, QStringLiteral(PELLANDRA_PROGRAM), {}, hallSide) {
  const bool native = program == Program::Native;
  logFile_ = screen_.scratch(QStringLiteral("mutter.log"));
  const QString socket = QStringLiteral("pellandra-e2e");
  QProcessEnvironment environment = screen_.programEnvironment();
  environment.insert(QStringLiteral("MUTTER_SCRATCH"), screen_.scratch(QString()));
  environment.insert(QStringLiteral("MUTTER_PROGRAM"), QStringLiteral(PELLANDRA_PROGRAM));
  environment.insert(QStringLiteral("MUTTER_SOCKET"), socket);
  environment.insert(QStringLiteral("MUTTER_LOG"), logFile_);
  environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"), QStringLiteral("1366x768"));
  environment.insert(QStringLiteral("MUTTER_DEBUG_NUM_DUMMY_MONITORS"), QStringLiteral("2"));
  environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MONITOR_SCALES"),
                     hallSide == HallSide::Right ? QStringLiteral("1,2") : QStringLiteral("2,1"));
  // Mutter lays its dummy outputs side by side; it takes the hall above the desk from the
  // profile's stored configuration, which keeps the hall's scale 2 (its display configuration
  // call takes scale 2 for a 1366x768 output from nobody).
  if (hallSide == HallSide::Above &&
      !writeMonitors(environment.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/monitors.xml"),
                     hall_, desk_))
    return;
  environment.insert(QStringLiteral("MUTTER_VERBOSE"), QStringLiteral("1"));
  environment.insert(QStringLiteral("MUTTER_DEBUG"), QStringLiteral("placement,window-state"));
  // The test's keys are taps, never held. Mutter's clients repeat a key by their own clock from
  // the press, and a mutter held up on a busy machine may pass the release on later than the
  // repeat delay: a key let go at once would repeat. Mutter's keyboard repeats nothing here.
  const QString settings =
      environment.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/glib-2.0/settings");
  QFile keyboard(settings + QStringLiteral("/keyfile"));
  if (!QDir().mkpath(settings) || !keyboard.open(QIODevice::WriteOnly) ||
      keyboard.write("[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n"
                     "[org/gnome/desktop/notifications]\nshow-banners=false\n") < 0)
    return;
  keyboard.close();
  environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
  environment.insert(QStringLiteral("MUTTER_X11"), native ? QStringLiteral("--no-x11") : QString());
  const QString mutter = script(QStringLiteral("MutterWithItsBus.sh"));
  if (native)
    compositor_ = startProcess(QStringLiteral("sh"), {QStringLiteral("-c"), mutter}, environment);
  else
    compositor_ = startProcess(QStringLiteral("unshare"),
                               {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                QStringLiteral("--mount"), QStringLiteral("--net"), QStringLiteral("sh"),
                                QStringLiteral("-c"), script(QStringLiteral("MutterPrivateTmp.sh")) + mutter},
                               environment);
  // The socket lies in the profile's runtime folder, where the program looks for it. Mutter's
  // window manager opens its X11 display (Xsync first) once Xwayland is up.
  const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  const bool shell = gnomeShell();
  if (!XSession::waitUntil([&] {
        const QString text = fileText(logFile_);
        return QFile::exists(runtime + QLatin1Char('/') + socket) &&
               text.contains(QLatin1String("Realizing stage")) &&
               (native || text.contains(QLatin1String("Attempted to init Xsync"))) &&
               (!shell || text.contains(QLatin1String("GNOME Shell started")));
      }))
    return;
  // GNOME Shell starts in its overview; the desk as a person works on it shows once it is left.
  if (shell)
    busCall(QStringLiteral("/org/gnome/Shell"), QStringLiteral("org.freedesktop.DBus.Properties.Set"),
            {QStringLiteral("org.gnome.Shell"), QStringLiteral("OverviewActive"), QStringLiteral("<false>")});
  screen_.point(pointerAtStart);
  backgrounds_ = screen_.stillPicture(outputs());
  environment = screen_.programEnvironment();
  if (native) {
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    program_ = startProcess(QStringLiteral(PELLANDRA_PROGRAM), {}, environment);
    return;
  }
  // Inside mutter's namespaces, where its Xwayland's display is.
  e2e::throughXwayland(environment, socket, xwaylandDisplay(fileText(logFile_)));
  environment.insert(QStringLiteral("XAUTHORITY"), xwaylandKey(runtime));
  program_ = startProcess(QStringLiteral("nsenter"),
                          {QStringLiteral("--target"), QString::number(compositor_->processId()),
                           QStringLiteral("--user"), QStringLiteral("--mount"), QStringLiteral("--net"),
                           QStringLiteral(PELLANDRA_PROGRAM)},
                          environment);
}

MutterSession::~MutterSession() {
  screen_.reportFailure();
  stopProcess(program_);
  stopProcess(compositor_);
}

QString MutterSession::log() const {
  static const QRegularExpression placing(
      QStringLiteral(
          R"(^.*(Constraining (W\d+|0x[0-9a-f]+) in |after constrain_fullscreen|WINDOW_OPS: |Unmanaging|warning).*$)"),
      QRegularExpression::MultilineOption);
  QStringList lines;
  for (auto it = placing.globalMatch(fileText(logFile_)); it.hasNext();)
    lines.append(it.next().captured(0));
  QString text = lines.join(QLatin1Char('\n'));
  if (program_) text += QLatin1Char('\n') + QString::fromUtf8(program_->readAllStandardError());
  return text;
}

// "GEOMETRY: Constraining W6 in move from ...", then for that window "info->current is
// 1366,0 +1366,768 after constrain_fullscreen"; "WINDOW_OPS: Fullscreening W6", "Unfullscreening W6";
// "Unmanaging W6" when it is hidden.
QList<MutterSession::Placed> MutterSession::windows() const {
  static const QRegularExpression line(QStringLiteral(
      R"(Constraining (W\d+|0x[0-9a-f]+) in |info->current is (-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_fullscreen|WINDOW_OPS: (Un)?[Ff]ullscreening (W\d+|0x[0-9a-f]+)|Unmanaging (W\d+|0x[0-9a-f]+))"));
  QList<Placed> found;
  const auto of = [&found](const QString& id) -> Placed& {
    for (Placed& placed : found)
      if (placed.id == id) return placed;
    found.append({id, {}, false});
    return found.last();
  };
  QString current;
  for (auto it = line.globalMatch(fileText(logFile_)); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (!match.captured(1).isEmpty()) {
      current = match.captured(1);
      of(current);
    } else if (!match.captured(2).isEmpty() && !current.isEmpty()) {
      of(current).geometry = QRect(match.captured(2).toInt(), match.captured(3).toInt(),
                                   match.captured(4).toInt(), match.captured(5).toInt());
    } else if (!match.captured(7).isEmpty()) {
      of(match.captured(7)).fullScreen = match.captured(6).isEmpty();
    } else if (!match.captured(8).isEmpty()) {
      of(match.captured(8)).fullScreen = false; // an X11 window shown again comes back normal
    }
  }
  return found;
}

std::optional<MutterSession::Placed> MutterSession::lastFullScreen() const {
  static const QRegularExpression fullscreening(
      QStringLiteral(R"(WINDOW_OPS: Fullscreening (W\d+|0x[0-9a-f]+))"));
  QString id;
  for (auto it = fullscreening.globalMatch(fileText(logFile_)); it.hasNext();)
    id = it.next().captured(1);
  for (const Placed& placed : windows())
    if (placed.id == id) return placed;
  return std::nullopt;
}

// "PLACEMENT: Placing window W5", then the constraints it goes through: "info->current is 1416,50
// +614,322 after constrain_custom_rule", ..., "info->current is 1416,50 +602,256 after
// constrain_size_limits".
QStringList MutterSession::resizedAsPlaced() const {
  static const QRegularExpression placing(
      QStringLiteral(R"(Placing window (W\d+|0x[0-9a-f]+).*?\+(\d+),(\d+) after constrain_custom_rule.*?)"
                     R"(\+(\d+),(\d+) after constrain_size_limits)"),
      QRegularExpression::DotMatchesEverythingOption);
  QStringList resized;
  for (auto it = placing.globalMatch(fileText(logFile_)); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QSize drawn(match.captured(2).toInt(), match.captured(3).toInt());
    const QSize placed(match.captured(4).toInt(), match.captured(5).toInt());
    if (placed != drawn)
      resized.append(QStringLiteral("%1 %2x%3 to %4x%5")
                         .arg(match.captured(1))
                         .arg(drawn.width())
                         .arg(drawn.height())
                         .arg(placed.width())
                         .arg(placed.height()));
  }
  return resized;
}

bool MutterSession::waitForNewWindow(const QList<Placed>& before, int timeoutMs) const {
  return XSession::waitUntil([&] { return windows().size() > before.size(); }, timeoutMs);
}

bool MutterSession::waitForShownWindow(const QList<Placed>& before, int timeoutMs) const {
  return XSession::waitUntil(
      [&] {
        const QList<Placed> now = windows();
        return std::any_of(now.begin() + std::min(before.size(), now.size()), now.end(),
                           [&](const Placed& placed) { return shown(placed.id); });
      },
      timeoutMs);
}

bool MutterSession::logged(const QString& event, const QString& id) const {
  const QString line = event + id;
  const QString text = fileText(logFile_);
  for (qsizetype at = text.indexOf(line); at >= 0; at = text.indexOf(line, at + 1)) {
    const qsizetype end = at + line.size();
    if (end == text.size() || !text.at(end).isLetterOrNumber()) return true;
  }
  return false;
}

bool MutterSession::gone(const QString& id) const { return logged(QStringLiteral("Unmanaging "), id); }

bool MutterSession::shown(const QString& id) const { return logged(QStringLiteral("Showing window "), id); }

// "FOCUS: * Focus --> W3", or "--> NULL".
QString MutterSession::focused() const {
  static const QRegularExpression focus(QStringLiteral(R"(\* Focus --> (W\d+|0x[0-9a-f]+|NULL))"));
  QString id;
  for (auto it = focus.globalMatch(fileText(logFile_)); it.hasNext();)
    id = it.next().captured(1);
  return id == QLatin1String("NULL") ? QString() : id;
}

bool MutterSession::waitUntilGone(const QString& id, int timeoutMs) const {
  return XSession::waitUntil([&] { return gone(id); }, timeoutMs);
}

void MutterSession::waitUntilDeskStill(int timeoutMs) const { screen_.stillPicture(desk_, timeoutMs); }

void MutterSession::waitUntilStill(int timeoutMs) const { screen_.stillPicture(outputs(), timeoutMs); }

bool MutterSession::waitUntilProgramShows() const {
  // A window shows far more than the pointer changing its shape over the backgrounds.
  constexpr double kWindowShown = 2.0;
  // The splash screen comes first; the main window is placed as it goes.
  if (!XSession::waitUntil(
          [&] {
            const QList<Placed> placed = windows();
            return placed.size() > 1 && gone(placed.first().id) &&
                   e2e::meanDifference(screenshot().copy(outputs()), backgrounds_) > kWindowShown;
          },
          60000))
    return false;
  waitUntilDeskStill();
  return true;
}

bool MutterSession::waitUntilDeskCovered() const {
  // Along the desk's edges a window covering it leaves hardly a pixel of the background as it was;
  // GNOME Shell's top bar stands over it on the desk's top edge where the desk is its primary output.
  const QRect desk = belowTopBar(desk_);
  const auto covered = [this, desk] {
    const QImage now = screenshot().copy(outputs());
    int same = 0, all = 0;
    const auto look = [&](int x, int y) {
      ++all;
      same += now.pixel(x, y) == backgrounds_.pixel(x, y);
    };
    for (int x = desk.left(); x <= desk.right(); x += 2) {
      look(x, desk.top() + 1);
      look(x, desk.bottom() - 1);
    }
    for (int y = desk.top(); y <= desk.bottom(); y += 2) {
      look(desk.left() + 1, y);
      look(desk.right() - 1, y);
    }
    return now.size() == backgrounds_.size() && same * 20 < all;
  };
  if (!XSession::waitUntil(covered)) return false;
  waitUntilDeskStill();
  return true;
}

void MutterSession::switchHall(bool on) const {
  // Mutter's dummy outputs, in the order of its dummy monitors: the first stands at 0,0.
  const bool hallFirst = desk_ != kDesk;
  const auto logical = [](QPoint at, const char* connector, bool primary) {
    return QStringLiteral("(%1,%2,1.0,0,%3,[('%4','1366x768@60.000',@a{sv} {})])")
        .arg(at.x())
        .arg(at.y())
        .arg(primary ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(QLatin1String(connector));
  };
  QStringList monitors{logical(desk_.topLeft(), hallFirst ? "LVDS2" : "LVDS1", true)};
  if (on) monitors.append(logical(hall().topLeft(), hallFirst ? "LVDS1" : "LVDS2", false));
  const auto call = [&](const QString& method, const QStringList& arguments) {
    return busCall(QStringLiteral("/org/gnome/Mutter/DisplayConfig"),
                   QStringLiteral("org.gnome.Mutter.DisplayConfig.") + method, arguments);
  };
  // "(uint32 1, [(('LVDS1', ..." : the serial the new configuration answers.
  static const QRegularExpression serial(QStringLiteral(R"(^\(uint32 (\d+),)"));
  const QString serialNow = serial.match(call(QStringLiteral("GetCurrentState"), {})).captured(1);
  // Method 1: for now, not kept in the profile's monitors.xml.
  const QString answer = call(QStringLiteral("ApplyMonitorsConfig"),
                              {serialNow, QStringLiteral("1"),
                               QLatin1Char('[') + monitors.join(QLatin1Char(',')) + QLatin1Char(']'),
                               QStringLiteral("@a{sv} {}")});
  if (answer.trimmed() != QLatin1String("()"))
    qWarning("mutter's display configuration: %s", qPrintable(answer));
}

QString MutterSession::busCall(const QString& objectPath, const QString& method,
                               const QStringList& arguments) const {
  QProcess gdbus;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QStringLiteral("unix:path=") + screen_.scratch(QStringLiteral("bus")));
  gdbus.setProcessEnvironment(environment);
  // The service is named as its object.
  const QString service = objectPath.mid(1).replace(QLatin1Char('/'), QLatin1Char('.'));
  gdbus.start(QStringLiteral("gdbus"),
              QStringList{QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                          service, QStringLiteral("--object-path"), objectPath, QStringLiteral("--method"),
                          method} +
                  arguments);
  gdbus.waitForFinished(e2e::patient(10000));
  return QString::fromUtf8(gdbus.readAllStandardOutput() + gdbus.readAllStandardError());
}

QRect MutterSession::belowTopBar(const QRect& area) const {
  if (!gnomeShell()) return area;
  // 32 points high, at the primary output's scale.
  const bool hallPrimary = hallSide_ == HallSide::Left;
  const QRect primary = hallPrimary ? hall_ : desk_;
  const QRect topBar(primary.topLeft(), QSize(primary.width(), 32 * (hallPrimary ? kHallScale : 1)));
  QRect below = area;
  if (below.intersects(topBar)) below.setTop(std::max(below.top(), topBar.bottom() + 1));
  return below;
}

void MutterSession::click(QPoint at) const {
  screen_.point(at);
  QThread::msleep(300);
  screen_.click(at);
}

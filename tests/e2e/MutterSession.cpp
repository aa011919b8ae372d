#include "MutterSession.h"

#include "Processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

using e2e::fileText;
using e2e::startProcess;
using e2e::stopProcess;

namespace {

// Mutter aborts without a session bus: one of its own, which ends when mutter does. No Xwayland:
// the program runs natively, and an Xwayland would take a display number of the machine's.
const char* const kMutterWithItsBus = R"(
export DBUS_SESSION_BUS_ADDRESS="unix:path=$MUTTER_SCRATCH/bus"
setpriv --pdeathsig TERM dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" &
for i in $(seq 100); do [ -S "$MUTTER_SCRATCH/bus" ] && break; sleep 0.1; done
exec mutter --nested --wayland --no-x11 --wayland-display="$MUTTER_SOCKET" >"$MUTTER_LOG" 2>&1
)";

} // namespace

MutterSession::MutterSession(QPoint pointerAtStart) {
  logFile_ = screen_.scratch(QStringLiteral("mutter.log"));
  const QString socket = QStringLiteral("pellandra-e2e");
  QProcessEnvironment environment = screen_.programEnvironment();
  environment.insert(QStringLiteral("MUTTER_SCRATCH"), screen_.scratch(QString()));
  environment.insert(QStringLiteral("MUTTER_SOCKET"), socket);
  environment.insert(QStringLiteral("MUTTER_LOG"), logFile_);
  environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MODE_SPECS"), QStringLiteral("1366x768"));
  environment.insert(QStringLiteral("MUTTER_DEBUG_NUM_DUMMY_MONITORS"), QStringLiteral("2"));
  environment.insert(QStringLiteral("MUTTER_DEBUG_DUMMY_MONITOR_SCALES"), QStringLiteral("1,2"));
  environment.insert(QStringLiteral("MUTTER_VERBOSE"), QStringLiteral("1"));
  environment.insert(QStringLiteral("MUTTER_DEBUG"), QStringLiteral("placement,window-state"));
  compositor_ = startProcess(QStringLiteral("sh"),
                             {QStringLiteral("-c"), QString::fromLatin1(kMutterWithItsBus)}, environment);
  // The socket lies in the profile's runtime folder, where the program looks for it.
  const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  if (!XSession::waitUntil([&] {
        return QFile::exists(runtime + QLatin1Char('/') + socket) &&
               fileText(logFile_).contains(QLatin1String("Realizing stage"));
      }))
    return;
  screen_.point(pointerAtStart);
  environment = screen_.programEnvironment();
  environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  environment.remove(QStringLiteral("DISPLAY"));
  program_ = startProcess(QStringLiteral(PELLANDRA_PROGRAM), {}, environment);
}

MutterSession::~MutterSession() {
  stopProcess(program_);
  stopProcess(compositor_);
}

QString MutterSession::log() const {
  static const QRegularExpression placing(
      QStringLiteral(
          R"(^.*(Constraining W\d+ in |after constrain_fullscreen|WINDOW_OPS: |Unmanaging|warning).*$)"),
      QRegularExpression::MultilineOption);
  QStringList lines;
  for (auto it = placing.globalMatch(fileText(logFile_)); it.hasNext();)
    lines.append(it.next().captured(0));
  QString text = lines.join(QLatin1Char('\n'));
  if (program_) text += QLatin1Char('\n') + QString::fromUtf8(program_->readAllStandardError());
  return text;
}

// "GEOMETRY: Constraining W6 in move from ...", then for that window "info->current is
// 1366,0 +1366,768 after constrain_fullscreen"; "WINDOW_OPS: Fullscreening W6", "Unfullscreening W6".
QList<MutterSession::Placed> MutterSession::windows() const {
  static const QRegularExpression line(QStringLiteral(
      R"(Constraining (W\d+) in |info->current is (-?\d+),(-?\d+) \+(\d+),(\d+) after constrain_fullscreen|WINDOW_OPS: (Un)?[Ff]ullscreening (W\d+))"));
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
    }
  }
  return found;
}

std::optional<MutterSession::Placed> MutterSession::lastFullScreen() const {
  static const QRegularExpression fullscreening(QStringLiteral(R"(WINDOW_OPS: Fullscreening (W\d+))"));
  QString id;
  for (auto it = fullscreening.globalMatch(fileText(logFile_)); it.hasNext();)
    id = it.next().captured(1);
  for (const Placed& placed : windows())
    if (placed.id == id) return placed;
  return std::nullopt;
}

bool MutterSession::waitForNewWindow(const QList<Placed>& before, int timeoutMs) const {
  return XSession::waitUntil([&] { return windows().size() > before.size(); }, timeoutMs);
}

void MutterSession::waitUntilDeskStill(int timeoutMs) const {
  QImage last;
  QElapsedTimer still;
  XSession::waitUntil(
      [&] {
        const QImage now = screenshot().copy(kDesk);
        if (now != last) {
          last = now;
          still.start();
        }
        return still.elapsed() >= 1000;
      },
      timeoutMs);
}

void MutterSession::click(QPoint at) const {
  screen_.point(at);
  QThread::msleep(300);
  screen_.click(at);
}

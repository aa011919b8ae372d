#pragma once

#include "XSession.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The hall's desk on a Wayland desktop: weston with a 1366x768 desk output and, to its right, a
// 1920x1080 hall output at scale 2 (960x540 in the compositor's coordinates), desktop-shell and
// Xwayland, and the real program on it, natively or through Xwayland. Weston draws its outputs
// as two windows of a bare X server, which gives it a seat: xdotool's pointer and keys on those
// windows reach the program as a person's would, and that server's screen shows both outputs.
// Weston's own report of its scene graph says where each surface stands.
//
// Or a small desk alone: one 1024x600 output (a netbook's) without Xwayland, the program native.
class WaylandSession {
public:
  enum class Platform { Native, XWayland };
  enum class Outputs { DeskAndHall, SmallDeskAlone };

  // In the compositor's coordinates.
  static constexpr QRect kDesk{0, 0, 1366, 768};
  static constexpr QRect kHall{1366, 0, 960, 540};
  static constexpr int kHallScale = 2;
  static constexpr QRect kSmallDesk{0, 0, 1024, 600};

  // A surface as weston shows it, from the top of the stack down.
  struct View {
    QString role, description;
    int surface = 0;
    QRect geometry;
    QStringList outputs; // "desk", "hall"
  };

  explicit WaylandSession(Platform platform, Outputs outputs = Outputs::DeskAndHall);
  ~WaylandSession();
  WaylandSession(const WaylandSession&) = delete;
  WaylandSession& operator=(const WaylandSession&) = delete;

  bool started() const { return program_ && program_->state() == QProcess::Running; }
  // The weston log and what the program wrote, for a failure to show.
  QString log() const;

  // The program's own top-level surfaces, topmost first.
  QList<View> windows() const;
  // One of them that was not in `before`, waited for; none when none came.
  std::optional<View> waitForNewWindow(const QList<View>& before, int timeoutMs = 20000) const;
  // The first whose geometry holds, waited for.
  std::optional<View> waitForWindow(const std::function<bool(const View&)>& holds,
                                    int timeoutMs = 20000) const;
  // Those waits are given e2e::patient(timeoutMs); this one `ms` as they are, for a check that
  // none comes.
  std::optional<View> newWindowWithin(const QList<View>& before, int ms) const;
  // `window` as it stands once it is drawn and the program's windows have kept their places for
  // a second, for a click to land where it is aimed: a window first shows black, may show at one
  // size and then grow, or open under a splash that is closing.
  View settled(const View& window, int timeoutMs = 20000) const;
  // Once both outputs have stood still for a second.
  void waitUntilStill() const;

  // Pointer and keys, at the compositor's coordinates.
  void click(QPoint at) const;
  void movePointer(QPoint to) const;
  void key(const QString& keys) const;
  void type(const QString& text) const;

  // Both outputs as the hall and the desk see them, each at its own pixels.
  QImage screenshot() const { return screen_.screenshot(); }
  // Where an area of the compositor's coordinates lies on that picture.
  static QRect onScreen(const QRect& area);
  void keepScreenshot(const QString& fileName) const { screen_.keepScreenshot(fileName); }

private:
  XSession screen_{XSession::Contents::BareServer};
  std::unique_ptr<QProcess> compositor_, program_;
  QString socket_;
  QList<View> views() const;
  std::optional<View> windowWithin(const std::function<bool(const View&)>& holds, int ms) const;
  void startNative(QProcessEnvironment environment);
};

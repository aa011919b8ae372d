#include "shell/WindowOpeners.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Whether the desktop names an application for `url`. On X11 and Wayland the opening is
// handed to xdg-open without waiting, which answers "opened" even when nothing can show
// the page; asking xdg-mime first lets the program say so. Without xdg-mime there is no
// telling: the desktop is trusted.
bool desktopHasHandler(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  const QString type = url.isLocalFile() ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                                         : QStringLiteral("x-scheme-handler/") + url.scheme();
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!query.waitForFinished(3000)) return true;
  return !query.readAllStandardOutput().trimmed().isEmpty();
#else
  Q_UNUSED(url);
  return true;
#endif
}

} // namespace

bool SystemDesktopLinks::openUrl(const QUrl& url) {
  return desktopHasHandler(url) && QDesktopServices::openUrl(url);
}

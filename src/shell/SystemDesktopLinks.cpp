#include "shell/WindowOpeners.h"

#include <QDesktopServices>

bool SystemDesktopLinks::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace e2e {

// The time a step that takes `quietMs` on a quiet desk is given to show: a loaded two-core
// machine runs the program several times slower, and the sanitizers slower again. Every wait
// on what a person sees polls and ends once it shows, so the room costs a quiet run nothing.
int patient(int quietMs);

// A server, compositor or program the session keeps running until its end.
std::unique_ptr<QProcess> startProcess(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment);
// Asks it to end, then kills it when it does not.
void stopProcess(std::unique_ptr<QProcess>& process);
// A log's whole text as written so far ("" when there is none yet).
QString fileText(const QString& path);

// The program started on a Wayland session as a person's desktop starts it, to run through its
// Xwayland: on a Qt whose Wayland client may crash the program as a window hides (before 6.8.2)
// the program takes Xwayland by itself; on a later Qt it is asked to.
void throughXwayland(QProcessEnvironment& environment, const QString& waylandSocket,
                     const QString& x11Display);

} // namespace e2e

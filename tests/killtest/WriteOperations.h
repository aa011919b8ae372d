#pragma once

#include <QString>
#include <QStringList>

// The program's writing operations as the crash test drives them: each one, run with
// version 0 or 1, leaves its file in one of two known states, so that a run killed at any
// moment can be checked against both.
namespace killtest {

// The operations, by the name the helper takes on its command line. "pdf", a PDF export
// outside the data root, is not among them: a PDF is dated, so its two versions are not two
// known contents.
QStringList operations();

// Prepares `folder` for the operation (the game it changes, its data folders...).
void prepare(const QString& operation, const QString& folder);
// Runs the operation once towards `version`; false when it reported a failure.
bool run(const QString& operation, const QString& folder, int version);
// The setting the first-run operation writes with each version.
QString settingValue(int version);
// The file the operation writes.
QString target(const QString& operation, const QString& folder);
// The partial record the operation's file ends with, which every change keeps.
QByteArray strayTail(const QString& operation);
// The data root below `folder`, which the start-up clears of what killed writes left.
QString dataRoot(const QString& folder);

} // namespace killtest

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DataPaths;
class InterfaceTexts;

namespace shell {
class FileCopier;
}

// Export of one game file to a folder of the organiser's choice, and import of a game
// file into the games folder. Every check and outcome is told through the notices.
namespace shell::exchange {

// The kind a game file's header gives: "A" automatic, "M" manual, "Z" unreadable, empty
// for a missing file or a record 0 that is no header. The games layer answers it.
using GameKindReader = std::function<QString(const QString& path)>;

// The games the window offers: the ".dat" files (extension compared exactly) of the games
// folder the settings name, in the listing order; two placeholder lines when the
// settings name none.
QStringList CreationListeCarteCbx();

// Copies the game `gameName` (with ".dat") of the games folder into `exportFolder`.
bool exportGame(const InterfaceTexts& texts, const DataPaths& paths, const GameKindReader& kindOf,
                FileCopier& copier, const QString& gameName, const QString& exportFolder);
// Copies the game file `file` into the games folder under its own name.
bool importGame(const InterfaceTexts& texts, const DataPaths& paths, const GameKindReader& kindOf,
                FileCopier& copier, const QString& file);

} // namespace shell::exchange

#pragma once

#include <QString>

class InterfaceTexts;

// Renaming a game: the typed name made fit for a file name, the checks, the rename of the
// game file and the message of each refusal. Builds without any window.
namespace shell::renom {

enum class Outcome { Renamed, EmptyName, UnfitName, NoFolder, OldMissing, NameUsed, Refused };

// The game file a typed name gives in `folder` (which ends with "/"): the name cleaned
// of the characters a file name cannot hold, then ".dat".
QString cheminNouveauNom(const QString& folder, const QString& typed);

// Renames the game `oldName` (without ".dat") of `folder` to the typed name, or tells the
// organiser why not; a name differing only in case from a game's is that game's name, and
// a rename the file system refuses is told with its cause.
Outcome BtnValidNom(const InterfaceTexts& texts, const QString& folder, const QString& oldName,
                    const QString& typed);

} // namespace shell::renom

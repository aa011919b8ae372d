#pragma once

#include "platform/FileFailure.h"

#include <QString>

#include <utility>
#include <vector>

// The quick pass that puts many whole temporaries in place at once (a restore): its list
// of renames reaches the disk before the first, so that a pass cut short is finished by the
// next start instead of leaving old and new files mixed.
namespace platform::renamepass {

// Temporary and target, each a path below the root with "/" separators.
using Renames = std::vector<std::pair<QString, QString>>;

// The list of the pass below `root` ("<root>/.pellandra~renames").
QString listPath(const QString& root);
// Writes the list and flushes it before the pass begins.
bool begin(const QString& root, const Renames& renames, FileFailure* failure = nullptr);
// Removes the list once the pass has ended, durably.
void end(const QString& root);
// At start-up: the temporaries a cut pass left are renamed into place, then the list goes.
// Only a temporary of its target's name, in its folder below the root, is renamed.
void finish(const QString& root);

} // namespace platform::renamepass

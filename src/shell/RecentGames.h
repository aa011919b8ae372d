#pragma once

#include <QString>

#include <array>

// The ten most recently created, renamed or taken-over games, newest first, kept in the
// settings ZRecent0 to ZRecent9 as full paths ("..." for an empty slot). Each operation
// writes the whole list and answers the slots as the panel shows them.
namespace shell::recent {

constexpr int kSlots = 10;
inline const QString kEmpty = QStringLiteral("...");

struct Slot {
  QString entry;   // what ZRecent<n> holds
  QString caption; // "3 - Name.dat"
  QString hint;    // "Name.dat", or "..." for an empty slot
};
using Slots = std::array<Slot, kSlots>;

// The list as stored; never started when ZRecent0 is empty or missing.
bool neverStarted();
Slots current();

// A new game file (full path, or empty to refresh): put first when it exists.
Slots FichRecentsCreationNvFic(const QString& path);
// A game renamed to `path`: it takes the first slot whose file is gone.
Slots FichRecentsRenommage(const QString& path);
// Removes the first slot whose file is gone; the following ones move up.
Slots FichRecentsSuppListeEtPremOuv();
// Deletes the ten settings: the list counts as never started again.
void DemandeSuppressionRaccRecent();

} // namespace shell::recent

/*
 * Keeps the ten recent-game settings and turns them into the slots the panel shows. Each operation
 * except the deletion reads the stored entries, builds a new list of ten, writes every setting
 * back through write or writeBlank, and returns slots matching what was written. An entry counts
 * as present only when it is not the "..." marker and its file exists; entries whose file is gone
 * become the marker.
 */
#include "shell/RecentGames.h"

#include "platform/Paths.h"
#include "shell/Settings.h"

#include <QFileInfo>
#include <QStringList>

namespace shell::recent {
namespace {

bool exists(const QString& entry) { return entry != kEmpty && platform::fileExists(entry); }

// Captions are numbered from 1. For example, n 2 with "/games/Fete.dat" gives the caption "3 -
// Fete.dat" and the hint "Fete.dat". An empty entry shows as the marker.
Slot slotFor(int n, const QString& entry) {
  const QString name = entry == kEmpty || entry.isEmpty() ? kEmpty : QFileInfo(entry).fileName();
  return {entry, QStringLiteral("%1 - %2").arg(n + 1).arg(name), name};
}

Slots write(const QStringList& entries) {
  Slots list;
  for (int n = 0; n < kSlots; ++n) {
    // A shorter list is padded with the marker, and entries past the tenth are dropped. A new path
    // put before ten stored entries therefore pushes the tenth one out.
    const QString entry = entries.value(n, kEmpty);
    settings::RecentGames.at(n).write(entry);
    list[n] = slotFor(n, entry);
  }
  return list;
}

// A list that was never started is written all blank: "n - " captions and `hint`.
Slots writeBlank(const QString& entry, const QString& hint) {
  Slots list;
  for (int n = 0; n < kSlots; ++n) {
    settings::RecentGames.at(n).write(entry);
    list[n] = {entry, QStringLiteral("%1 - ").arg(n + 1), hint};
  }
  return list;
}

QStringList stored() {
  QStringList entries;
  for (int n = 0; n < kSlots; ++n)
    entries.append(settings::RecentGames.at(n).read());
  return entries;
}

} // namespace

bool neverStarted() { return !settings::RecentGames.at(0).isSet(); }

Slots current() {
  const QStringList entries = stored();
  Slots list;
  for (int n = 0; n < kSlots; ++n)
    list[n] = slotFor(n, entries[n]);
  return list;
}

Slots FichRecentsCreationNvFic(const QString& path) {
  const bool added = !path.isEmpty() && platform::fileExists(path);
  // On a list never started, the new game stands alone in slot 1 with markers after it. Without a
  // new game, every slot is written as the marker.
  if (neverStarted()) return added ? write({path}) : writeBlank(kEmpty, kEmpty);
  QStringList entries;
  if (added) entries.append(path);
  for (const QString& entry : stored())
    entries.append(exists(entry) ? entry : kEmpty);
  return write(entries);
}

Slots FichRecentsRenommage(const QString& path) {
  if (neverStarted()) return writeBlank(QString(), QString());
  bool placed = false;
  QStringList entries;
  for (const QString& entry : stored()) {
    if (exists(entry)) {
      entries.append(entry);
    } else if (!placed) {
      placed = true;
      entries.append(platform::fileExists(path) ? path : kEmpty);
    } else {
      entries.append(kEmpty);
    }
  }
  return write(entries);
}

Slots FichRecentsSuppListeEtPremOuv() {
  if (neverStarted()) return writeBlank(QString(), QString());
  const QStringList old = stored();
  QStringList entries;
  bool removed = false;
  for (int n = 0; n < kSlots; ++n) {
    // Entries are kept up to the first gone one. From there, each slot takes the next slot's entry
    // when it is present, or the marker otherwise. For example, A, gone, B, C gives A, B, C, and
    // the last slot reads past the end, getting an empty string and so the marker.
    if (!removed && exists(old[n])) {
      entries.append(old[n]);
      continue;
    }
    removed = true;
    const QString next = old.value(n + 1);
    entries.append(exists(next) ? next : kEmpty);
  }
  return write(entries);
}

void DemandeSuppressionRaccRecent() {
  for (int n = 0; n < kSlots; ++n)
    if (settings::RecentGames.at(n).isSet()) settings::RecentGames.at(n).remove();
}

} // namespace shell::recent

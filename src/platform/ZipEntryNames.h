#pragma once

#include <QByteArray>
#include <QString>

// Names of zip entries as backups store them: in the OEM code page of Western Europe (850),
// without the Unicode-name flag, as the earlier products' backups hold them.
namespace platform::zip {

struct StoredName {
  QByteArray bytes;
  bool utf8 = false; // stored in UTF-8 with the Unicode-name flag
};

// The name in code page 850; in UTF-8 with the flag when a character lies outside it ("œ",
// "€") or its bytes would read back as UTF-8, so that no name is lost.
StoredName storedName(const QString& name);
// The name of an entry from its stored bytes: UTF-8 where they are valid UTF-8 (our older
// backups, with the flag; archives of zip on Linux, without), code page 850 otherwise.
QString entryName(const QByteArray& stored);

} // namespace platform::zip

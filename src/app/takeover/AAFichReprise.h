#pragma once

#include "platform/FileFailure.h"

#include <QString>

// The conversions of the earlier products' files into this program's records. Each
// reads the whole source, then writes the whole new file at once: a failure at any
// point leaves no new file. A trailing partial record of the source is ignored.
namespace takeover {

// Earlier cards (507-byte records) to a game file of `TCarte` records, card n staying
// record n; the header's `DispA` becomes this program's "AR".
bool CreaCarteTransfert(const QString& NomFichEc, const QString& source,
                        platform::FileFailure* failure = nullptr);

// Earlier addresses (164-byte records) to a players base of `TJoueur` records.
bool CreaBaseUtilsTransfert(const QString& NomFichEc, const QString& source,
                            platform::FileFailure* failure = nullptr);

} // namespace takeover

#pragma once

#include "platform/FileFailure.h"
#include "shell/Takeover.h"

#include <QString>

// The conversions of the earlier products' files into this program's records. Each
// reads the whole source, then writes the whole new file at once: a failure at any
// point leaves no new file. A trailing partial record of the source is ignored. A source
// without one whole record, or of more records than an earlier product ever wrote
// (MaxRecords), is refused.
namespace takeover {

using shell::takeover::Converted;

// Card numbers have five digits: no earlier file holds more records than this.
constexpr qint64 MaxRecords = 100'000;

// Earlier cards (507-byte records) to a game file of `TCarte` records, card n staying
// record n; the header's `DispA` becomes this program's "AR". A game file of this
// program's own 573-byte records is copied as it is; a source whose header and first card
// fit neither layout is refused.
Converted CreaCarteTransfert(const QString& NomFichEc, const QString& source,
                             platform::FileFailure* failure = nullptr);

// Earlier addresses (164-byte records) to a players base of `TJoueur` records.
Converted CreaBaseUtilsTransfert(const QString& NomFichEc, const QString& source,
                                 platform::FileFailure* failure = nullptr);

} // namespace takeover

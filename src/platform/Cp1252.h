#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the 8-bit character set of every text field in our data files.
// Qt 6 carries no such codec without ICU, so the table lives here.
namespace platform::cp1252 {

// Characters that Windows-1252 cannot hold become "?".
QByteArray encode(QStringView text);
QString decode(const char* bytes, qsizetype length);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }

} // namespace platform::cp1252

#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The program's fixed formats, whatever the desktop's regional settings: dates
// "dd/mm/yyyy", and numbers padded with zeros.
namespace platform {

// `text` preceded by "0" up to `length` characters (unchanged when already as long).
QString AddLeadingZeros(const QString& text, int length);

// "12/12/2026"
inline QString dateText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace platform

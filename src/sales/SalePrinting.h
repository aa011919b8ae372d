#pragma once

#include <QString>
#include <QStringList>

// What the direct sale prints: the print lines of the cards sold, when and how.
namespace sales {

// `LgnImpCarte` of the cards of `cards` whose records carry them, in that order.
QStringList printLines(const QString& gamePath, const QStringList& cards);

// `InfImp`: ask first ("D" or nothing), preview ("A"), never ("J"), print at once ("S").
enum class PrintMode { Ask, Preview, Never, Direct, Nothing };
PrintMode printMode(const QString& InfImp);

} // namespace sales

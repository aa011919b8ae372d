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

// Which layout prints a sale; `styleEntry` is the entry of the style list (`StylesPreDef`,
// 0 for none). A 75-ball game has no standard sheet: without a style it goes through the
// chosen model.
enum class SaleLayout { StandardSheet, Model, Styled };
SaleLayout saleLayout(bool bingo, bool customized, int styleEntry);

} // namespace sales

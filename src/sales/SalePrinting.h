#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the direct sale prints: the print lines of the cards sold, when and how.
namespace sales {

// `LgnImpCarte` of the cards of `cards` whose records carry them, in that order.
QStringList printLines(const QString& gamePath, const QStringList& cards);

// `InfImp`: ask first ("D" or nothing), preview ("A"), never ("J"), print at once ("S").
enum class PrintMode { Ask, Preview, Never, Direct, Nothing };
PrintMode printMode(const QString& InfImp);

// One of the 60 predefined card styles: entry 1 to 60 of the style list.
struct PredefinedStyle {
  QString NmPl, NmFicPl; // font family and font file
  int NbElt = 3;         // cards per page: 3 with two numbers, 1 with one
  int PlTG = 44, PlHT = 44, PlBS = 12, PlNum = 12, PlTxtPers = 12, PlTxtPub = 12;
  int Rectif1 = 100;
  unsigned Fcl = 0, Mcl = 0, Ccl = 0; // colours as $BBGGRR
};
// The 61 entries of the style list, entry 0 "no styling".
QStringList predefinedStyleNames(bool english);
std::optional<PredefinedStyle> predefinedStyle(int entry); // nothing for entry 0 or out of range

// Which layout prints a sale. A 75-ball game has no standard sheet: without a style it
// goes through the chosen model.
enum class SaleLayout { StandardSheet, Model, Styled };
SaleLayout saleLayout(bool bingo, bool customized, int styleEntry);

} // namespace sales

#pragma once

#include "printing/CardEdition.h"
#include "printing/CardLayouts.h"

#include <QString>
#include <QStringList>

#include <span>

struct CardStyle;

// The printed card layouts in one table, and the one choice of the layout of a card print
// job that card edition, reprint and direct sale share. A new layout is a function beside
// the others (CardLayouts.h), a kind and a row of the table.
namespace printing {

enum class LayoutKind {
  Model,           // the personalised model, drawn by the model renderer
  FourPerPage,     // `FormCreate`
  SheetsOfSix,     // `FormCreateAA`
  BingoSixPerPage, // `FormCreateBBParSix`
  Styled,          // `FormCreatePlanCartStyle`
  StyledBingo,     // `FormCreatePlanCartStyle_BNG`
};

// What a card print job lays out; each layout reads the fields it needs.
struct CardPrintJob {
  QStringList lines;                // print lines (`LgnImpCarte`)
  const CardStyle* style = nullptr; // the styled layouts
  QString CmtA{}, CmtB{};           // sheets of six: the two comment lines
  QString model{};                  // the model kind: the model's name, without ".dat"
  EditionTexts texts{};             // the model kind: texts that replace the model's own where not empty
};

using LayoutFunction = void (*)(platform::PageDocument& doc, const CardPrintJob& job,
                                const CardLayoutContext& context, CardBarCode& barCode);

struct PrintedLayout {
  LayoutKind kind;
  const char* caption; // what the layout prints, for readers of the code and of test reports
  int balls;           // the game kind whose print lines it takes: 90 or 75
  int cardsPerPage;
  LayoutFunction layOut;
};

// Every layout of the printing core; the model kind is not among them.
std::span<const PrintedLayout> printedLayouts();
const PrintedLayout& printedLayout(LayoutKind kind);

// The layout of a card print job.
struct LayoutChoice {
  LayoutKind kind;
  int style = 0; // entry of StylesPreDef() for the styled kinds
  bool operator==(const LayoutChoice&) const = default;
};
// The layout the presentation controls choose: a personalised model, or entry `styleIndex`
// of the style list (-1 when none is selected). Entry 0, or an entry past the list, is the
// standard layout for 90 balls and the model for 75 balls, which have no standard layout.
LayoutChoice chooseLayout(bool bingo, bool personalised, int styleIndex);

} // namespace printing

/*
 * Holds the fixed table of the five printed layouts, a lookup over it, and the choice of layout
 * for a card print job. Each row pairs a kind with a caption, a ball count, a card count per page
 * and a lambda that passes its layout function the job fields it needs. The styled rows
 * dereference `job.style`, so a job for those kinds must carry a style. `chooseLayout` sends
 * personalised jobs, and 75-ball jobs without a usable style, to the model kind, which has no row
 * here.
 */
#include "printing/PrintedLayouts.h"

#include "printing/CardStyles.h"

#include <array>

namespace printing {

namespace {

// The lambdas capture nothing, so each converts to the plain `LayoutFunction` pointer. The order
// of the rows is the order `printedLayouts` reports.
constexpr std::array<PrintedLayout, 5> kLayouts{{
    {LayoutKind::FourPerPage, "90-ball cards four to a portrait page", 90, 4,
     [](platform::PageDocument& doc, const CardPrintJob& job, const CardLayoutContext& context,
        CardBarCode& barCode) { layoutFourPerPage(doc, job.lines, context, barCode); }},
    {LayoutKind::SheetsOfSix, "sheets of six 90-ball cards to a landscape page", 90, 6,
     [](platform::PageDocument& doc, const CardPrintJob& job, const CardLayoutContext& context,
        CardBarCode& barCode) { layoutSheetsOfSix(doc, job.lines, job.CmtA, job.CmtB, context, barCode); }},
    {LayoutKind::BingoSixPerPage, "75-ball cards six to a portrait page", 75, 6,
     [](platform::PageDocument& doc, const CardPrintJob& job, const CardLayoutContext& context,
        CardBarCode& barCode) { layoutBingoSixPerPage(doc, job.lines, context, barCode); }},
    {LayoutKind::Styled, "90-ball cards three to a page in a predefined style", 90, 3,
     [](platform::PageDocument& doc, const CardPrintJob& job, const CardLayoutContext& context,
        CardBarCode& barCode) { layoutStyled(doc, job.lines, *job.style, context, barCode); }},
    {LayoutKind::StyledBingo, "75-ball cards four to a page in a predefined style", 75, 4,
     [](platform::PageDocument& doc, const CardPrintJob& job, const CardLayoutContext& context,
        CardBarCode& barCode) { layoutStyledBingo(doc, job.lines, *job.style, context, barCode); }},
}};

} // namespace

std::span<const PrintedLayout> printedLayouts() { return kLayouts; }

const PrintedLayout& printedLayout(LayoutKind kind) {
  // A linear search over five rows; kinds are unique in the table, so the first match is the only
  // one.
  for (const PrintedLayout& layout : kLayouts)
    if (layout.kind == kind) return layout;
  // Only the model kind has no row. Asking for it trips the assertion in debug builds, and
  // otherwise falls through to the first row, the four-per-page layout.
  Q_ASSERT_X(false, "printedLayout", "the model kind is the model renderer's");
  return kLayouts.front();
}

LayoutChoice chooseLayout(bool bingo, bool personalised, int styleIndex) {
  // Personalised wins over any style. Example: bingo with styleIndex 0 or -1 gives Model, and 90
  // balls with styleIndex 2 gives Styled with style 2 when kStyleCount is at least 2.
  if (personalised) return {LayoutKind::Model};
  if (styleIndex >= 1 && styleIndex <= kStyleCount)
    return {bingo ? LayoutKind::StyledBingo : LayoutKind::Styled, styleIndex};
  return {bingo ? LayoutKind::Model : LayoutKind::FourPerPage};
}

} // namespace printing

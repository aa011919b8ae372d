#pragma once

#include "models/TPresPers.h"

#include <QRect>

#include <array>

// Where everything of one card element lies on the page, in millimetres: the card, its
// cells, its text lines, its number box, its coupon and its marker. Computed once per job
// for every card element; each card then only reads it.
namespace models {

struct MmRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const MmRect&) const = default;
  // In page units (0.01 mm), the same whatever the screen's scale.
  QRect units() const { return QRect(left * 100, top * 100, (right - left) * 100, (bottom - top) * 100); }
};

// The model's choice, or the caller's when given; the print path trims both (`Lct...`).
QString chooseText(const QString& ValOrigine, const QString& ValSiModif, bool trim);
// The coupon of an element is on when the chosen switch is neither "N" nor empty.
bool couponOn(const models::tprespers::Element& element, const QString& CpnYN, bool trim);

struct ElementGeometry {
  int columns = 9, rows = 3; // loto 9 x 3; bingo 5 x 6, the first row holding "BINGO"
  bool coupon = false;
  // Column j and row i from 1 (index 0 unused).
  std::array<int, 10> CsLft{}, CsRgt{};
  std::array<int, 7> CsTop{}, CsBtm{};
  MmRect Crt;                                    // the card, shifted 50 mm right by a coupon
  MmRect CmtHt, CmtBs, CmtBsNm, Nm;              // loto text lines, and the bottom one beside the number box
  MmRect CmtBnCdr;                               // bingo: the text frame under the card (19 mm at most)
  MmRect CpnRct, CpnRctH1, CpnRctH2, CpnRctBNum; // coupon: box, two text lines, card number
  std::array<int, 3> CpnTraitTop{};              // three horizontal coupon lines
  int CpnTraitLeft = 0, CpnTraitRight = 0;
  MmRect Marker; // the element's label on the editor's preview

  MmRect cell(int row, int column) const { return {CsLft[column], CsTop[row], CsRgt[column], CsBtm[row]}; }
};

// The geometry of card element `element` from the fields of its construction mode.
ElementGeometry elementGeometry(const models::tprespers::Element& element, bool bingo, const QString& CpnYN,
                                bool trim);

} // namespace models

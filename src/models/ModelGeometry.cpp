/*
 * Works out where every part of one card element lies on the page, in millimetres, from that
 * element's own fields. elementGeometry reads each size from one of two field sets, chosen by the
 * element's mode. It moves the card 50 mm right when the coupon is on, then steps the columns and
 * rows out from the card's corner. The text lines go under the card for bingo and between the rows
 * for loto. chooseText and couponOn decide the coupon switch: a caller's value, when not empty,
 * overrides the model's.
 */
#include "models/ModelGeometry.h"

namespace models {

using namespace models::tprespers;

// With trim, a caller's value of only spaces is still chosen over the model's and then trims to
// empty.
QString chooseText(const QString& ValOrigine, const QString& ValSiModif, bool trim) {
  if (!trim) return ValSiModif.isEmpty() ? ValOrigine : ValSiModif;
  return ValSiModif.isEmpty() ? ValOrigine.trimmed() : ValSiModif.trimmed();
}

bool couponOn(const Element& element, const QString& CpnYN, bool trim) {
  const QString chosen = chooseText(element.text(TxtCpnYN), CpnYN, trim);
  // Empty and "N" turn the coupon off; any other text, such as "Y", turns it on.
  return !chosen.isEmpty() && chosen != QLatin1String("N");
}

ElementGeometry elementGeometry(const Element& e, bool bingo, const QString& CpnYN, bool trim) {
  // Mode "2" reads the "B" fields; any other mode, empty included, reads the first set.
  const bool second = e.text(SensCartCase1CaseCart2) == QLatin1String("2");
  const auto pick = [&](Field first, Field other) { return e.number(second ? other : first); };
  const int L = pick(CarteLeftDmr, CarteLeftDmrB), T = pick(CarteTopDmr, CarteTopDmrB);
  const int W = pick(CarteLong, CarteLongB), H = pick(CarteLarg, CarteLargB);
  const int cw = pick(CasesCsCtLong, CasesCsCtLongB), ch = pick(CasesCsCtLarg, CasesCsCtLargB);
  const int hd = pick(CartHrzIntervDmr, CartHrzIntervDmrB), hi = pick(CartHrzInterv, CartHrzIntervB);
  const int hf = pick(CartHrzIntervFin, CartHrzIntervFinB);
  const int vd = pick(CartVrtIntervDmr, CartVrtIntervDmrB), vi = pick(CartVrtInterv, CartVrtIntervB);

  ElementGeometry g;
  // Cells count from 1, so the arrays of 10 and 7 hold at most 9 columns and 6 rows.
  g.columns = bingo ? 5 : 9;
  g.rows = bingo ? 6 : 3;
  g.coupon = couponOn(e, CpnYN, trim);
  const int D = L + (g.coupon ? 50 : 0);
  for (int j = 1; j <= g.columns; ++j) {
    // Example: L = 10 with a coupon gives D = 60; with hd = 5, cw = 20 and hi = 2, column 1 spans
    // 65 to 85 and column 2 spans 87 to 107.
    g.CsLft[j] = D + hd + (j - 1) * (cw + hi);
    g.CsRgt[j] = g.CsLft[j] + cw;
  }
  for (int i = 1; i <= g.rows; ++i) {
    g.CsTop[i] = T + vd + (i - 1) * (ch + vi);
    g.CsBtm[i] = g.CsTop[i] + ch;
  }
  g.Crt = {D, T, D + W, T + H};
  if (bingo) {
    g.CmtHt = {D + hd, T + H + 1, D + W - hf, T + H + 9};
    g.CmtBs = {D + hd, g.CmtHt.bottom + 1, D + W - hf, g.CmtHt.bottom + 9};
    g.CmtBnCdr = {D, T + H, D + W, T + H + 19};
  } else {
    // In the gaps between the rows, 1 mm from each.
    const int top = T + vd + ch + 1;
    g.CmtHt = {D + hd, top, D + W - hf, top + vi - 2};
    // Row 2 ends at T + vd + 2ch + vi, so this line starts 1 mm below it, in the gap before row 3.
    const int bottom = top + ch + vi;
    g.CmtBs = {D + hd, bottom, D + W - hf, bottom + vi - 2};
    // The number box Nm is 20 mm wide, and the text beside it starts 1 mm past it.
    g.CmtBsNm = {D + hd + 21, bottom, D + W - hf, bottom + vi - 2};
    g.Nm = {D + hd, bottom, D + hd + 20, bottom + vi - 2};
  }
  if (g.coupon) {
    // The coupon takes the 50 mm at the model's own left edge that the shifted card left free.
    g.CpnRct = {L, T, L + 50, T + H};
    const int middle = T + H / 2;
    // Example: T = 20 and H = 60 give lines at 42, 50 and 58.
    g.CpnTraitTop = {middle, middle - 8, middle + 8};
    g.CpnTraitLeft = L + 7;
    g.CpnTraitRight = L + 43;
    g.CpnRctH1 = {L + 5, T + 2, L + 46, T + 10};
    g.CpnRctH2 = {L + 5, T + 12, L + 46, T + 18};
    g.CpnRctBNum = {L + 12, T + H - 10, L + 38, T + H - 3};
  }
  g.Marker = {D + 5, T + 2, D + 35, T + 11};
  return g;
}

} // namespace models

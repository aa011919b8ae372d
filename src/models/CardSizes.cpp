#include "models/CardSizes.h"

namespace models {

using namespace models::tprespers;

namespace {
// Shares of the card (per cent) given to the cells and to the inner intervals, and the
// cells across and down (a bingo card has its heading row above five rows of numbers).
struct Shares {
  int cellsAcross, cellsDown, gapsAcross, gapsDown, nx, ny;
};
constexpr Shares Loto{80, 71, 14, 17, 9, 3};
constexpr Shares Bingo{77, 77, 12, 12, 5, 6};
} // namespace

qint32 roundHalfEven(qint64 num, qint64 den) {
  qint64 q = num / den;
  qint64 r = num % den;
  if (r < 0) { // floor division
    --q;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1))) ++q;
  return static_cast<qint32>(q);
}

void deriveCardFirst(Element& e, bool bingo) {
  const Shares& s = bingo ? Bingo : Loto;
  const qint64 l = e.number(CarteLong), w = e.number(CarteLarg);
  e.setNumber(CasesCsCtLong, roundHalfEven(roundHalfEven(l * s.cellsAcross, 100), s.nx));
  e.setNumber(CasesCsCtLarg, roundHalfEven(roundHalfEven(w * s.cellsDown, 100), s.ny));
  e.setNumber(CartHrzInterv, roundHalfEven(roundHalfEven(l * s.gapsAcross, 100), s.nx - 1));
  e.setNumber(CartVrtInterv, roundHalfEven(roundHalfEven(w * s.gapsDown, 100), s.ny - 1));
  const qint32 hEnds =
      roundHalfEven(l - s.nx * e.number(CasesCsCtLong) - (s.nx - 1) * e.number(CartHrzInterv), 2);
  const qint32 vEnds =
      roundHalfEven(w - s.ny * e.number(CasesCsCtLarg) - (s.ny - 1) * e.number(CartVrtInterv), 2);
  e.setNumber(CartHrzIntervDmr, hEnds);
  e.setNumber(CartHrzIntervFin, hEnds);
  e.setNumber(CartVrtIntervDmr, vEnds);
  e.setNumber(CartVrtIntervFin, vEnds);
}

void deriveCellsFirst(Element& e, bool bingo) {
  const Shares& s = bingo ? Bingo : Loto;
  e.setNumber(CarteLongB, e.number(CartHrzIntervDmrB) + s.nx * e.number(CasesCsCtLongB) +
                              (s.nx - 1) * e.number(CartHrzIntervB) + e.number(CartHrzIntervFinB));
  e.setNumber(CarteLargB, e.number(CartVrtIntervDmrB) + s.ny * e.number(CasesCsCtLargB) +
                              (s.ny - 1) * e.number(CartVrtIntervB) + e.number(CartVrtIntervFinB));
}

} // namespace models

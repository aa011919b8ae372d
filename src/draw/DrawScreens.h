#pragma once

#include <QString>
#include <QStringList>

// What the draw preparation hands to a draw screen when the draw starts. The screens live
// above the draw subsystem's windows, so the program supplies them through this interface
// and tests record what they would have received.
namespace draw {

struct DrawStart {
  QStringList cardLines; // `ITGE`: the whole card line of each card in play, in list order
  QString gamePath;      // `LocFic`
  bool bingo = false;    // the 75-ball screen, else the 90-ball one
  // 90-ball screen only.
  bool boardBlocked = false; // `DdeBlocStrGrd`
  QString stageName;         // empty: no stage name shown
  // 75-ball screen only: name and 25-square string of patterns A and B, empty for none.
  QString patternA, squaresA, patternB, squaresB;
};

class DrawScreens {
public:
  virtual ~DrawScreens() = default;
  // Shows the draw screen modally and returns when it has been closed.
  virtual void showDraw(const DrawStart& start) = 0;
};

} // namespace draw

/*
 * Maps the stored full-screen mode to the page a number appears on, at reveal and while rolling,
 * and maps a page to its stored code.
 */
#include "draw/FullScreenPages.h"

namespace draw {

DrawPage revealPage(const QString& mode, bool numberBeside) {
  if (mode == u"P") return numberBeside ? DrawPage::Board : DrawPage::Number;
  return mode == u"O" ? DrawPage::Number : DrawPage::Operator;
}

DrawPage rollingPage(const QString& mode, bool numberBeside, bool numberPageChosen) {
  // In board mode numberPageChosen plays no part: the rolling page is the reveal page.
  if (mode == u"P") return revealPage(mode, numberBeside);
  return numberPageChosen ? DrawPage::Number : DrawPage::Operator;
}

QString pageCode(DrawPage page) {
  switch (page) {
  case DrawPage::Operator: return QStringLiteral("N");
  case DrawPage::Number: return QStringLiteral("PE");
  case DrawPage::Board: break;
  }
  return QStringLiteral("G");
}

} // namespace draw

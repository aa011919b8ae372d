/*
 * Maps the InfImp setting to a print mode. An empty value counts as "D", and any unknown value
 * gives Nothing.
 */
#include "sales/SalePrinting.h"

namespace sales {

PrintMode printMode(const QString& InfImp) {
  if (InfImp.isEmpty() || InfImp == u"D") return PrintMode::Ask;
  if (InfImp == u"A") return PrintMode::Preview;
  if (InfImp == u"J") return PrintMode::Never;
  if (InfImp == u"S") return PrintMode::Direct;
  return PrintMode::Nothing;
}

} // namespace sales

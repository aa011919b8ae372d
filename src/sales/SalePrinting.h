#pragma once

#include <QString>

// When and how the direct sale prints the cards sold (their print lines come from
// printing::printLinesOf).
namespace sales {

// `InfImp`: ask first ("D" or nothing), preview ("A"), never ("J"), print at once ("S").
enum class PrintMode { Ask, Preview, Never, Direct, Nothing };
PrintMode printMode(const QString& InfImp);

} // namespace sales

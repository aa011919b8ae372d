#pragma once

#include "platform/Record.h"

#include <QList>
#include <QString>

#include <optional>

// The winning-pattern file "LstPtrn.dat" of the Masques folder: 248-byte records, one per
// pattern ever added; a deleted pattern keeps its record with its hidden flag set.
namespace draw::tmasque {

enum Field { ID, Code, Nom, Desc, Pattern, PatternB, Hide, Hide2, SpareA, SpareB, Tail };

const platform::RecordLayout& layout();
bool hidden(const platform::Record& record); // the flag byte, not a text

struct Choice {
  QString name;
  int id = -1; // -1 for "(Vide)", no pattern
};

// The entries of a pattern list: "(Vide)" and every visible pattern, sorted by name;
// nullopt when the file cannot be read.
std::optional<QList<Choice>> choices(const QString& patternFile);

// Name and 25-square string of the last record with this `ID`; empty when none.
QString patternName(const QString& patternFile, int id);
QString patternSquares(const QString& patternFile, int id);

} // namespace draw::tmasque

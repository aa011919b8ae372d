#include "draw/TMasque.h"

#include "platform/RecordFile.h"

#include <algorithm>

namespace draw::tmasque {

const platform::RecordLayout& layout() {
  using platform::FieldKind;
  // The two flags are single bytes; a text of capacity 0 reserves exactly one.
  static const platform::RecordLayout layout(QStringLiteral("TMasque"), {{"ID", 0, FieldKind::Int32},
                                                                         {"Code", 8},
                                                                         {"Nom", 25},
                                                                         {"Desc", 25},
                                                                         {"Pattern", 60},
                                                                         {"PatternB", 55},
                                                                         {"Hide", 0},
                                                                         {"Hide2", 0},
                                                                         {"SpareA", 30},
                                                                         {"SpareB", 30},
                                                                         {"Tail", 1}});
  return layout;
}

bool hidden(const platform::Record& record) { return record.bytes().at(layout().field(Hide).offset) != 0; }

std::optional<QList<Choice>> choices(const QString& patternFile) {
  const auto records = platform::RecordFile(patternFile, layout()).readAll();
  if (!records) return std::nullopt;
  QList<Choice> list{{QStringLiteral("(Vide)"), -1}};
  for (const platform::Record& record : *records)
    if (!hidden(record)) list.append({record.text(Nom), record.integer(ID)});
  std::stable_sort(list.begin(), list.end(), [](const Choice& a, const Choice& b) {
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
  });
  return list;
}

namespace {

QString lastWithId(const QString& patternFile, int id, int field) {
  QString found;
  if (const auto records = platform::RecordFile(patternFile, layout()).readAll())
    for (const platform::Record& record : *records)
      if (record.integer(ID) == id) found = record.text(field);
  return found;
}

} // namespace

QString patternName(const QString& patternFile, int id) { return lastWithId(patternFile, id, Nom); }
QString patternSquares(const QString& patternFile, int id) { return lastWithId(patternFile, id, Pattern); }

} // namespace draw::tmasque

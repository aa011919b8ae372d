#include "shell/Texts.h"

#include <QDir>
#include <QFile>

const Texts& Texts::builtIn() {
  static const Texts texts = [] {
    QByteArray all;
    const QDir folder(QStringLiteral(":/texts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly)) all += file.readAll() + '\n';
    }
    return parse(all);
  }();
  return texts;
}

Texts Texts::parse(const QByteArray& tsv, QStringList* problems) {
  Texts texts;
  int lineNumber = 0;
  for (const QByteArray& raw : tsv.split('\n')) {
    ++lineNumber;
    const QString line = QString::fromUtf8(raw).remove(u'\r');
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList cells = line.split(u'\t');
    bool isNumber = false;
    const int id = cells.value(1).toInt(&isNumber);
    const bool knownTable = cells[0] == QLatin1String("Lgn") || cells[0] == QLatin1String("LgnC");
    if (cells.size() != 4 || !isNumber || !knownTable) {
      if (problems) problems->append(QStringLiteral("line %1: %2").arg(lineNumber).arg(line));
      continue;
    }
    QHash<int, Entry>& table = cells[0] == QLatin1String("Lgn") ? texts.lgn_ : texts.lgnc_;
    if (table.contains(id) && problems)
      problems->append(QStringLiteral("line %1: %2 %3 given twice").arg(lineNumber).arg(cells[0]).arg(id));
    table.insert(id, Entry{cells[2], cells[3]});
  }
  return texts;
}

const Texts::Entry* Texts::find(Table table, int id) const {
  const QHash<int, Entry>& rows = table == Table::Lgn ? lgn_ : lgnc_;
  const auto it = rows.constFind(id);
  return it == rows.constEnd() ? nullptr : &*it;
}

// Checks the text tables at build time, before any test runs: a row at an id this program does not
// carry, on a gap, given twice or malformed fails the build, named by its file and its own line
// with the ids a new text may take (Texts::parse).
//   check_texts <stamp written when they are sound> <table.tsv>...
#include "shell/Texts.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: check_texts <stamp> <table.tsv>...\n");
    return 2;
  }
  QList<Texts::TableFile> files;
  for (int i = 2; i < argc; ++i) {
    QFile table(QString::fromLocal8Bit(argv[i]));
    if (!table.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    files.append({QStringLiteral("resources/texts/") + QFileInfo(table).fileName(), table.readAll()});
  }
  QStringList problems;
  Texts::parse(files, &problems);
  for (const QString& problem : problems)
    std::fprintf(stderr, "%s\n", qPrintable(problem));
  if (!problems.isEmpty()) return 1;
  QFile stamp(QString::fromLocal8Bit(argv[1]));
  return stamp.open(QIODevice::WriteOnly) ? 0 : 1;
}

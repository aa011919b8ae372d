// Every text the sources call by name must have its words in both languages, so a missing
// text fails here rather than showing an empty label to a user.
#include "shell/Texts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using Ranges = std::initializer_list<std::pair<int, int>>;

// Ranges are inclusive at both ends: with {34, 36}, ids 34 to 36 match and 37 does not.
bool within(Ranges ranges, int id) {
  for (const auto& [first, last] : ranges)
    if (id >= first && id <= last) return true;
  return false;
}

// The entries that are empty in English by design: hidden controls, or captions that a
// window's other table overwrites.
constexpr Ranges emptyEnglishLgn = {{34, 36},   {192, 198}, {396, 396}, {404, 404},
                                    {458, 458}, {601, 644}, {646, 700}};
constexpr Ranges emptyEnglishLgnC = {
    {92, 101},    {120, 124},   {132, 133},   {232, 232},   {442, 442},   {498, 498},   {528, 528},
    {530, 531},   {540, 540},   {591, 591},   {597, 597},   {605, 605},   {649, 649},   {704, 704},
    {708, 708},   {767, 767},   {805, 805},   {814, 814},   {826, 827},   {835, 835},   {849, 849},
    {851, 851},   {869, 872},   {897, 897},   {932, 932},   {1069, 1069}, {1089, 1089}, {1097, 1097},
    {1151, 1151}, {1155, 1156}, {1158, 1158}, {1250, 1251}, {1278, 1278}, {1281, 1281}};
// Empty in French too.
constexpr Ranges emptyFrenchLgn = {{646, 646}};
constexpr Ranges emptyFrenchLgnC = {{704, 704}};

// One use of texts::Name in the sources: the name, and where it appears as "path:line".
struct Use {
  QString name;
  QString where;
};

// Walks every .cpp and .h file under src, subfolders included, skipping any file that cannot be
// opened, and records each texts:: use.
QList<Use> namedUses() {
  static const QRegularExpression call(QStringLiteral("\\btexts::(\\w+)"));
  QList<Use> uses;
  QDirIterator files(QStringLiteral(PELLANDRA_SOURCE_DIR "/src"),
                     {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString source = QString::fromUtf8(file.readAll());
    for (const QRegularExpressionMatch& m : call.globalMatch(source)) {
      // The line number is the count of newlines before the match, plus one.
      const int line = source.left(m.capturedStart()).count(u'\n') + 1;
      uses.append(
          {m.captured(1), QStringLiteral("%1:%2").arg(path.mid(sizeof(PELLANDRA_SOURCE_DIR))).arg(line)});
    }
  }
  return uses;
}

TEST(TextsSourceTest, EveryNamedTextHasItsWords) {
  const QList<Use> uses = namedUses();
  // If no use comes from a path containing "gauge", the scan missed the sources, and the test
  // stops instead of passing with nothing checked.
  const bool sawGauge =
      std::any_of(uses.begin(), uses.end(), [](const Use& u) { return u.where.contains("gauge"); });
  ASSERT_TRUE(sawGauge) << "the scan did not reach the sources";
  // Maps each text name to its table and id; insert() replaces an existing entry, so a name found
  // in both tables keeps its LgnC entry.
  QHash<QString, std::pair<Texts::Table, int>> byName;
  const Texts& texts = Texts::builtIn();
  for (const Texts::Table table : {Texts::Table::Lgn, Texts::Table::LgnC})
    for (auto row = texts.rows(table).cbegin(); row != texts.rows(table).cend(); ++row)
      byName.insert(row->name, {table, row.key()});
  for (const Use& use : uses) {
    const std::string name = QStringLiteral("%1 at %2").arg(use.name, use.where).toStdString();
    // An unknown name is reported and skipped, since there is no entry to check.
    if (!byName.contains(use.name)) {
      ADD_FAILURE() << name << " names no text";
      continue;
    }
    const auto [table, id] = byName.value(use.name);
    const bool lgn = table == Texts::Table::Lgn;
    const Texts::Entry* entry = texts.find(table, id);
    // English may be empty only for ids in the table's allowed ranges; the French check that
    // follows is also waived when inTable(table, id, false) is false.
    EXPECT_TRUE(!entry->english.isEmpty() || within(lgn ? emptyEnglishLgn : emptyEnglishLgnC, id))
        << name << " is empty in English";
    // 370 and 1363 exist only in English; their French row stays empty.
    EXPECT_TRUE(!entry->french.isEmpty() || !Texts::inTable(table, id, false) ||
                within(lgn ? emptyFrenchLgn : emptyFrenchLgnC, id))
        << name << " is empty in French";
  }
}

} // namespace

/*
 * Registers a style's TrueType file with the application once per path, under a mutex. It then
 * maps the style's family name onto the face the file holds through a font substitution.
 */
#include "printing/StyleFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace printing {

bool registerStyleFont(const QString& folder, const QString& file, const QString& family) {
  if (!file.toUpper().endsWith(QLatin1String(".TTF"))) return false;
  const QString path = folder + u'/' + file;
  static QMutex mutex;
  static QHash<QString, QString> registered; // path -> the face's family
  const QMutexLocker lock(&mutex);
  auto known = registered.constFind(path);
  // A failed load is cached as well, as an empty family. The file is then never tried again, and
  // later calls return false at once.
  if (known == registered.constEnd()) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    known = registered.insert(path, families.value(0));
  }
  if (known->isEmpty()) return false;
  // The substitution is inserted only once for each pair of family and face.
  if (known.value() != family && !QFont::substitutes(family).contains(known.value()))
    QFont::insertSubstitution(family, known.value());
  return true;
}

} // namespace printing

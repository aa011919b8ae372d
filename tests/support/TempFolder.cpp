/*
 * Fixture file helpers for a test's temporary folder: `write` puts bytes at a name inside it and
 * `read` loads any path's bytes.
 */
#include "support/TempFolder.h"

#include <QFile>

QString TempFolder::write(const QString& name, const QByteArray& content) const {
  const QString path = file(name);
  QFile out(path);
  // When the file cannot be opened nothing is written, yet the path is still returned.
  if (out.open(QIODevice::WriteOnly)) out.write(content);
  return path;
}

QByteArray TempFolder::read(const QString& path) {
  QFile in(path);
  // A missing or unreadable file reads as an empty array, the same as an empty file.
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

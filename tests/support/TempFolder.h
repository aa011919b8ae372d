#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder for one test, removed with it.
class TempFolder {
public:
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }
  // Writes `content` to `name` directly (no atomic replacement), for fixtures.
  QString write(const QString& name, const QByteArray& content) const;
  static QByteArray read(const QString& path);

private:
  QTemporaryDir dir_;
};

#include "platform/WholeFile.h"

#include <QFile>

namespace platform {

bool openForReading(QFile& file, QString* error) {
  if (file.open(QIODevice::ReadOnly)) return true;
  if (error) *error = file.errorString();
  return false;
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error) {
  QFile file(path);
  if (!openForReading(file, error)) return std::nullopt;
  QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  return content;
}

} // namespace platform

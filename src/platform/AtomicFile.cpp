#include "platform/AtomicFile.h"

#include <QSaveFile>

namespace platform {

bool replaceFile(const QString& path, const std::function<bool(QIODevice&)>& writeContent, QString* error) {
  QSaveFile file(path);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (!writeContent(file)) {
    if (error)
      *error =
          file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("writing was abandoned");
    file.cancelWriting();
    return false;
  }
  // commit() flushes, syncs to disk and renames; it fails if any write failed before.
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool replaceFile(const QString& path, QByteArrayView content, QString* error) {
  return replaceFile(
      path, [content](QIODevice& out) { return out.write(content.data(), content.size()) == content.size(); },
      error);
}

} // namespace platform

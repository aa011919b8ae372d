// PDF export of a page document.
#include "platform/PagedOutput.h"

#include "platform/AtomicFile.h"

#include <QPdfWriter>

namespace platform {

bool exportPdf(const PageDocument& document, const QString& path, QString* error) {
  if (document.pageCount() == 0) {
    if (error) *error = QStringLiteral("The document has no page.");
    return false;
  }
  FileFailure failure;
  const bool written = replaceFile(
      path,
      [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Pellandra"));
        writer.setResolution(600);
        return paintPages(document, writer, everyPage(document));
      },
      &failure);
  if (!written && error) *error = failure.detail;
  return written;
}

} // namespace platform

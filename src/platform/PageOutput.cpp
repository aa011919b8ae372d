// PDF export of a page document.
#include "platform/PagedOutput.h"

#include "platform/AtomicFile.h"

#include <QPdfWriter>

namespace platform {

// An empty document is refused before replaceFile runs, so the file at path is left as it was.
bool exportPdf(const PageDocument& document, const QString& path, FileFailure* failure) {
  if (document.pageCount() == 0)
    return failWith(failure, {0, QFileDevice::WriteError, QStringLiteral("the document has no page")});
  return replaceFile(
      path,
      [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Pellandra"));
        // Sets the writer to 600 dots per inch; every page of the document is then painted.
        writer.setResolution(600);
        return paintPages(document, writer, everyPage(document));
      },
      failure);
}

} // namespace platform

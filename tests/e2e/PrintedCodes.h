#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class XSession;

// Printed pages read back as a scanner and an eye would: pages rendered by pdftoppm, codes
// decoded by zbarimg, and the bar code's rectangle checked for ink that is not its own.
namespace e2e {

struct PrintedPages {
  QList<QImage> pages; // 150 dpi, grey
  QStringList codes;   // every EAN-13 read, page after page
};
PrintedPages readPdf(const XSession& session, const QString& pdfPath);
// The data digits of each code, without the check digit that the reader verified.
std::vector<std::string> dataDigits(const QStringList& codes);

// The rectangles of the bar codes' bars on a page: clusters of long thin dark runs.
QList<QRect> barCodeRectangles(const QImage& page);
// Columns inside a bar code's rectangle that are neither a whole bar nor a whole gap: the mark
// of other ink (a text line, another card) printed across the code.
int foreignInkColumns(const QImage& page, const QRect& code);

// Every bar code of the pages, upright or turned, and where other ink crosses one
// ("page 1 at 700,735").
struct CodeInk {
  int codes = 0;
  QStringList crossed;
};
CodeInk inkAcrossCodes(const PrintedPages& printed);

} // namespace e2e

#pragma once

#include <QImage>
#include <QList>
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
  QStringList codes;   // every EAN-13 read on them, sorted
};
PrintedPages readPdf(const XSession& session, const QString& pdfPath);
// The data digits of each code, without the check digit that the reader verified.
std::vector<std::string> dataDigits(const QStringList& codes);

// Every bar code of the pages, upright or turned, and where other ink crosses one
// ("page 1 at 700,735").
struct CodeInk {
  int codes = 0;
  QStringList crossed;
};
CodeInk inkAcrossCodes(const PrintedPages& printed);

} // namespace e2e

#pragma once

// How a failed expectation shows Qt's values: `QRect(16, 8 30x20)`, not "16-byte object <...>".
// Every test file is compiled with this header first (tests/CMakeLists.txt), so that each value
// prints alike wherever it is compared.
#include <QByteArray>
#include <QLine>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QStringView& value, std::ostream* os) { PrintTo(value.toString(), os); }
inline void PrintTo(const QByteArray& value, std::ostream* os) {
  *os << "QByteArray(\"" << value.toPercentEncoding(" !#$&'()*+,-./:;<=>?@[]^_`{|}~").toStdString() << "\")";
}
inline void PrintTo(const QStringList& value, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (i > 0) *os << ", ";
    PrintTo(value[i], os);
  }
  *os << '}';
}
inline void PrintTo(const QPoint& value, std::ostream* os) {
  *os << "QPoint(" << value.x() << ", " << value.y() << ')';
}
inline void PrintTo(const QPointF& value, std::ostream* os) {
  *os << "QPointF(" << value.x() << ", " << value.y() << ')';
}
inline void PrintTo(const QSize& value, std::ostream* os) {
  *os << "QSize(" << value.width() << 'x' << value.height() << ')';
}
inline void PrintTo(const QSizeF& value, std::ostream* os) {
  *os << "QSizeF(" << value.width() << 'x' << value.height() << ')';
}
inline void PrintTo(const QRect& value, std::ostream* os) {
  *os << "QRect(" << value.x() << ", " << value.y() << ' ' << value.width() << 'x' << value.height() << ')';
}
inline void PrintTo(const QRectF& value, std::ostream* os) {
  *os << "QRectF(" << value.x() << ", " << value.y() << ' ' << value.width() << 'x' << value.height() << ')';
}
inline void PrintTo(const QMargins& value, std::ostream* os) {
  *os << "QMargins(" << value.left() << ", " << value.top() << ", " << value.right() << ", " << value.bottom()
      << ')';
}
inline void PrintTo(const QLine& value, std::ostream* os) {
  *os << "QLine(" << value.x1() << ", " << value.y1() << " to " << value.x2() << ", " << value.y2() << ')';
}

#pragma once

// How a failed expectation shows Qt's values: `QRect(16, 8 30x20)`, `QColor(#ff0000)`, not
// "16-byte object <...>"; and a literal compared with a Qt text as the text it is, not as its
// address. Every test file is compiled with this header first (tests/CMakeLists.txt), so that
// each value prints alike wherever it is compared.
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QColor>
#include <QDebug>
#include <QLatin1StringView>
#include <QLine>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <type_traits>

inline void PrintTo(const QString& value, std::ostream* os) { *os << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QStringView& value, std::ostream* os) { PrintTo(value.toString(), os); }
inline void PrintTo(const QLatin1StringView& value, std::ostream* os) { PrintTo(QString(value), os); }
inline void PrintTo(const QChar& value, std::ostream* os) {
  *os << '\'' << QString(value).toStdString() << '\'';
}
inline void PrintTo(const QByteArray& value, std::ostream* os) {
  *os << "QByteArray(\"" << value.toPercentEncoding(" !#$&'()*+,-./:;<=>?@[]^_`{|}~").toStdString() << "\")";
}
inline void PrintTo(const QByteArrayView& value, std::ostream* os) { PrintTo(value.toByteArray(), os); }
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
// `QColor(#ff0000)`, `QColor(#ff0000, alpha 128)`; a colour of another kind names it
// (`QColor(Hsv #ff0000)`), since two colours of one look but other kinds are not equal; one
// finer than eight bits a channel shows its sixteen-bit channels, which equality compares.
inline void PrintTo(const QColor& value, std::ostream* os) {
  if (!value.isValid()) {
    *os << "QColor(invalid)";
    return;
  }
  static const char* const kSpecNames[] = {"Invalid", "Rgb", "Hsv", "Cmyk", "Hsl", "ExtendedRgb"};
  *os << "QColor(";
  if (value.spec() != QColor::Rgb) *os << kSpecNames[value.spec()] << ' ';
  *os << value.name(QColor::HexRgb).toStdString();
  if (value.alpha() != 255) *os << ", alpha " << value.alpha();
  const QRgba64 fine = value.rgba64();
  if (value.spec() == QColor::Rgb && fine != QRgba64::fromArgb32(value.rgba())) {
    *os << ", 16-bit " << fine.red() << ' ' << fine.green() << ' ' << fine.blue() << ' ' << fine.alpha();
  }
  *os << ')';
}

// Any other Qt value or enumeration as Qt's debug stream shows it (`QDate("2024-01-02")`,
// `QVariant(int, 5)`, `Qt::Key_Escape`); Qt's containers print element by element through the
// printers above.
template <typename T>
concept QtDebugPrintable = (std::is_class_v<T> || std::is_enum_v<T>)&&!requires(const T& value) {
  value.begin();
}
&&requires(QDebug debug, const T& value) { debug << value; };
template <QtDebugPrintable T> void PrintTo(const T& value, std::ostream* os) {
  QString text;
  QDebug(&text).nospace() << value;
  *os << text.toStdString();
}
// Qt's enumerations live in namespace Qt, where a comparison looks for their printer.
namespace Qt {
using ::PrintTo;
}

// A literal compared with a Qt text (`EXPECT_EQ(label->text(), "5")`) prints as the text it is.
template <typename T>
concept QtText = std::same_as<T, QString> || std::same_as<T, QStringView> ||
    std::same_as<T, QLatin1StringView> || std::same_as<T, QByteArray> || std::same_as<T, QByteArrayView>;
namespace testing::internal {
template <QtText Other> class FormatForComparison<const char*, Other> {
public:
  static std::string Format(const char* value) { return ::testing::PrintToString(value); }
};
template <QtText Other> class FormatForComparison<char*, Other> {
public:
  static std::string Format(char* value) { return ::testing::PrintToString(value); }
};
template <QtText Other> class FormatForComparison<const char16_t*, Other> {
public:
  static std::string Format(const char16_t* value) { return ::testing::PrintToString(value); }
};
} // namespace testing::internal

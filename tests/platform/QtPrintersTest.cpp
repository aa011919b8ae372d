// A failed expectation shows Qt's values as a person reads them (tests/support/QtPrinters.h).
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPalette>
#include <QSet>
#include <QUrl>
#include <QVariant>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The message of the one failure `comparison` reports.
std::string failureMessageOf(const std::function<void()>& comparison) {
  // Failures raised inside comparison are collected here instead of failing this test.
  testing::TestPartResultArray failures;
  {
    // The braces remove the fake reporter before the results are read, so later failures count
    // again.
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    comparison();
  }
  // Anything but exactly one failure yields an empty string, which fails the caller's matcher.
  return failures.size() == 1 ? failures.GetTestPartResult(0).message() : "";
}

} // namespace

TEST(QtPrintersTest, GeometryAndTextPrintReadably) {
  // A rectangle prints as left, top, then width x height.
  EXPECT_EQ(testing::PrintToString(QRect(16, 8, 30, 20)), "QRect(16, 8 30x20)");
  EXPECT_EQ(testing::PrintToString(QRectF(0.5, 1, 2, 3)), "QRectF(0.5, 1 2x3)");
  EXPECT_EQ(testing::PrintToString(QPoint(-3, 4)), "QPoint(-3, 4)");
  EXPECT_EQ(testing::PrintToString(QSize(1366, 768)), "QSize(1366x768)");
  EXPECT_EQ(testing::PrintToString(QMargins(1, 2, 3, 4)), "QMargins(1, 2, 3, 4)");
  EXPECT_EQ(testing::PrintToString(QString("Léa")), "\"Léa\"");
  EXPECT_EQ(testing::PrintToString(QStringList{"a", "b"}), "{\"a\", \"b\"}");
  // Bytes outside printable ASCII print as % and two hex digits: 0x03 gives %03 and 0xe9 gives
  // %E9, while 'L' stays.
  EXPECT_EQ(testing::PrintToString(QByteArray("\x03L\xe9", 3)), "QByteArray(\"%03L%E9\")");
  EXPECT_EQ(testing::PrintToString(QLatin1StringView("Lgn")), "\"Lgn\"");
  EXPECT_EQ(testing::PrintToString(QByteArrayView("ab")), "QByteArray(\"ab\")");
  EXPECT_EQ(testing::PrintToString(QChar(u'é')), "'é'");
  // Inside a standard container too.
  EXPECT_EQ(testing::PrintToString(std::vector<QPoint>{{1, 2}}), "{ QPoint(1, 2) }");
}

TEST(QtPrintersTest, ColoursPrintAsWhatEqualityCompares) {
  const struct {
    QColor colour;
    const char* printed;
  } cases[] = {
      {QColor(Qt::red), "QColor(#ff0000)"},
      {QColor(0, 128, 255, 128), "QColor(#0080ff, alpha 128)"},
      {QColor(), "QColor(invalid)"},
      // Equal to neither of the above though it looks like one of them.
      {QColor::fromHsv(0, 255, 255), "QColor(Hsv #ff0000)"},
      {QColor::fromRgba64(65535, 1, 0), "QColor(#ff0000, 16-bit 65535 1 0 65535)"},
  };
  // Each printed form carries what QColor equality compares: a spec other than RGB is named, and
  // 16-bit components that 8 bits would round to the same #ff0000 are printed in full.
  for (const auto& c : cases)
    EXPECT_EQ(testing::PrintToString(c.colour), c.printed);
  // In gtest's message, "Which is:" precedes the printed value of an expression that is not a
  // literal.
  EXPECT_THAT(failureMessageOf([] { EXPECT_EQ(QColor(Qt::red), QColor(Qt::blue)); }),
              testing::HasSubstr("Which is: QColor(#ff0000)"));
}

// Every other Qt value the tests compare prints through Qt's debug stream, never as bytes.
TEST(QtPrintersTest, OtherQtValuesPrintAsQtShowsThem) {
  EXPECT_EQ(testing::PrintToString(QDate(2024, 1, 2)), "QDate(\"2024-01-02\")");
  EXPECT_EQ(testing::PrintToString(QVariant(5)), "QVariant(int, 5)");
  EXPECT_EQ(testing::PrintToString(Qt::Key_Escape), "Qt::Key_Escape");
  // Qt::AlignLeft has the same value as AlignLeading, and Qt's debug stream names it that way.
  EXPECT_EQ(testing::PrintToString(Qt::AlignLeft | Qt::AlignTop),
            "QFlags<Qt::AlignmentFlag>(AlignLeading|AlignTop)");
  EXPECT_EQ(testing::PrintToString(QList<QColor>{Qt::black}), "{ QColor(#000000) }");
  const std::string others[] = {
      testing::PrintToString(QTime(12, 30)),
      testing::PrintToString(QDateTime(QDate(2024, 1, 2), QTime(12, 30))),
      testing::PrintToString(QUrl("file:///tmp")),
      testing::PrintToString(QFileInfo("/tmp")),
      testing::PrintToString(QDir("/tmp")),
      testing::PrintToString(QLocale(QLocale::French)),
      testing::PrintToString(QPalette(Qt::white)),
      testing::PrintToString(QPageLayout()),
      testing::PrintToString(QSet<int>{1}),
      testing::PrintToString(Qt::Horizontal),
  };
  // "-byte object" is gtest's fallback for a type it has no printer for, followed by a raw byte
  // dump.
  for (const std::string& printed : others)
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("-byte object")));
}

TEST(QtPrintersTest, ALiteralComparedWithQtTextPrintsAsText) {
  // The literal's line would read `Which is: 0x55...`, its address, after it.
  EXPECT_THAT(failureMessageOf([] { EXPECT_EQ(QString("4"), "5"); }),
              testing::EndsWith("Which is: \"4\"\n  \"5\""));
  // With the literal on the left, the QString prints on its own line in Qt's QString("4") form.
  EXPECT_THAT(failureMessageOf([] { EXPECT_EQ("5", QString("4")); }),
              testing::HasSubstr("\n  \"5\"\n  QString(\"4\")\n"));
  EXPECT_THAT(failureMessageOf([] { EXPECT_EQ(QByteArray("4"), "5"); }), testing::EndsWith("\n  \"5\""));
  // A UTF-16 literal keeps its u prefix when printed.
  EXPECT_THAT(failureMessageOf([] { EXPECT_EQ(QString("4"), u"5"); }), testing::EndsWith("\n  u\"5\""));
}

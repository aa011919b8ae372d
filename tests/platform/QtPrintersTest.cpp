// A failed expectation shows Qt's values as a person reads them (tests/support/QtPrinters.h).
#include <gtest/gtest.h>

TEST(QtPrintersTest, GeometryAndTextPrintReadably) {
  EXPECT_EQ(testing::PrintToString(QRect(16, 8, 30, 20)), "QRect(16, 8 30x20)");
  EXPECT_EQ(testing::PrintToString(QRectF(0.5, 1, 2, 3)), "QRectF(0.5, 1 2x3)");
  EXPECT_EQ(testing::PrintToString(QPoint(-3, 4)), "QPoint(-3, 4)");
  EXPECT_EQ(testing::PrintToString(QSize(1366, 768)), "QSize(1366x768)");
  EXPECT_EQ(testing::PrintToString(QMargins(1, 2, 3, 4)), "QMargins(1, 2, 3, 4)");
  EXPECT_EQ(testing::PrintToString(QString("Léa")), "\"Léa\"");
  EXPECT_EQ(testing::PrintToString(QStringList{"a", "b"}), "{\"a\", \"b\"}");
  EXPECT_EQ(testing::PrintToString(QByteArray("\x03L\xe9", 3)), "QByteArray(\"%03L%E9\")");
  // Inside a standard container too.
  EXPECT_EQ(testing::PrintToString(std::vector<QPoint>{{1, 2}}), "{ QPoint(1, 2) }");
}

#include "platform/Ean13.h"
#include "platform/PageRenderer.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace platform;

TEST(Ean13Test, CheckDigitsAndInvalidInput) {
  const struct {
    const char* twelve;
    int check;
  } cases[] = {
      {"888888800000", 6}, {"400638133393", 1},   {"978020137962", 4},  {"000000000000", 0},
      {"12345678901", -1}, {"1234567890123", -1}, {"12345678901a", -1}, {"", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ean13::checkDigit(c.twelve), c.check) << c.twelve;
  EXPECT_EQ(ean13::complete("888888800000"), "8888888000006");
  EXPECT_TRUE(ean13::complete("88888880000").isEmpty());
}

TEST(Ean13Test, ModulesHaveGuardsParityAndRejectABadCheckDigit) {
  // 4006381333931: first digit 4 gives the parity A B A A B B.
  const QString m = ean13::modules("4006381333931");
  ASSERT_EQ(m.size(), 95);
  EXPECT_EQ(m.left(3), "101");
  EXPECT_EQ(m.mid(45, 5), "01010");
  EXPECT_EQ(m.right(3), "101");
  EXPECT_EQ(m.mid(3, 7), "0001101");  // 0 in set A
  EXPECT_EQ(m.mid(10, 7), "0100111"); // 0 in set B
  EXPECT_EQ(m.mid(50, 7), "1000010"); // 3 in set C
  EXPECT_TRUE(ean13::modules("4006381333932").isEmpty());
}

TEST(Ean13Test, ARenderedSymbolDecodesWithABarCodeReader) {
  const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
  if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  doc.canvas().ean13(mm(20), mm(20), ean13::complete("888888800000"), 40);
  doc.endDoc();
  TempFolder folder;
  const QString png = folder.file("code.png");
  ASSERT_TRUE(renderPageImage(doc, 0, 300).copy(0, 0, 1000, 500).save(png));
  QProcess reader;
  reader.start(zbarimg, {"--quiet", "--raw", png});
  ASSERT_TRUE(reader.waitForFinished(30000));
  EXPECT_EQ(QString::fromLatin1(reader.readAllStandardOutput()).trimmed(), "8888888000006");
}

#include "platform/Ean13.h"
#include "platform/PageRenderer.h"
#include "support/TempFolder.h"

#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The EAN-13 tables as the symbology publishes them, kept apart from the encoder's own.
const char* const kL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                            "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const kG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                            "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const kR[10] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                            "1001110", "1010000", "1000100", "1001000", "1110100"};
// The code sets of the six left digits, by the first digit.
const char* const kFirstDigitSets[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                         "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

QString expectedModules(const QString& code) {
  const auto digit = [&](int i) { return code[i].unicode() - '0'; };
  QString out = "101";
  for (int i = 1; i <= 6; ++i)
    out += kFirstDigitSets[digit(0)][i - 1] == 'L' ? kL[digit(i)] : kG[digit(i)];
  out += "01010";
  for (int i = 7; i <= 12; ++i)
    out += kR[digit(i)];
  return out + "101";
}

} // namespace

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

// Each first digit with each digit repeated in every place: every digit of the three code
// sets and every first digit's choice of sets.
TEST(Ean13Test, ModulesFollowTheCodeSetsOfEveryDigitAndFirstDigit) {
  int compared = 0;
  for (int first = 0; first <= 9; ++first) {
    for (int d = 0; d <= 9; ++d) {
      const QString code = ean13::complete(QString::number(first) + QString(11, QChar(u'0' + d)));
      ASSERT_EQ(code.size(), 13);
      EXPECT_EQ(ean13::modules(code), expectedModules(code)) << code.toStdString();
      ++compared;
    }
  }
  EXPECT_EQ(compared, 100);
  EXPECT_EQ(ean13::modules("4006381333931"), expectedModules("4006381333931"));
  EXPECT_TRUE(ean13::modules("4006381333932").isEmpty()) << "a wrong check digit";
  EXPECT_TRUE(ean13::modules("400638133393").isEmpty());
}

// A bar-code reader reads the printed symbols back, whatever their first digit.
TEST(Ean13Test, RenderedSymbolsDecodeWithABarCodeReader) {
  const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
  ASSERT_FALSE(zbarimg.isEmpty()) << "zbarimg is missing: install zbar-tools (scripts/pellandra.sh does)";
  TempFolder folder;
  for (const char* twelve :
       {"888888800000", "400638133393", "978020137962", "012345678901", "123456700042", "599999999999"}) {
    const QString code = ean13::complete(twelve);
    SCOPED_TRACE(code.toStdString());
    PrinterSetup printer;
    PageDocument doc(printer);
    doc.beginDoc();
    doc.canvas().ean13(mm(20), mm(20), code, 40);
    doc.endDoc();
    // 20 mm of quiet zone around a symbol 44 mm wide, at about five pixels a module.
    const QString png = folder.file(code + ".png");
    ASSERT_TRUE(renderPageImage(doc, 0, 300).copy(0, 0, 1000, 500).save(png));
    QProcess reader;
    reader.start(zbarimg, {"--raw", "-q", png});
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(reader.readAllStandardOutput()).trimmed(), code);
  }
}

// The digits under an exported code read as its number, each centred under its seven
// modules, the first before the bars and a ">" after them: what a person keys when a scan fails.
TEST(Ean13Test, TheExportedDigitsReadInOrderEachUnderItsModules) {
  const QString code = QStringLiteral("4006381333931");
  PrinterSetup printer;
  PageDocument doc(printer);
  doc.beginDoc();
  doc.canvas().ean13(mm(20), mm(20), code, 40);
  doc.endDoc();
  TempFolder folder;
  ASSERT_TRUE(exportPdf(doc, folder.file("code.pdf")));
  QPdfDocument read;
  ASSERT_EQ(read.load(folder.file("code.pdf")), QPdfDocument::Error::None);
  // The middle of each character's cell, in modules from the symbol's left edge.
  QList<double> middles{(ean13::kBarsLeft - 1) / 2};
  for (int half : {3, 50})
    for (int i = 0; i < 6; ++i)
      middles.append(ean13::kBarsLeft + half + 7 * i + 3.5);
  middles.append(ean13::kBarsLeft + 96 + 3);
  // The reader puts spaces between characters set apart.
  const QString text = read.getAllText(0).text();
  QString printed;
  QList<double> centres;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i].isSpace()) continue;
    printed += text[i];
    const double points = read.getSelectionAtIndex(0, i, 1).boundingRectangle().center().x();
    centres.append((points * 25.4 / 72 - 20) / 0.4);
  }
  ASSERT_EQ(printed, code + u'>');
  for (int i = 0; i < centres.size(); ++i)
    EXPECT_NEAR(centres[i], middles[i], 0.5) << "character " << i;
}

namespace {

// The code of a filled card 60 by 50 mm with filled blocks above and below it, placed where it
// finds room: turned upright beside the card, in open margins when `margin` is 0, else in
// margins `margin` wide.
const PageOp& turnedBesideAFilledCard(PageDocument& doc, int margin, const QString& code) {
  doc.beginDoc();
  PageCanvas& canvas = doc.canvas();
  canvas.setBrush(Qt::gray);
  canvas.setPenColour(Qt::gray);
  const QRect card(mm(20), mm(40), mm(60), mm(50));
  for (const QRect& filled :
       {QRect(mm(20), mm(0), mm(60), mm(39)), card, QRect(mm(20), mm(91), mm(60), mm(30))})
    canvas.rectangle(filled);
  if (margin > 0)
    for (const int left : {0, mm(80) + margin})
      canvas.rectangle(QRect(left, mm(30), mm(20) - margin, mm(70)));
  canvas.ean13(mm(35), mm(40) - mm(13.5), code, 40, card);
  doc.endDoc();
  const auto& ops = doc.page(0).ops;
  return *std::find_if(ops.begin(), ops.end(), [](const PageOp& op) { return op.kind == PageOp::Ean13; });
}

} // namespace

// A code turned upright beside its card, where nothing else had room, still reads: at full
// height in an open margin, and with its bars cut to the shortest readers take in a margin
// just wide enough for them (11.5 mm and the clearances).
TEST(Ean13Test, ATurnedSymbolDecodesWithABarCodeReader) {
  const QString zbarimg = QStandardPaths::findExecutable("zbarimg");
  ASSERT_FALSE(zbarimg.isEmpty()) << "zbarimg is missing: install zbar-tools (scripts/pellandra.sh does)";
  TempFolder folder;
  const struct {
    const char* name;
    int margin, length; // margin 0: open
  } cases[] = {{"open margin", 0, mm(13.1)}, {"narrow margins", mm(12.3), mm(11.5)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PrinterSetup printer;
    PageDocument doc(printer);
    const QString code = ean13::complete("123456700042");
    const PageOp& turned = turnedBesideAFilledCard(doc, c.margin, code);
    ASSERT_EQ(turned.kind, PageOp::Ean13);
    ASSERT_EQ(turned.b, 900);
    EXPECT_LE(turned.rect().width(), c.length);
    EXPECT_GE(turned.rect().width(), c.length - mm(0.1));
    // Every black pixel lies inside the rectangle the code was given.
    const QImage page = renderPageImage(doc, 0, 300);
    const QRectF inside = QRectF(turned.rect()).adjusted(-10, -10, 10, 10);
    int black = 0, outside = 0;
    for (int y = 0; y < 1500; ++y)
      for (int x = 0; x < 1400; ++x)
        if (qGray(page.pixel(x, y)) < 64) {
          ++black;
          outside += !inside.contains(QPointF(x * 2540.0 / 300, y * 2540.0 / 300));
        }
    EXPECT_GT(black, 1000);
    EXPECT_EQ(outside, 0);
    const QString png = folder.file("turned.png");
    ASSERT_TRUE(page.copy(0, 0, 1400, 1500).save(png));
    QProcess reader;
    reader.start(zbarimg, {"--raw", "-q", png});
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(reader.readAllStandardOutput()).trimmed(), code);
  }
}

// Bars cut to the shortest readers take raise the digits under them as much: at 1200 dpi no
// digit ink reaches into the band of the bars, where a person keying the number would lose it.
TEST(Ean13Test, TheDigitsOfTheMostShortenedSymbolStayClearOfItsBars) {
  PrinterSetup printer;
  PageDocument doc(printer);
  const PageOp& turned = turnedBesideAFilledCard(doc, mm(12.3), ean13::complete("123456700042"));
  ASSERT_EQ(turned.kind, PageOp::Ean13);
  ASSERT_EQ(turned.b, 900);
  ASSERT_EQ(turned.rect().width(), mm(13.1) - (mm(9.6) - mm(8))) << "bars cut to 8 mm, the shortest";

  // The symbol alone at 1200 dpi, turned back upright.
  constexpr double kDpi = 1200, kPixelsPerUnit = kDpi / 2540;
  const QRect symbol = turned.rect();
  QImage image(int(symbol.width() * kPixelsPerUnit), int(symbol.height() * kPixelsPerUnit),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    const QSizeF page = QSizeF(doc.page(0).size) * kPixelsPerUnit;
    renderPage(doc, 0, painter, QRectF(QPointF(-symbol.left(), -symbol.top()) * kPixelsPerUnit, page));
  }
  const QImage upright = image.transformed(QTransform().rotate(90));

  // Columns dark just under the top are bars, white ones spaces; the bars' band ends where
  // the first bar does, and no space may darken before it.
  const auto dark = [&](int x, int y) { return qGray(upright.pixel(x, y)) < 128; };
  constexpr int kTop = 3;
  int barsEnd = upright.height(), digitsTop = upright.height();
  for (int y = kTop; y < upright.height(); ++y)
    for (int x = 0; x < upright.width(); ++x) {
      const bool bar = dark(x, kTop), space = qGray(upright.pixel(x, kTop)) > 250;
      if (bar && !dark(x, y)) barsEnd = std::min(barsEnd, y);
      if (space && dark(x, y)) digitsTop = std::min(digitsTop, y);
    }
  EXPECT_LT(digitsTop, upright.height()) << "digits printed";
  EXPECT_GT(digitsTop, barsEnd) << "digit ink " << (barsEnd - digitsTop) / (kDpi / 25.4)
                                << " mm inside the bars' band";
}

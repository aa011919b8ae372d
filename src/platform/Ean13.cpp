#include "platform/Ean13.h"

namespace platform::ean13 {

namespace {

bool allDigits(const QString& text, int count) {
  if (text.size() != count) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Set A (odd parity) of each digit; set C is its complement and set B set C reversed.
const char* const kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// Which of the left six digits use set B, by the first digit (1 = B).
const char* const kParity[10] = {"000000", "001011", "001101", "001110", "010011",
                                 "011001", "011100", "010101", "010110", "011010"};

QString setC(int digit) {
  QString out = QString::fromLatin1(kSetA[digit]);
  for (QChar& c : out)
    c = c == u'0' ? u'1' : u'0';
  return out;
}

} // namespace

int checkDigit(const QString& twelve) {
  if (!allDigits(twelve, 12)) return -1;
  int sum = 0;
  for (int i = 0; i < 12; ++i)
    sum += (twelve[i].unicode() - '0') * (i % 2 ? 3 : 1);
  return (10 - sum % 10) % 10;
}

QString complete(const QString& twelve) {
  const int check = checkDigit(twelve);
  return check < 0 ? QString() : twelve + QChar(u'0' + check);
}

QString modules(const QString& thirteen) {
  if (!allDigits(thirteen, 13) || checkDigit(thirteen.left(12)) != thirteen[12].unicode() - '0') return {};
  const int first = thirteen[0].unicode() - '0';
  QString out = QStringLiteral("101");
  for (int i = 1; i <= 6; ++i) {
    const int d = thirteen[i].unicode() - '0';
    if (kParity[first][i - 1] == '1') {
      QString b = setC(d);
      std::reverse(b.begin(), b.end());
      out += b;
    } else {
      out += QString::fromLatin1(kSetA[d]);
    }
  }
  out += QStringLiteral("01010");
  for (int i = 7; i <= 12; ++i)
    out += setC(thirteen[i].unicode() - '0');
  out += QStringLiteral("101");
  return out;
}

} // namespace platform::ean13

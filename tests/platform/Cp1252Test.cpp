// Our Windows-1252 table against glibc's codec, every byte and every character of the BMP.
#include "platform/Cp1252.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <optional>

namespace {

class Iconv {
public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // The converted bytes; nothing when the input has no conversion.
  std::optional<QByteArray> convert(QByteArray in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char out[16];
    char* inPtr = in.data();
    char* outPtr = out;
    std::size_t inLeft = std::size_t(in.size()), outLeft = sizeof out;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1)) {
      EXPECT_EQ(errno, EILSEQ);
      return std::nullopt;
    }
    return QByteArray(out, outPtr - out);
  }

private:
  iconv_t cd_;
};

// Bytes that Windows-1252 leaves undefined. Windows decodes each to the C1 control of the
// same value and back, so we do too; glibc refuses them.
const QSet<int> kUndefined{0x81, 0x8D, 0x8F, 0x90, 0x9D};

} // namespace

TEST(Cp1252Test, EveryByteDecodesAsTheSystemCodecDoes) {
  Iconv toUtf8("UTF-8", "CP1252");
  ASSERT_TRUE(toUtf8.valid());
  int compared = 0;
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const QByteArray byte(1, char(b));
    const QString ours = platform::cp1252::decode(byte);
    ASSERT_EQ(ours.size(), 1);
    const std::optional<QByteArray> theirs = toUtf8.convert(byte);
    if (kUndefined.contains(b)) {
      EXPECT_FALSE(theirs);
      EXPECT_EQ(ours[0].unicode(), b);
    } else {
      ASSERT_TRUE(theirs);
      EXPECT_EQ(ours, QString::fromUtf8(*theirs));
      ++compared;
    }
  }
  EXPECT_EQ(compared, 256 - 5);
}

TEST(Cp1252Test, EveryCharacterEncodesAsTheSystemCodecDoesOrAsAQuestionMark) {
  Iconv fromUtf8("CP1252", "UTF-8");
  ASSERT_TRUE(fromUtf8.valid());
  int held = 0, mismatches = 0;
  for (int c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue; // halves of surrogate pairs are no characters
    const QString text(QChar{c});
    const QByteArray ours = platform::cp1252::encode(text);
    std::optional<QByteArray> theirs = fromUtf8.convert(text.toUtf8());
    if (kUndefined.contains(c)) theirs = QByteArray(1, char(c));
    held += theirs.has_value();
    // Only the first few differences are reported: a broken table would flood the output.
    if (ours != theirs.value_or("?") && ++mismatches <= 5)
      ADD_FAILURE() << "U+" << std::hex << c << ": " << ours.toHex().toStdString() << " instead of "
                    << theirs.value_or("?").toHex().toStdString();
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(held, 256) << "one character for each byte";
  // A character outside the BMP is one "?", not one for each half of its pair.
  EXPECT_EQ(platform::cp1252::encode(QStringLiteral("a\U0001F600b")), "a?b");
}

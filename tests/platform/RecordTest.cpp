/*
 * Tests a fixed-size record layout. Its fields are packed in the order they are declared. A text
 * field is a length byte followed by its capacity, in CP-1252, and an Int32 field is four
 * little-endian bytes. Reads clamp a stored length to the field's capacity, and writes clear the
 * unused bytes.
 */
#include "platform/Record.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using platform::FieldKind;
using platform::Record;
using platform::RecordLayout;

namespace {

// One static layout is shared by every test: "Code" is a length byte plus 3, "Count" is an Int32
// and "Label" is a length byte plus 10.
const RecordLayout& sample() {
  static const RecordLayout layout(QStringLiteral("Sample"),
                                   {{"Code", 3}, {"Count", 0, FieldKind::Int32}, {"Label", 10}});
  return layout;
}

} // namespace

TEST(RecordLayoutTest, PacksFieldsInOrder) {
  const RecordLayout& layout = sample();
  // Code takes 1+3, Count takes 4 and Label takes 1+10, so 19 bytes, with Label starting at 8.
  EXPECT_EQ(layout.size(), 4 + 4 + 11);
  EXPECT_EQ(layout.field(1).offset, 4);
  EXPECT_EQ(layout.field(2).offset, 8);
  EXPECT_EQ(layout.indexOf(u"Label"), 2);
  EXPECT_EQ(layout.indexOf(u"Missing"), -1);
}

TEST(RecordTest, NewRecordIsAllZeroAndEveryTextEmpty) {
  const Record r(sample());
  EXPECT_EQ(r.bytes(), QByteArray(sample().size(), '\0'));
  EXPECT_EQ(r.text(0), QString());
  EXPECT_EQ(r.integer(1), 0);
}

TEST(RecordTest, TextIsCutAtCapacityAndClearsTheBytesBehindIt) {
  Record r(sample());
  r.setText(2, u"0123456789ABC");
  EXPECT_EQ(r.text(2), QStringLiteral("0123456789"));
  r.setText(2, u"ab");
  EXPECT_EQ(r.text(2), QStringLiteral("ab"));
  // Label starts at offset 8: its length byte is now 2, then "ab", then eight zeros where
  // "23456789" was.
  EXPECT_EQ(r.bytes().mid(8), QByteArray("\x02"
                                         "ab"
                                         "\0\0\0\0\0\0\0\0",
                                         11));
}

TEST(RecordTest, ReaderClampsLengthAndIgnoresBytesBehindIt) {
  QByteArray bytes(sample().size(), 'x');
  // The reader clamps 200 to Code's capacity of 3, so it reads three x.
  bytes[0] = char(200); // length byte above the capacity of 3
  bytes[8] = char(1);   // "x", with more x behind it
  const Record r(sample(), bytes);
  EXPECT_EQ(r.text(0), QStringLiteral("xxx"));
  EXPECT_EQ(r.text(2), QStringLiteral("x"));
}

TEST(RecordTest, IntegersAreLittleEndian) {
  Record r(sample());
  r.setInteger(1, -2);
  // -2 is 0xFFFFFFFE, stored low byte first.
  EXPECT_EQ(r.bytes().mid(4, 4), QByteArray("\xFE\xFF\xFF\xFF", 4));
  EXPECT_EQ(r.integer(1), -2);
}

TEST(Cp1252Test, RoundTripsAccentsEuroAndLigature) {
  Record r(sample());
  r.setText(2, u"été €œ");
  EXPECT_EQ(r.textBytes(2), QByteArrayView("\xE9t\xE9 \x80\x9C"));
  EXPECT_EQ(r.text(2), QStringLiteral("été €œ"));
}

TEST(Cp1252Test, CharactersOutsideTheSetBecomeQuestionMarks) {
  // The emoji is a surrogate pair yet becomes a single "?", as does the Cyrillic letter.
  EXPECT_EQ(platform::cp1252::encode(u"a\u0416b\U0001F600c"), QByteArray("a?b?c"));
  // Every byte decodes and encodes back to itself, undefined ones included.
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all.append(char(b));
  EXPECT_EQ(platform::cp1252::encode(platform::cp1252::decode(all)), all);
}

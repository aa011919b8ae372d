/*
 * Tests the pattern store: a 5 by 5 set of squares as text of "W" and "B" letters, the checks that
 * refuse a pattern, and the record file with its add, replace, remove and listing. Records are 248
 * bytes each and are addressed by index. Removing one marks it and empties its texts but keeps its
 * slot, so indexes never shift. Changes to a missing file or record, or that fail to write, leave
 * the file's bytes as they were and report the cause through a FileFailure.
 */
#include "draw/TMasque.h"
#include "support/InjectedWriteFailure.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>

namespace pt = draw::tmasque;

namespace {

// The middle column and the middle row.
const pt::Squares kCross = [] {
  pt::Squares s = 0;
  for (int i = 0; i < 5; ++i)
    s |= pt::square(2, i) | pt::square(i, 2);
  return s;
}();

// Fields are Latin-1 strings with their length in the first byte: "P0001" is the byte 5 followed
// by five letters.
QString textAt(const QByteArray& file, int offset) {
  return QString::fromLatin1(file.mid(offset + 1, static_cast<unsigned char>(file.at(offset))));
}

} // namespace

TEST(TMasqueTest, SquaresAreWrittenColumnByColumnAndReadBack) {
  const struct {
    pt::Squares squares;
    const char* text;
  } cases[] = {
      {kCross, "W,W,B,W,W,W,W,B,W,W,B,B,B,B,B,W,W,B,W,W,W,W,B,W,W"},
      {pt::square(0, 1) | pt::square(4, 4), "W,B,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,W,B"},
      {pt::kCentre, "W,W,W,W,W,W,W,W,W,W,W,W,B,W,W,W,W,W,W,W,W,W,W,W,W"},
  };
  // The text goes column by column, with square(c, r) at place 5c + r: the cross's middle row is
  // the third letter of each column, and its middle column is letters 11 to 15.
  for (const auto& c : cases) {
    EXPECT_EQ(pt::squaresText(c.squares), QLatin1String(c.text));
    EXPECT_EQ(pt::squaresFromText(QLatin1String(c.text)), c.squares);
  }
  // Damaged strings: short, blank or with other letters read as white squares.
  EXPECT_EQ(pt::squaresFromText("B,W,b, B"), 1u);
  EXPECT_EQ(pt::squaresFromText("   "), 0u);
}

TEST(TMasqueTest, PatternsWithoutNameOrFigureOrWithOnlyTheFreeCentreAreRefused) {
  const struct {
    const char* name;
    pt::Squares squares;
    pt::Refusal expected;
  } cases[] = {
      {"", kCross, pt::Refusal::NoName},
      {"   ", kCross, pt::Refusal::NoName},
      {"Cross", 0, pt::Refusal::NoSquare},
      {"Centre", pt::kCentre, pt::Refusal::OnlyCentre},
      {"Centre and corner", pt::kCentre | pt::square(0, 0), pt::Refusal::None},
      {"Cross", kCross, pt::Refusal::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pt::check(QString::fromLatin1(c.name), c.squares), c.expected) << c.name;
}

TEST(TMasqueTest, AddReplaceAndDeleteKeepEveryRecordAtItsIndex) {
  TempFolder folder;
  const QString path = folder.file("LstPtrn.dat");
  ASSERT_TRUE(pt::createEmpty(path));
  EXPECT_EQ(TempFolder::read(path).size(), 0);

  EXPECT_EQ(pt::add(path, "Cross", kCross), 0);
  // The name is cut to 25 characters and also written at offset 39 as the description; the squares
  // text is written twice, at 65 and 126.
  EXPECT_EQ(pt::add(path, "A name much longer than twenty-five", pt::square(0, 0)), 1);
  QByteArray file = TempFolder::read(path);
  ASSERT_EQ(file.size(), 2 * 248);
  const QByteArray second = file.mid(248);
  EXPECT_EQ(qFromLittleEndian<qint32>(second.constData()), 1);
  EXPECT_EQ(textAt(second, 4), "P0001");
  EXPECT_EQ(textAt(second, 13), "A name much longer than t");
  EXPECT_EQ(textAt(second, 39), "A name much longer than t");
  EXPECT_EQ(textAt(second, 65), pt::squaresText(pt::square(0, 0)));
  EXPECT_EQ(textAt(second, 126), pt::squaresText(pt::square(0, 0)));
  // Bytes 182 and 183 hold the removal mark: zero while the record is live, 1 each once it is
  // removed.
  EXPECT_EQ(second.mid(182, 2), QByteArray(2, '\0'));

  // Deleting the first keeps its slot: the next pattern still gets a new index.
  ASSERT_TRUE(pt::remove(path, 0));
  EXPECT_EQ(pt::add(path, "Corners", pt::square(0, 0) | pt::square(4, 4)), 2);
  file = TempFolder::read(path);
  const QByteArray first = file.left(248);
  EXPECT_EQ(qFromLittleEndian<qint32>(first.constData()), 0);
  EXPECT_EQ(textAt(first, 4), "P0000");
  // Removal zeroes the length byte of the name, the description and both squares texts, keeping
  // the index and the code.
  for (int offset : {13, 39, 65, 126})
    EXPECT_EQ(first.at(offset), '\0') << offset;
  EXPECT_EQ(first.mid(182, 2), QByteArray(2, '\1'));

  ASSERT_TRUE(pt::replace(path, 1, "Corner", pt::square(4, 0)));
  EXPECT_EQ(pt::patternName(path, 1), "Corner");
  EXPECT_EQ(pt::squaresFromText(pt::patternSquares(path, 1)), pt::square(4, 0));
  const QByteArray replaced = TempFolder::read(path).mid(248, 248);
  EXPECT_EQ(textAt(replaced, 4), "P0001");
  EXPECT_EQ(replaced.at(39), '\0'); // the description goes

  // Only live records are listed, in file order, so the removed index 0 is skipped.
  const auto entries = pt::visible(path);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2);
  EXPECT_EQ((*entries)[0].name, "Corner");
  EXPECT_EQ((*entries)[0].code, "P0001");
  EXPECT_EQ((*entries)[1].id, 2);
}

TEST(TMasqueTest, ChangesToAMissingFileOrPatternOrThatFailToWriteLeaveTheFileAlone) {
  TempFolder folder;
  const QString path = folder.file("LstPtrn.dat");
  // Adding to a file that does not exist fails without creating it, and listing it gives no value.
  EXPECT_FALSE(pt::add(path, "Cross", kCross));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(pt::visible(path));

  ASSERT_TRUE(pt::createEmpty(path));
  ASSERT_EQ(pt::add(path, "Cross", kCross), 0);
  const QByteArray before = TempFolder::read(path);
  // Index 1 does not exist yet and -1 never does; both are refused.
  EXPECT_FALSE(pt::replace(path, 1, "Other", kCross));
  EXPECT_FALSE(pt::remove(path, -1));
  {
    // While this object lives, writes fail with ENOSPC; the failed add reports that error number,
    // and the bytes read after the block match those read before it.
    InjectedWriteFailure full(ENOSPC);
    platform::FileFailure failure;
    EXPECT_FALSE(pt::add(path, "Other", kCross, &failure));
    EXPECT_EQ(failure.systemError, ENOSPC);
    EXPECT_FALSE(pt::remove(path, 0));
  }
  EXPECT_EQ(TempFolder::read(path), before);

  // A folder where the file goes: said so, as every writer says it.
  const QString inTheWay = folder.file("Masques/LstPtrn.dat");
  ASSERT_TRUE(QDir().mkpath(inTheWay));
  platform::FileFailure failure;
  EXPECT_FALSE(pt::add(inTheWay, "Cross", kCross, &failure));
  EXPECT_EQ(platform::causeLine(failure, true), "Cause: a folder of that name is in the way.");
}

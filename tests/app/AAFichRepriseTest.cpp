/*
 * Tests the conversion of earlier files in takeover. The helpers build earlier-format records byte
 * by byte: 507-byte cards and 164-byte address records. Each test writes them into a temporary
 * folder, runs CreaCarteTransfert or CreaBaseUtilsTransfert, and compares the written file byte by
 * byte, as 573-byte cards or 428-byte players. The tests cover which fields move where, how the
 * header is rewritten, which sources are refused or copied unchanged, and that a refusal or
 * failure leaves no file.
 */
#include "app/takeover/AAFichReprise.h"
#include "games/TCarte.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Puts a text of `capacity` at `offset`: its length byte, then the text.
void text(QByteArray& record, int offset, const QByteArray& value) {
  // Writes a length byte, then the text. replace overwrites exactly value.size() bytes, so the
  // record keeps its 507 or 164 bytes.
  record[offset] = static_cast<char>(value.size());
  record.replace(offset + 1, value.size(), value);
}

QByteArray earlierCard(int number, const QByteArray& dispA) {
  QByteArray record(507, '\0');
  // For example, 17 becomes "00017", which is written at both offset 0 and offset 6 and also opens
  // the card's line text.
  const QByteArray num = QByteArray::number(number).rightJustified(5, '0');
  text(record, 0, num);
  text(record, 6, num);
  text(record, 12, num + ",01,00,23,00,45,00,00,67,89");
  text(record, 99, "J");
  text(record, 102, "C");
  // The literal is split so the hex escape ends after two digits; otherwise the following "e"
  // would be read as part of it.
  text(record, 104,
       "Soir\xe9"
       "e du club");
  text(record, 282, "Durand");
  text(record, 392, "Lyon");
  text(record, 423, "0102030405");
  text(record, 438, "12/03/2009 20:15");
  text(record, 459, dispA);
  // These filler bytes must not reach the output, whose bytes from 477 on are all expected to be
  // zero.
  record.replace(465, 10, QByteArray(10, '\x7f')); // bytes that carry nothing
  text(record, 475, "B-txt");
  record.replace(481, 15, QByteArray(15, '\x7f'));
  text(record, 496, "001");
  record.replace(502, 5, QByteArray(5, '\x7f'));
  return record;
}

QByteArray earlierAddress(qint32 id, const QByteArray& name, char flag) {
  QByteArray record(164, '\0');
  // The id takes the first four bytes, little-endian, and the name's length byte follows at offset
  // 4.
  qToLittleEndian(id, record.data());
  text(record, 4, name);
  text(record, 20, "Ana\xefs");
  text(record, 36, "3 rue des Lilas");
  text(record, 108, "69001");
  text(record, 114, "Lyon");
  text(record, 145, "0607080910");
  // The flag at offset 160 is the only byte after the texts that the players record keeps, at
  // offset 426.
  record[160] = flag;
  record.replace(161, 3, "\x7f\x7f\x7f");
  return record;
}

} // namespace

TEST(AAFichRepriseTest, CardsKeepTheirFieldsAndTheHeaderBecomesThisProgramsOwn) {
  TempFolder folder;
  // The header is card number 0. Its DispA "V2" is expected to be replaced by a fixed
  // two-character text, while other cards keep theirs.
  const QByteArray header = earlierCard(0, "V2");
  const QByteArray card = earlierCard(17, "XY");
  // A last record cut short is left out.
  const QString source = folder.write("old.dat", header + card + card.left(300));
  ASSERT_EQ(takeover::CreaCarteTransfert(folder.file("new.dat"), source), takeover::Converted::Written);

  const QByteArray game = TempFolder::read(folder.file("new.dat"));
  ASSERT_EQ(game.size(), 2 * 573);
  for (int n = 0; n < 2; ++n) {
    const QByteArray from = n == 0 ? header : card;
    const QByteArray to = game.mid(573 * n, 573);
    // The new layout keeps bytes 0 to 458 and DispA at 459. DispB moves from 475 to 465 and DispC
    // from 496 to 471, and 96 zero bytes close each record.
    EXPECT_EQ(to.left(459), from.left(459)) << n; // Pos to Edit, at the same places
    EXPECT_EQ(to.mid(459, 6), n == 0 ? QByteArray("\x02"
                                                  "AR\0\0\0",
                                                  6)
                                     : from.mid(459, 6))
        << n;
    EXPECT_EQ(to.mid(465, 6), from.mid(475, 6)) << n; // DispB
    EXPECT_EQ(to.mid(471, 6), from.mid(496, 6)) << n; // DispC
    EXPECT_EQ(to.mid(477), QByteArray(573 - 477, '\0')) << n;
  }
}

TEST(AAFichRepriseTest, AddressesBecomePlayersWithTheirFlagAndEmptyReserves) {
  TempFolder folder;
  const QByteArray first = earlierAddress(0, "Durand", 0);
  const QByteArray second = earlierAddress(1, "Martin", 1);
  const QString source = folder.write("old.dat", first + second);
  ASSERT_EQ(takeover::CreaBaseUtilsTransfert(folder.file("club.dat"), source), takeover::Converted::Written);

  const QByteArray base = TempFolder::read(folder.file("club.dat"));
  ASSERT_EQ(base.size(), 2 * 428);
  for (int n = 0; n < 2; ++n) {
    const QByteArray from = n == 0 ? first : second;
    const QByteArray to = base.mid(428 * n, 428);
    // After the kept 160 bytes come 266 zero bytes, then the flag at 426 and a zero at 427.
    EXPECT_EQ(to.left(160), from.left(160)) << n; // ID and the seven texts
    EXPECT_EQ(to.mid(160, 266), QByteArray(266, '\0')) << n;
    EXPECT_EQ(to.at(426), from.at(160)) << n;
    EXPECT_EQ(to.at(427), '\0') << n;
  }
}

TEST(AAFichRepriseTest, AFailureLeavesNoNewFile) {
  TempFolder folder;
  const QString source = folder.write("old.dat", earlierCard(0, "V2"));
  platform::FileFailure failure;
  // A source that does not exist fails with ENOENT. The same failure object is reused below, where
  // only a non-zero error is required for a destination inside a folder that does not exist.
  EXPECT_EQ(takeover::CreaCarteTransfert(folder.file("new.dat"), folder.file("gone.dat"), &failure),
            takeover::Converted::Failed);
  EXPECT_EQ(failure.systemError, ENOENT);
  EXPECT_EQ(takeover::CreaBaseUtilsTransfert(folder.file("missing/club.dat"), source, &failure),
            takeover::Converted::Failed);
  EXPECT_NE(failure.systemError, 0);
  EXPECT_FALSE(QFile::exists(folder.file("new.dat")));
  EXPECT_FALSE(QFile::exists(folder.file("missing/club.dat")));
}

// What is not an earlier file of whole records is refused and makes no file; a game of
// this program's own records, found among the earlier ones, is copied as it is.
TEST(AAFichRepriseTest, SourcesThatDoNotFitTheConversionAreRefusedOrCopied) {
  TempFolder folder;
  namespace t = games::tcarte;
  platform::Record header(t::layout()), card(t::layout());
  header.setText(t::Num, u"0");
  header.setText(t::LgnCarte, u"00000,01,00");
  card.setText(t::Num, u"1");
  card.setText(t::LgnCarte, u"00001,01,00");
  const QByteArray game = header.bytes() + card.bytes() + card.bytes();
  QByteArray scrambled = earlierCard(0, "V2") + earlierCard(1, "V2");
  // Byte 514 is the first digit of the second record's number, whose length byte is at 507 + 6, so
  // that record no longer reads as a card.
  scrambled[507 + 7] = 'L'; // its number
  const struct {
    const char* name;
    QByteArray source;
    takeover::Converted ends;
  } cases[] = {
      {"empty", "", takeover::Converted::NoWholeRecord},
      {"shorter than a record", earlierCard(0, "V2").left(300), takeover::Converted::NoWholeRecord},
      {"a game of 573-byte records", game, takeover::Converted::Written},
      {"no header", earlierCard(3, "V2") + earlierCard(4, "V2"), takeover::Converted::Foreign},
      {"a second record that is no card", scrambled, takeover::Converted::Foreign},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString made = folder.file("made.dat");
    // old.dat is written anew for each case, and made.dat is removed after it, so no case sees
    // another's output.
    EXPECT_EQ(takeover::CreaCarteTransfert(made, folder.write("old.dat", c.source)), c.ends);
    EXPECT_EQ(QFile::exists(made), c.ends == takeover::Converted::Written);
    if (QFile::exists(made)) {
      // A source that is already a game of 573-byte records comes out byte for byte as it went in.
      EXPECT_EQ(TempFolder::read(made), c.source);
    }
    QFile::remove(made);
  }
  // Five bytes make no whole 164-byte address record.
  EXPECT_EQ(takeover::CreaBaseUtilsTransfert(folder.file("club.dat"), folder.write("old.dat", "short")),
            takeover::Converted::NoWholeRecord);

  // More records than an earlier product ever wrote: refused without reading them all.
  QFile huge(folder.write("huge.dat", earlierCard(0, "V2")));
  // One byte over MaxRecords whole 507-byte records is enough for the source to be refused as
  // Foreign.
  ASSERT_TRUE(huge.resize(takeover::MaxRecords * 507 + 1));
  EXPECT_EQ(takeover::CreaCarteTransfert(folder.file("club.dat"), huge.fileName()),
            takeover::Converted::Foreign);
  EXPECT_FALSE(QFile::exists(folder.file("club.dat")));
}

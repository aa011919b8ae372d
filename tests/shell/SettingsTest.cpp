/*
 * Tests each typed settings row against the store it reads and writes. Every text, number, flag
 * and series row is listed in a table with the key and default it must keep. Each test walks a
 * table through writes made by the row, raw reads and writes made by key, and malformed values.
 * Raw access goes straight to the store by key, so the tests see the exact stored text rather than
 * what a row makes of it. A last test scans the settings header so that no row can be left out of
 * these tables, and the fixture fails any test that leaves a notice unconsumed.
 */
#include "shell/Settings.h"
#include "shell/SettingsStore.h"
#include "support/FreshSettings.h"
#include "support/RecordingNotices.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

namespace settings = shell::settings;

namespace {

// The keys and defaults below are the ones organisers' stores already hold: a row whose key
// or default changes fails here.

struct TextRow {
  // Refers to the row object itself rather than a copy, so the test drives the same object the
  // application reads through.
  const settings::Text& row;
  const char* key;
  // Expected read() when the key is missing or holds an empty string; in this table only
  // AutoDisplaySeconds and AutoReturnSeconds default to non-empty text.
  const char* fallback;
};
// Per-game rows take two lines here, one for their loto member and one for their bingo member,
// each with its own key.
const TextRow kTexts[] = {
    {settings::GamesFolder, "LocaAppCart", ""},
    {settings::ResultsFolder, "LocaAppResult", ""},
    {settings::AddressesFolder, "LocaAppAdress", ""},
    {settings::BackupFolder, "Loca_DossSauvegarde", ""},
    {settings::SampleGameInstalledVyq, "CREA_DMO_LT_YN", ""},
    {settings::SampleGameInstalledZwk, "CREA_DMO_LT_YN2", ""},
    {settings::ModelsInstalled, "EcrFichMdl", ""},
    {settings::MainCommandLayout, "AffBtnStdMen", ""},
    {settings::IconSet, "ChoixIconesEcrPpal", ""},
    {settings::ScreenFontFamily, "PoliceEcran", ""},
    {settings::ThemeName, "AppliPresNom", ""},
    {settings::PrintLineColour, "PrCol", ""},
    {settings::PrintBoldNumbers, "PrBl", ""},
    {settings::PrintNumberSize, "PrSz", ""},
    {settings::KeepPrintOptions, "ApplPr", ""},
    {settings::ReprintCustomStyle.loto, "CbxMemoReeditStPersoLt", ""},
    {settings::ReprintCustomStyle.bingo, "CbxMemoReeditStPersoBng", ""},
    {settings::ReprintPresetStyle.loto, "CbxMemoReeditStPreDefLt", ""},
    {settings::ReprintPresetStyle.bingo, "CbxMemoReeditStPreDefBng", ""},
    {settings::ManualTexts.loto, "MInfComp", ""},
    {settings::ManualTexts.bingo, "USMInfComp", ""},
    {settings::ManualTextA.loto, "MInfCompA", ""},
    {settings::ManualTextA.bingo, "USMInfCompA", ""},
    {settings::ManualTextB.loto, "MInfCompB", ""},
    {settings::ManualTextB.bingo, "USMInfCompB", ""},
    {settings::BingoManualTextC, "USMInfCompC", ""},
    {settings::CounterSoundName.loto, "InfoSon", ""},
    {settings::CounterSoundName.bingo, "UInfoSon", ""},
    {settings::Voice.loto, "ChxTypeVoixNum", ""},
    {settings::Voice.bingo, "UChxTypeVoixNum", ""},
    {settings::FullScreen.loto, "PleinEcr", ""},
    {settings::FullScreen.bingo, "UPleinEcr", ""},
    {settings::BannerText.loto, "TxtHtPE", ""},
    {settings::BannerText.bingo, "UTxtHtPE", ""},
    {settings::NumberStyle.loto, "AffDigits", ""},
    {settings::NumberStyle.bingo, "UAffDigits", ""},
    {settings::AutoDisplaySeconds, "IntA", "2"},
    {settings::AutoReturnSeconds, "IntB", "2"},
    {settings::AutoDrawSeconds, "IntC", ""},
    {settings::MoveMode, "InfEchange", ""},
    {settings::SalePrice, "InfoPrix", ""},
    {settings::SaleTextA, "VInfCompA", ""},
    {settings::SaleTextB, "VInfCompB", ""},
    {settings::SalePrintMode, "InfImp", ""},
};

struct NumberRow {
  const settings::Number& row;
  const char* key;
  // Default for a missing or malformed value; it can differ between the two game copies, e.g.
  // DrawWindowWidth is 1095 for loto and 0 for bingo.
  int fallback;
};
const NumberRow kNumbers[] = {
    {settings::CurrentGame, "ClicLB", 0},
    {settings::ScreenFontSize, "PoliceEcranTaille", 0},
    {settings::Theme, "AppliPresNv", 0},
    {settings::OldTheme, "AppliPres", -1},
    {settings::DrawWindowWidth.loto, "FrmTirW", 1095},
    {settings::DrawWindowWidth.bingo, "UFrmTirW", 0},
    {settings::DrawWindowHeight.loto, "FrmTirH", 694},
    {settings::DrawWindowHeight.bingo, "UFrmTirH", 694},
    {settings::DrawSidePanelWidth.loto, "Pnl3W", 481},
    {settings::DrawSidePanelWidth.bingo, "UPnl3W", 0},
    {settings::BoardTextSize.loto, "FrmsgfZ", 18},
    {settings::BoardTextSize.bingo, "UFrmsgfZ", 30},
};

struct FlagRow {
  const settings::Flag& row;
  const char* key;
  // Exact words stored for true and for false; FirstRunDone stores an empty word for false, which
  // then reads back as missing.
  const char* yes;
  const char* no;
  // What read() gives when the stored word is neither of the two.
  bool fallback;
};
const FlagRow kFlags[] = {
    {settings::FirstRunDone, "SecondOuv", "Oui", "", false},
    {settings::BarcodesInUse, "RgUtilsCodeBarreYN", "Y", "N", true},
    {settings::LeftCommandBar, "BarreCdeGauche", "O", "F", true},
    {settings::TopCommandBar, "BarreCdeHaut", "O", "F", false},
    {settings::FullCardScreenEffect, "StrRegAnimCPEcran", "Y", "N", true},
    {settings::FullCardSound, "StrRegAnimCPLcSon", "Y", "N", false},
    {settings::ReprintByName, "InfEdition", "V", "E", false},
    {settings::ManualAddToGame.loto, "ChkAjoutJeuYN", "Y", "N", true},
    {settings::ManualAddToGame.bingo, "USChkAjoutJeuYN", "Y", "N", true},
    {settings::ManualAutoNumber.loto, "ChkIncrtAutoYN", "Y", "N", true},
    {settings::ManualAutoNumber.bingo, "USChkIncrtAutoYN", "Y", "N", true},
    {settings::CounterSound.loto, "SonTirNm", "O", "N", true},
    {settings::CounterSound.bingo, "USonTirN", "O", "N", true},
    {settings::ReadNumbers.loto, "LectNm", "O", "N", false},
    {settings::ReadNumbers.bingo, "ULectNm", "O", "N", false},
    {settings::RollingCounter.loto, "AnimCpt", "O", "N", true},
    {settings::RollingCounter.bingo, "UAnimCpt", "O", "N", true},
    {settings::ColouredLists.loto, "LbTirageAnime", "O", "N", true},
    {settings::ColouredLists.bingo, "ULbTirageAnime", "O", "N", true},
    {settings::BlockDoubleClick, "BlqDbleClicSG", "O", "N", false},
    {settings::SaleNameRequired, "ActivTit", "O", "N", false},
    {settings::SalePriced, "ActivPrix", "O", "N", false},
    {settings::SaleTexts, "InfCompA", "O", "N", false},
    {settings::SalePrints, "DdeImp", "O", "N", false},
};

struct SeriesRow {
  const settings::TextSeries& row;
  const char* key;
};
// Entries are keyed by this prefix followed by a decimal index.
const SeriesRow kSeries[] = {
    {settings::RecentGames, "ZRecent"},
};

QString raw(const char* key) { return LireValeurReg(QString::fromLatin1(key)); }
void putRaw(const char* key, const QString& value) { EcrireValeurReg(QString::fromLatin1(key), value); }

} // namespace

class SettingsTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  // Each test starts from an emptied store, so the first read of every row meets a missing key and
  // must give its default.
  void SetUp() override { clearSettings(); }
  void TearDown() override {
    // A notice raised during a test and not cleared fails it here, with the notice texts joined by
    // '|'; a test that expects a notice must clear it afterwards.
    EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join('|').toStdString();
  }
};

TEST_F(SettingsTest, TextsAreKeptAsTheyStandUnderTheirKeys) {
  for (const TextRow& c : kTexts) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.row.key(), QString::fromLatin1(c.key));
    // Nothing is stored yet, so read() gives the fallback and isSet() is false.
    EXPECT_EQ(c.row.read(), QString::fromLatin1(c.fallback));
    EXPECT_FALSE(c.row.isSet());
    // Spaces at both ends, an accent, a comma and a slash all survive the round trip: text rows
    // keep the value untouched, whereas number rows trim.
    c.row.write(QStringLiteral(" Réglé, 1/2 "));
    EXPECT_EQ(raw(c.key), QStringLiteral(" Réglé, 1/2 "));
    EXPECT_TRUE(c.row.isSet());
    putRaw(c.key, QStringLiteral("x"));
    EXPECT_EQ(c.row.read(), QStringLiteral("x"));
    // An empty stored string is treated like a missing one, e.g. IntA holding "" reads as "2".
    putRaw(c.key, QString());
    EXPECT_EQ(c.row.read(), QString::fromLatin1(c.fallback));
    c.row.write(QStringLiteral("y"));
    // remove() must delete the key, not blank it: raw() gives an empty string either way, so the
    // native store is asked directly whether the key remains.
    c.row.remove();
    EXPECT_EQ(raw(c.key), QString());
    EXPECT_FALSE(
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").contains(c.key));
  }
}

TEST_F(SettingsTest, NumbersReadAsWholeNumbersOrTheirDefault) {
  for (const NumberRow& c : kNumbers) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.row.key(), QString::fromLatin1(c.key));
    EXPECT_EQ(c.row.read(), c.fallback);
    EXPECT_EQ(c.row.value(), std::nullopt);
    // Negative values are stored as plain decimal text with a minus sign.
    c.row.write(-12);
    EXPECT_EQ(raw(c.key), QStringLiteral("-12"));
    EXPECT_EQ(c.row.read(), -12);
    // Spaces around the digits are trimmed before parsing, so " 7 " gives 7.
    putRaw(c.key, QStringLiteral(" 7 "));
    EXPECT_EQ(c.row.value(), 7);
    // Trailing letters, an empty string and a decimal comma are all rejected: read() falls back to
    // the row's default and value() is empty.
    for (const char* malformed : {"7x", "", "7,5"}) {
      putRaw(c.key, QString::fromLatin1(malformed));
      EXPECT_EQ(c.row.read(), c.fallback) << malformed;
      EXPECT_EQ(c.row.value(), std::nullopt) << malformed;
    }
  }
}

// A missing flag has no value; read() and isYes() give it the row's default. Any other word
// reads as the default too, but is no for isYes().
TEST_F(SettingsTest, FlagsAreTheirTwoWordsAndAnythingElseTheirDefault) {
  for (const FlagRow& c : kFlags) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.row.key(), QString::fromLatin1(c.key));
    EXPECT_EQ(c.row.read(), c.fallback);
    EXPECT_EQ(c.row.isYes(), c.fallback);
    EXPECT_EQ(c.row.value(), std::nullopt);
    // Writing stores the row's own pair of words, which differ between rows (Y/N, O/N, O/F, V/E,
    // Oui/empty), so each pair is checked exactly.
    c.row.write(true);
    EXPECT_EQ(raw(c.key), QString::fromLatin1(c.yes));
    EXPECT_TRUE(c.row.read());
    EXPECT_TRUE(c.row.isYes());
    EXPECT_EQ(c.row.value(), true);
    c.row.write(false);
    EXPECT_EQ(raw(c.key), QString::fromLatin1(c.no));
    EXPECT_FALSE(c.row.read());
    EXPECT_FALSE(c.row.isYes());
    EXPECT_EQ(c.row.value(), c.no[0] ? std::optional<bool>(false) : std::nullopt); // an empty "no" is missing
    // Compared exactly: another case or spaces around are another value.
    for (const QString& other : {QStringLiteral("?"), QString::fromLatin1(c.yes).toLower() + u' '}) {
      putRaw(c.key, other);
      // read() falls back while isYes() says no: for BarcodesInUse, whose default is true, a
      // stored "y " reads true yet isYes() is false.
      EXPECT_EQ(c.row.read(), c.fallback) << other.toStdString();
      EXPECT_FALSE(c.row.isYes()) << other.toStdString();
      EXPECT_EQ(c.row.value(), std::nullopt) << other.toStdString();
    }
  }
}

TEST_F(SettingsTest, EachGameReadsAndWritesItsOwnCopy) {
  // of() picks the game's copy from the number passed, 75 for bingo and 90 for loto, and is
  // compared by address, so it must return the very same object.
  EXPECT_EQ(&settings::BannerText.of(75), &settings::BannerText.bingo);
  EXPECT_EQ(&settings::BannerText.of(90), &settings::BannerText.loto);
  settings::BannerText.of(75).write(QStringLiteral("Bingo du soir"));
  EXPECT_EQ(raw("UTxtHtPE"), QStringLiteral("Bingo du soir"));
  // Writing the bingo copy leaves the loto key untouched, so the loto copy still reads empty.
  EXPECT_EQ(settings::BannerText.of(90).read(), QString());
  putRaw("TxtHtPE", QStringLiteral("Loto du soir"));
  EXPECT_EQ(settings::BannerText.of(90).read(), QStringLiteral("Loto du soir"));
  EXPECT_EQ(settings::BannerText.of(75).read(), QStringLiteral("Bingo du soir"));
}

TEST_F(SettingsTest, SeriesAreNumberedFromZero) {
  for (const SeriesRow& c : kSeries) {
    SCOPED_TRACE(c.key);
    // The first entry's key is the prefix with "0" appended, e.g. ZRecent0.
    EXPECT_EQ(c.row.at(0).key(), QString::fromLatin1(c.key) + u'0');
    c.row.at(4).write(QStringLiteral("/jeux/a.dat"));
    EXPECT_EQ(raw((QByteArray(c.key) + '4').constData()), QStringLiteral("/jeux/a.dat"));
    // Writing entry 4 creates no earlier entries, so entry 3 still reads empty.
    EXPECT_EQ(c.row.at(3).read(), QString());
  }
}

// Every row of the table of settings has its line in the tables above, of its kind: a new row
// without one fails here, naming its key.
TEST_F(SettingsTest, EveryRowOfTheTableHasItsLineHere) {
  // Reads the settings header as source text; the path is built from a compile-time source
  // directory macro.
  QFile table(QStringLiteral(PELLANDRA_SOURCE_DIR "/src/shell/Settings.h"));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  QHash<QString, QSet<QString>> listed; // by kind, the keys of the tables above
  for (const TextRow& c : kTexts)
    listed["Text"].insert(c.key);
  for (const NumberRow& c : kNumbers)
    listed["Number"].insert(c.key);
  for (const FlagRow& c : kFlags)
    listed["Flag"].insert(c.key);
  for (const SeriesRow& c : kSeries)
    listed["TextSeries"].insert(c.key);
  // `Text GamesFolder{"LocaAppCart"}`, and each game's `Flag{"SonTirNm", ...}` of a PerGame row.
  static const QRegularExpression row(
      QStringLiteral("\\b(Text|Number|Flag|TextSeries)(?:\\s+\\w+)?\\{\"(\\w+)\""));
  int rows = 0;
  // Each match yields the row's kind and its quoted key; the lookup is made by kind, so a key
  // listed under the wrong kind also fails.
  for (const QRegularExpressionMatch& m : row.globalMatch(QString::fromUtf8(table.readAll()))) {
    ++rows;
    EXPECT_TRUE(listed[m.captured(1)].contains(m.captured(2)))
        << m.captured(1).toStdString() << " " << m.captured(2).toStdString()
        << " of src/shell/Settings.h has no line in this file's tables";
  }
  // Guards against a wrong path or a pattern that matches nothing, which would otherwise pass with
  // no check run.
  EXPECT_GT(rows, 0) << "no row of the table was read";
}

// A value of another type than text cannot be read: the row reads as its default, and the
// organiser is told once.
TEST_F(SettingsTest, UnreadableValueReadsAsTheDefaultAndIsReportedOnce) {
  // Writes a string list under the key that DrawWindowWidth.loto reads, going through the native
  // store because the raw helpers only write text.
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD")
      .setValue("FrmTirW", QStringList{"a", "b"});
  EXPECT_EQ(settings::DrawWindowWidth.loto.read(), 1095);
  EXPECT_EQ(notices.seen().size(), 1);
  // Consumes the expected notice so that the TearDown check for leftover notices passes.
  notices.clear();
}

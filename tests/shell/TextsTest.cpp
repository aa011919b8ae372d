#include "shell/Texts.h"
#include "shell/BarcodeHelp.h"
#include "shell/Services.h"
#include "support/RecordingNotices.h"
#include "texts/Common.h"
#include "texts/Principal.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

struct LookupCase {
  const char* langue;
  const char* edition;
  Texts::Table table;
  int id;
  const char* expected; // the text the caller receives
  const char* notice;   // the plain box shown first, or nullptr
};

class TextsLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(TextsLookup, AnswersAndReportsAsTheTableSays) {
  const LookupCase& c = GetParam();
  RecordingNotices notices;
  const ShellServices services(c.langue, c.edition, "/d");
  const QString text = services.text({c.table, c.id});
  EXPECT_EQ(text, QString::fromUtf8(c.expected));
  if (c.notice) {
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].kind, RecordingNotices::Kind::Message);
    EXPECT_EQ(notices.seen()[0].text, QString::fromUtf8(c.notice));
  } else {
    EXPECT_TRUE(notices.seen().isEmpty());
  }
}

using T = Texts::Table;
INSTANTIATE_TEST_SUITE_P(
    Cases, TextsLookup,
    testing::Values(
        // The program's title, spliced from the word fields of the language and edition.
        LookupCase{"Eng", "ZWK", T::Lgn, 0, "Pellandra", nullptr},
        LookupCase{"Frc", "ZWK", T::Lgn, 0, "Vintabel", nullptr},
        LookupCase{"Frc", "VYQ", T::Lgn, 0, "Tessmar / Corvanta", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 4, "Export - import Cards (backup- recovery)", nullptr},
        LookupCase{"Frc", "ZWK", T::Lgn, 4, "Exporter- importer Tirages (sauvegarde jeux)", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 155, "Pellandra - Cards preview", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 417, "Creation of page n° ", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 432, "Help file : Pellandra_ENG.html", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 488, "Progress", nullptr},
        // Empty in both languages: no message.
        LookupCase{"Eng", "ZWK", T::Lgn, 646, "", nullptr},
        LookupCase{"Frc", "ZWK", T::Lgn, 646, "", nullptr},
        // Both ends of the range answer; one past them fails with the language's box.
        LookupCase{"Eng", "ZWK", T::Lgn, 701, "", "erreur: code exclus de la fontion Eng"},
        LookupCase{"Eng", "ZWK", T::Lgn, -1, "", "erreur: code exclus de la fontion Eng"},
        LookupCase{"Frc", "ZWK", T::Lgn, 701, "", "erreur: code exclus de la fontion"},
        // The program's own texts: 900 to 1499, and nothing between them and the shared ones.
        LookupCase{"Eng", "ZWK", T::Lgn, 899, "", "erreur: code exclus de la fontion Eng"},
        LookupCase{"Eng", "ZWK", T::Lgn, 1000, "Manual or automatic cards creation...", nullptr},
        LookupCase{"Frc", "ZWK", T::Lgn, 1000, "Cartes manuelles ou automatiques...", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 1499, "", nullptr},
        LookupCase{"Eng", "ZWK", T::Lgn, 1500, "", "erreur: code exclus de la fontion Eng"},
        LookupCase{"Frc", "ZWK", T::Lgn, 1500, "", "erreur: code exclus de la fontion"},
        LookupCase{"Eng", "ZWK", T::LgnC, 1428, "Screen presentation > ", nullptr},
        LookupCase{"Frc", "ZWK", T::LgnC, 1428, "Présentation > ", nullptr},
        LookupCase{"Eng", "ZWK", T::LgnC, 52, "Game", nullptr},
        LookupCase{"Eng", "ZWK", T::LgnC, 51, "", "erreur: code exclus de la fontion 51"},
        LookupCase{"Eng", "ZWK", T::LgnC, 1429, "", "erreur: code exclus de la fontion 1429"},
        LookupCase{"Eng", "ZWK", T::LgnC, -5, "", "erreur: code exclus de la fontion -5"},
        // A gap: the English table says so, the French caption table stays silent.
        LookupCase{"Eng", "ZWK", T::LgnC, 300, "", "erreur: code exclus de la fontion 300"},
        LookupCase{"Frc", "ZWK", T::LgnC, 300, "", nullptr},
        LookupCase{"Frc", "ZWK", T::LgnC, 2000, "", nullptr},
        // The animated number's design text exists in English only.
        LookupCase{"Eng", "ZWK", T::LgnC, 370, "55", nullptr},
        LookupCase{"Frc", "ZWK", T::LgnC, 370, "", nullptr},
        LookupCase{"Eng", "ZWK", T::LgnC, 1363, "55", nullptr},
        LookupCase{"Frc", "ZWK", T::LgnC, 1363, "", nullptr}));

// Code given only the language (the renderer's options, the splash) reads that language's texts.
TEST(TextsTest, TextsOfALanguageAloneSpeakThatLanguage) {
  RecordingNotices notices;
  EXPECT_EQ(InterfaceTexts::inLanguage(true).text(texts::QuitApplicationQuestion),
            QStringLiteral("Do you want to quit the application?"));
  EXPECT_EQ(InterfaceTexts::inLanguage(false).text(texts::QuitApplicationQuestion),
            QStringLiteral("Voulez-vous quitter l'application ?"));
  EXPECT_TRUE(notices.seen().isEmpty());
}

// The bar-code help is one text of the table; its twenty lines end in CR LF as they always did.
TEST(TextsTest, BarcodeHelpKeepsItsLinesAndLineEnds) {
  for (const bool english : {true, false}) {
    const QString help = AideCodeBarre(english);
    EXPECT_EQ(help.count(QStringLiteral("\r\n")), 19);
    EXPECT_EQ(help.count(u'\n'), 19);
  }
  EXPECT_TRUE(
      AideCodeBarre(true).startsWith(QStringLiteral("If you have a barcode reader \r\n(reader to be")));
  EXPECT_TRUE(AideCodeBarre(false).startsWith(
      QString::fromUtf8("Si vous disposez d'un lecteur code-barres \r\n(lecteur à")));
}

TEST(TextsTest, WordFieldsAreReadAtEachLookup) {
  ShellServices services("Eng", "ZWK", "/d");
  services.Mp5 = QStringLiteral("Tickets");
  EXPECT_EQ(services.text(texts::ExportImportCardsBackup),
            QStringLiteral("Export - import Tickets (backup- recovery)"));
}

TEST(TextsTest, ParseUnescapesAndReportsBadRows) {
  QStringList problems;
  const Texts texts = Texts::parse("# comment\n"
                                   "Lgn\t55\tTwoLines\tUn\\nDeux\tOne\\nTwo {Mp5} {Other} C:\\\\x\n"
                                   "Lgn\t55\tDouble\tdouble\tdouble\n"
                                   "LgnC\t300\tGap\ttrou\tgap\n"
                                   "Lgn\t701\tTooFar\ttrop\ttoo far\n"
                                   "Lgn\tx\tNotANumber\tpas un nombre\tnot a number\n"
                                   "LgnC\t52\tFourCells\tquatre cellules\n"
                                   "LgnC\t53\tUnknownField\t\t{Mp9}\n"
                                   "LgnC\t54\tEmpty\t\t\n",
                                   &problems);
  EXPECT_EQ(problems.size(), 7) << problems.join('\n').toStdString();
  ASSERT_NE(texts.find(Texts::Table::LgnC, 54), nullptr);
  EXPECT_TRUE(texts.find(Texts::Table::LgnC, 54)->english.isEmpty());
  EXPECT_EQ(texts.find(Texts::Table::LgnC, 300), nullptr);
  const std::optional<QString> one =
      Texts::parse("Lgn\t55\tTwoLines\tUn\\nDeux\tOne\\nTwo {Mp5} {Other} C:\\\\x\n")
          .lookup(Texts::Table::Lgn, 55, true, WordFields::of(true, "ZWK"));
  EXPECT_EQ(one, QStringLiteral("One\nTwo Cards {Other} C:\\x"));
}

// A row on a gap, at an id in use or at an id this program does not carry says, in its file
// and line, which ids a new text may take.
TEST(TextsTest, AMisplacedRowNamesItsPlaceAndTheFreeIdsOfTheProgramsOwnTexts) {
  QByteArray own;
  for (int id = 900; id <= 1499; ++id)
    if (id != 901 && id != 950 && id != 951)
      own += "Lgn\t" + QByteArray::number(id) + "\tText" + QByteArray::number(id) + "\tf\te\n";
  QStringList problems;
  Texts::parse({{"Own.tsv", own},
                {"VteDir.tsv", "# A window's captions.\n"
                               "LgnC\t1086\tNewCaption\tnouveau\tnew\n"
                               "LgnC\t1495\tOutsideCaption\tnouveau\tnew\n"
                               "Lgn\t900\tNewMessage\tnouveau\tnew\n"
                               "Lgn\t650\tOldGap\tnouveau\tnew\n"
                               "LgnC\t660\tKeptCaption\tgardé\tkept\n"
                               "Lgn\t690\tKeptMessage\tgardé\tkept\n"}},
               &problems);
  const std::string free =
      "; this program's own texts, captions too, take free ids of Lgn 900-1499: 901, 950-951";
  EXPECT_EQ(problems.join(u'\n').toStdString(),
            "VteDir.tsv line 2: LgnC 1086 is not an id this program carries; its gaps stay gaps" + free +
                "\n" + "VteDir.tsv line 3: LgnC 1495 is outside its table or on a gap" + free + "\n" +
                "VteDir.tsv line 4: Lgn 900 given twice" + free + "\n" +
                "VteDir.tsv line 5: Lgn 650 is not an id this program carries; its gaps stay gaps" + free);
}

// Code calls a text by its name, so a name must be one that the generated header can hold,
// and must name one text only.
TEST(TextsTest, NamesAreIdentifiersGivenOnce) {
  QStringList problems;
  Texts::parse("Lgn\t55\tSameName\tun\tone\n"
               "LgnC\t52\tSameName\tdeux\ttwo\n"
               "Lgn\t56\tnotCapitalised\ttrois\tthree\n"
               "Lgn\t57\tWith Space\tquatre\tfour\n"
               "Lgn\t58\t\tcinq\tfive\n"
               "Lgn\t89\tFine2\tsix\tsix\n",
               &problems);
  EXPECT_EQ(problems.size(), 4) << problems.join('\n').toStdString();
  EXPECT_TRUE(problems.filter(QStringLiteral("SameName given twice")).size() == 1);
}

// Messages whose lines end in a carriage return, as some in the text tables do, keep it.
TEST(TextsTest, CarriageReturnsAreWrittenBackslashR) {
  const Texts texts = Texts::parse("Lgn\t55\tReturns\tUn\\rDeux\tOne\\rTwo\\\\r\n");
  ASSERT_NE(texts.find(Texts::Table::Lgn, 55), nullptr);
  EXPECT_EQ(texts.find(Texts::Table::Lgn, 55)->french, QStringLiteral("Un\rDeux"));
  EXPECT_EQ(texts.find(Texts::Table::Lgn, 55)->english, QStringLiteral("One\rTwo\\r"));
}

TEST(TextsTest, BuiltInTablesParseCleanly) {
  // The compiled files again, this time with their problems: gaps, duplicates across
  // files, unknown word fields.
  QStringList problems;
  const QList<Texts::TableFile> files = Texts::builtInFiles();
  ASSERT_EQ(files.size(), QDir(QStringLiteral(":/texts")).entryList({QStringLiteral("*.tsv")}).size());
  Texts::parse(files, &problems);
  EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

} // namespace

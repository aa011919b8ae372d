/*
 * Tests PresModelStore, which saves and reads presentation models as fixed-size record files and
 * reports failures as notices. A model goes to the lotto folder or the bingo folder by its kind.
 * The fixture's env supplies fresh folders, services and a notice recorder for each test. The
 * tests cover round trips, save failures, case-insensitive names, missing and damaged files,
 * clamped length bytes, refused names, protected base models, deletion, listing and picture
 * loading.
 */
#include "models/PresModelStore.h"

#include "ModelFixture.h"
#include "models/BuiltInModels.h"
#include "platform/RecordFile.h"
#include "texts/AABPresCart.h"

#include <QDir>
#include <QFile>

using namespace models::tprespers;
using models::PresModelStore;
using models::ReadResult;

namespace {

// A model whose every element carries values of its own, so a mix-up of elements shows.
Model sampleModel(const QString& kind) {
  Model m;
  m.STR_GLB_CHEM_LT_BNG = kind;
  // Elements run from 1 to ElementCount. Each one gets values derived from n, including negative
  // numbers, non-ASCII text and a colour text, so a swapped element or a lost sign shows after a
  // round trip.
  for (int n = 1; n <= ElementCount; ++n) {
    m[n].setText(IdPres, QString::number(n));
    m[n].setText(CarteOuImageCI, n % 3 ? "C" : "I");
    m[n].setText(TxtSpeLgn1, QStringLiteral("Loto n° %1 — #").arg(n));
    m[n].setText(TxtComtTxCouleur, "$00FCFCFC");
    m[n].setText(TypeLtBng, kind);
    m[n].setNumber(CarteLeftDmr, n);
    m[n].setNumber(CartVrtIntervFinB, -n);
    m[n].setNumber(TraitsImageTaille, 100 + n);
  }
  return m;
}

class PresModelStoreTest : public ::testing::Test {
protected:
  ModelFolders env;
  PresModelStore store{env.services, env.services};
};

} // namespace

TEST_F(PresModelStoreTest, WrittenModelReadsBackWithAPlaceholderRecordZero) {
  const Model written = sampleModel("LT");
  ASSERT_TRUE(store.CreaFichPresentation("Soirée du club", written));
  const QString path = env.loto("Soirée du club.dat");
  // 25272 bytes is 36 records of 702 bytes each.
  EXPECT_EQ(QFile(path).size(), 25272);

  Model read;
  ASSERT_EQ(store.LectFichPresentation("Soirée du club.dat", read), ReadResult::Read);
  EXPECT_EQ(read.STR_GLB_CHEM_LT_BNG, "LT");
  for (int n = 1; n <= ElementCount; ++n)
    EXPECT_EQ(read[n], written[n]) << "element " << n;

  // Record 0 is read with RecordFile directly, past the store. It must hold IdPres "0", "0" in
  // each number field and empty text fields.
  const auto zero = platform::RecordFile(path, layout()).read(0);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->text(IdPres), "0");
  for (int f = 1; f < FieldCount; ++f)
    EXPECT_EQ(zero->text(f), isNumber(Field(f)) ? "0" : "") << layout().field(f).name.toStdString();
  EXPECT_TRUE(env.notices.seen().isEmpty());
}

TEST_F(PresModelStoreTest, AModelThatCannotBeSavedTellsItsCause) {
  // A folder named Dossier.dat blocks the write. The single notice joins the localised text,
  // filled with the model name, to a cause line.
  ASSERT_TRUE(QDir().mkpath(env.loto("Dossier.dat")));
  EXPECT_FALSE(store.CreaFichPresentation("Dossier", sampleModel("LT")));
  ASSERT_EQ(env.notices.seen().size(), 1);
  EXPECT_EQ(env.notices.seen()[0].text, env.services.text(texts::ModelNotSavedOldFileKept).arg("Dossier") +
                                            "\nCause: a folder of that name is in the way.");
}

TEST_F(PresModelStoreTest, BingoFolderWinsAndNamesIgnoreCase) {
  ASSERT_TRUE(store.CreaFichPresentation("Gala", sampleModel("LT")));
  Model bingo = sampleModel("BNG");
  bingo[1].setNumber(CarteLong, 95);
  // The same name is saved as a lotto model and then as a bingo model under another case. Reading
  // back must return the bingo model, shown by its kind and its CarteLong of 95.
  ASSERT_TRUE(store.CreaFichPresentation("GALA", bingo));

  Model read;
  ASSERT_EQ(store.LectFichPresentation("gala.DAT", read), ReadResult::Read);
  EXPECT_EQ(read.STR_GLB_CHEM_LT_BNG, "BNG");
  EXPECT_EQ(read[1].number(CarteLong), 95);

  // Writing under another spelling replaces the existing file instead of adding a twin.
  bingo[1].setNumber(CarteLong, 96);
  ASSERT_TRUE(store.CreaFichPresentation("gAlA", bingo));
  // Only GALA.dat remains, so the existing file keeps its spelling when it is overwritten.
  EXPECT_EQ(QDir(env.bingo("")).entryList(QDir::Files), QStringList{"GALA.dat"});
  ASSERT_EQ(store.LectFichPresentation("Gala.dat", read), ReadResult::Read);
  EXPECT_EQ(read[1].number(CarteLong), 96);
}

TEST_F(PresModelStoreTest, MissingModelLeavesTheHolderUnchanged) {
  Model held = sampleModel("LT");
  const Model before = held;
  // A missing file gives Missing without a notice and leaves both the elements and the kind
  // untouched.
  EXPECT_EQ(store.LectFichPresentation("Nowhere.dat", held), ReadResult::Missing);
  EXPECT_EQ(held.elements, before.elements);
  EXPECT_EQ(held.STR_GLB_CHEM_LT_BNG, "LT");
  EXPECT_TRUE(env.notices.seen().isEmpty());
}

TEST_F(PresModelStoreTest, DamagedFilesGetAMessageAndChangeNothing) {
  ASSERT_TRUE(store.CreaFichPresentation("Good", sampleModel("LT")));
  const QByteArray good = TempFolder::read(env.loto("Good.dat"));
  // Records are 702 bytes and start at record 0, so element 2's record starts at byte 1404.
  const int element2 = 2 * 702;
  const int carteLong = layout().field(CarteLong).offset;

  QByteArray badNumber = good;
  // A field's bytes are a length byte followed by characters. Length 3 with "12a" gives a number
  // field that does not parse.
  badNumber.replace(element2 + carteLong, 4,
                    QByteArray("\x03"
                               "12a",
                               4));
  QByteArray foreign = good;
  foreign.replace(element2, 2,
                  QByteArray("\x01"
                             "9",
                             2)); // record 2 claims to be element 9

  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"short", good.left(good.size() - 1)},
      {"empty", QByteArray()},
      {"bad number", badNumber},
      {"foreign", foreign},
  };
  // Each damaged content replaces Bad.dat in the lotto folder and is read into a bingo model. The
  // read must report Damaged, leave the holder whole, post exactly one notice naming the model,
  // and leave the file's bytes unchanged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    env.notices.clear();
    const QString path = env.tmp.write(QStringLiteral("CorvantaPlus2B/PresentationPersE/Bad.dat"), c.content);
    Model held = sampleModel("BNG");
    const Model before = held;
    EXPECT_EQ(store.LectFichPresentation("Bad.dat", held), ReadResult::Damaged);
    EXPECT_EQ(held.elements, before.elements);
    EXPECT_EQ(held.STR_GLB_CHEM_LT_BNG, "BNG");
    ASSERT_EQ(env.notices.texts().size(), 1);
    EXPECT_TRUE(env.notices.texts()[0].contains("\"Bad\" is damaged"));
    EXPECT_EQ(TempFolder::read(path), c.content);
  }
}

TEST_F(PresModelStoreTest, LengthByteAboveCapacityIsClamped) {
  ASSERT_TRUE(store.CreaFichPresentation("Long", sampleModel("LT")));
  QByteArray bytes = TempFolder::read(env.loto("Long.dat"));
  // Offset of element 1's TxtComtTxPolice field within the file.
  const int police = 702 + layout().field(TxtComtTxPolice).offset;
  // A length byte of 255 in a 25-character field is clamped to 25 on reading. The next field,
  // TxtComtTxCouleur, must still read its own text.
  bytes[police] = char(0xFF);
  bytes.replace(police + 1, 25, QByteArray(25, 'A'));
  env.tmp.write(QStringLiteral("CorvantaPlus2B/PresentationPersE/Long.dat"), bytes);
  Model read;
  ASSERT_EQ(store.LectFichPresentation("Long.dat", read), ReadResult::Read);
  EXPECT_EQ(read[1].text(TxtComtTxPolice), QString(25, u'A'));
  EXPECT_EQ(read[1].text(TxtComtTxCouleur), "$00FCFCFC");
}

// Names that could reach outside the folder, and names with control characters, which are
// could pass for another name in a list.
TEST_F(PresModelStoreTest, NamesThatLeaveTheirFolderOrHoldControlCharactersAreRefused) {
  // A file beside the data root that a crafted name would reach.
  const QString outside = env.tmp.write("secret.dat", QByteArray(25272, '\0'));
  const Model model = sampleModel("LT");
  // The names climb out with '..' in either slash style, are absolute or drive-relative, are empty
  // or '..', or hold a control character. Create and delete each post one notice, two in all, and
  // picturePath gives nothing.
  for (const QString& name :
       {QStringLiteral("../../secret"), QStringLiteral("..\\..\\secret"), QStringLiteral("/tmp/x"),
        QStringLiteral("C:x"), QString(), QStringLiteral(".."), QStringLiteral("Loto\nde Noël"),
        QStringLiteral("Tab\tname"), QStringLiteral("\x01"), QStringLiteral("Gala\x1F")}) {
    SCOPED_TRACE(name.toStdString());
    env.notices.clear();
    EXPECT_FALSE(store.CreaFichPresentation(name, model));
    EXPECT_FALSE(store.deleteModel(name, "LT"));
    EXPECT_EQ(env.notices.seen().size(), 2);
    EXPECT_TRUE(store.picturePath(name).isEmpty());
    // Names shorter than three characters skip the read check, which leaves out the empty name,
    // '..' and the single control character.
    if (name.size() > 2) {
      Model held;
      EXPECT_EQ(store.LectFichPresentation(name + ".dat", held), ReadResult::Refused);
    }
  }
  EXPECT_EQ(TempFolder::read(outside), QByteArray(25272, '\0'));
  // The untouched outside file and the empty lotto folder show that no refused name wrote
  // anything.
  EXPECT_TRUE(QDir(env.loto("")).isEmpty()) << QDir(env.loto("")).entryList().join(", ").toStdString();
  env.tmp.write("outside.jpg", "x");
  EXPECT_TRUE(store.picturePath("../../outside.jpg").isEmpty());
  env.tmp.write("CorvantaPlus2B/PresentationPersImgE/Logo.JPG", "x");
  // picturePath matches a library file regardless of case and returns the file's own spelling,
  // Logo.JPG.
  EXPECT_EQ(store.picturePath("logo.jpg"), env.picture("Logo.JPG"));
}

TEST_F(PresModelStoreTest, BaseModelsAreProtectedInBothLanguages) {
  // A base model file is planted under its English name. Saving or deleting fails under any case
  // and under French base names, and the file's bytes stay the same.
  const QByteArray original(25272, '\1');
  env.tmp.write("CorvantaPlus2B/PresentationPersE/3 Cards per page.dat", original);
  Model model = sampleModel("LT");
  for (const QString& name :
       {QStringLiteral("3 Cards per page"), QStringLiteral("3 CARDS PER PAGE"),
        QStringLiteral("3 Cartes par page"), QStringLiteral("2 grilles par page - coupons")}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(store.CreaFichPresentation(name, model));
    EXPECT_FALSE(store.deleteModel(name, "LT"));
  }
  EXPECT_EQ(TempFolder::read(env.loto("3 Cards per page.dat")), original);
  // FichierBaseYN gives "Y" for a base name with the .dat suffix in any case. It gives "N" for a
  // user model name and for a base name without the suffix.
  EXPECT_EQ(models::FichierBaseYN("6 grilles PAR page.DAT"), "Y");
  EXPECT_EQ(models::FichierBaseYN("Personnalisation Loto - Modèle 1.dat"), "N");
  EXPECT_EQ(models::FichierBaseYN("3 Cartes par page"), "N");
}

TEST_F(PresModelStoreTest, DeleteMovesTheModelAway) {
  ASSERT_TRUE(store.CreaFichPresentation("Old", sampleModel("BNG")));
  // Deletion matches the name regardless of case. The failed second delete posts the only notice.
  EXPECT_TRUE(store.deleteModel("OLD", "BNG"));
  EXPECT_FALSE(QFile::exists(env.bingo("Old.dat")));
  EXPECT_FALSE(store.deleteModel("Old", "BNG"));
  EXPECT_EQ(env.notices.seen().size(), 1);
}

// The base models are left out under their French names only: their English-named files
// are listed, though nothing replaces or deletes them.
TEST_F(PresModelStoreTest, ListShowsUserModelsAndTheEnglishNamedBaseModels) {
  for (const char* file : {"b model.dat", "3 Cartes par page.dat", "3 Cards per page.dat", "A model.dat",
                           "Upper.DAT", "notes.txt"})
    env.tmp.write(QStringLiteral("CorvantaPlus2B/PresentationPersE/") + file, "x");
  env.tmp.write("CorvantaPlus2B/PresentationPersBNGE/Bingo night.dat", "x");
  // Only files ending in lower-case .dat are listed, without the suffix. Upper.DAT and notes.txt
  // are skipped, and the French base model is left out.
  EXPECT_EQ(store.CreationListeCbxPresentation(true),
            (QStringList{"3 Cards per page", "A model", "b model"}));
  EXPECT_EQ(store.CreationListeCbxPresentation(false), QStringList{"Bingo night"});

  QDir(env.loto("")).removeRecursively();
  EXPECT_EQ(store.CreationListeCbxPresentation(false), QStringList{"Restart application"});
}

TEST_F(PresModelStoreTest, PicturesLoadFromTheLibraryAndHugeOnesAreRefusedWithAMessage) {
  QImage logo(40, 20, QImage::Format_RGB32);
  logo.fill(Qt::green);
  ASSERT_TRUE(logo.save(env.picture("Logo.png")));
  // The library file is found regardless of case. A missing file gives a null image without a
  // notice, and so does a name that climbs out, even one that leads back into the library.
  EXPECT_EQ(store.loadPicture("logo.PNG").size(), QSize(40, 20));
  EXPECT_TRUE(store.loadPicture("absent.png").isNull());
  EXPECT_TRUE(store.loadPicture("../PresentationPersImgE/Logo.png").isNull());
  EXPECT_TRUE(env.notices.seen().isEmpty());

  // A BMP whose header announces 12000 x 12000 pixels.
  ASSERT_TRUE(logo.save(env.picture("Huge.bmp")));
  QByteArray bmp = TempFolder::read(env.picture("Huge.bmp"));
  // Bytes 18 to 25 of a BMP hold its width and height as little-endian 32-bit values. 0x2EE0 is
  // 12000, so the header claims 144 million pixels, which is over the limit.
  bmp.replace(18, 8, QByteArray("\xe0\x2e\x00\x00\xe0\x2e\x00\x00", 8));
  env.tmp.write("CorvantaPlus2B/PresentationPersImgE/Huge.bmp", bmp);
  EXPECT_TRUE(store.loadPicture("Huge.bmp").isNull());
  ASSERT_EQ(env.notices.texts().size(), 1);
  EXPECT_EQ(env.notices.texts()[0],
            "The picture \"Huge.bmp\" was not loaded: it exceeds 100 million pixels.");
}

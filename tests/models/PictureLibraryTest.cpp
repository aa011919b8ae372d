/*
 * Tests PictureLibrary against temporary folders. open() checks a source picture and proposes a
 * library name. add() writes the picture under that name, names() lists the library's pictures,
 * and remove() takes one out. The library sits on a PresModelStore over the test's model folders,
 * and a second temporary folder holds source files that lie outside the library. The tests cover
 * naming, duplicates, limits in bytes and in pixels, names that leave the library folder, and a
 * missing library folder.
 */
#include "models/PictureLibrary.h"

#include "ModelFixture.h"
#include "models/PresModelStore.h"
#include "support/HugeBmp.h"

#include <QBuffer>
#include <QFile>

using models::PictureLibrary;

namespace {

// Encodes a 40 by 30 solid PNG in memory. When paddedTo exceeds its length, zero bytes are
// appended up to exactly paddedTo bytes, so a test can set the file size without changing the
// picture. With the default 0 nothing is added.
QByteArray pngBytes(qint64 paddedTo = 0) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  // Bytes after the end of a PNG are not read, so they only make the file larger.
  if (paddedTo > bytes.size()) bytes.append(QByteArray(paddedTo - bytes.size(), '\0'));
  return bytes;
}

// Members are built in declaration order, which matters here: the store needs env's services, and
// the library needs the store.
class PictureLibraryTest : public ::testing::Test {
protected:
  ModelFolders env;
  models::PresModelStore store{env.services, env.services};
  PictureLibrary library{store};
  TempFolder elsewhere;
};

TEST(PictureLibraryNames, TakeTheSourceNameWithAJpegExtension) {
  EXPECT_EQ(PictureLibrary::targetName("Logo.png"), "Logo.jpg");
  EXPECT_EQ(PictureLibrary::targetName("logo"), "logo.jpg");
  EXPECT_EQ(PictureLibrary::targetName("club.soiree.2026.tif"), "club.soiree.2026.jpg");
  // Characters such as ':' and '|' become '-', while the last dot alone decides where the
  // extension starts.
  EXPECT_EQ(PictureLibrary::targetName("a:b|c.bmp"), "a-b-c.jpg");
}

TEST_F(PictureLibraryTest, APictureAddedIsListedAndRemovedToTheTrash) {
  // A file in the library folder that is not a picture must stay out of names().
  QFile::copy(elsewhere.write("ignored.txt", "text"), env.picture("notes.txt"));
  const auto opened = library.open(elsewhere.write("Logo.png", pngBytes()));
  ASSERT_EQ(opened.refusal, PictureLibrary::Refusal::None);
  EXPECT_EQ(opened.name, "Logo.jpg");
  // Reading the written file back checks that the 40 by 30 size survived the add.
  ASSERT_TRUE(library.add(opened.name, opened.image));
  EXPECT_EQ(library.names("Restart"), QStringList({"Logo.jpg"}));
  EXPECT_EQ(QImage(env.picture("Logo.jpg")).size(), QSize(40, 30));

  // The same name under another extension is already there.
  EXPECT_EQ(library.open(elsewhere.write("logo.bmp", pngBytes())).refusal,
            PictureLibrary::Refusal::AlreadyThere);

  // remove succeeds only while the file exists, so a second call for the same name fails.
  EXPECT_TRUE(library.remove("Logo.jpg"));
  EXPECT_FALSE(QFile::exists(env.picture("Logo.jpg")));
  EXPECT_FALSE(library.remove("Logo.jpg"));
  EXPECT_TRUE(library.names("Restart").isEmpty());
}

// The byte limit lies between 1,099,999 and 1,100,000 bytes. The first padded PNG is accepted and
// the second refused, although both hold the same pixels. The file built from hugeBmpHeader is
// refused as TooLarge on its pixel size.
TEST_F(PictureLibraryTest, SourcesAreRefusedFromTheirSizeInBytesOrInPixels) {
  EXPECT_EQ(library.open(elsewhere.write("under.png", pngBytes(1'099'999))).refusal,
            PictureLibrary::Refusal::None);
  EXPECT_EQ(library.open(elsewhere.write("limit.png", pngBytes(1'100'000))).refusal,
            PictureLibrary::Refusal::TooLarge);
  EXPECT_EQ(library.open(elsewhere.write("huge.bmp", hugeBmpHeader())).refusal,
            PictureLibrary::Refusal::TooLarge);
  EXPECT_EQ(library.open(elsewhere.write("broken.png", "not a picture")).refusal,
            PictureLibrary::Refusal::Unreadable);
}

// Each name either climbs out with '..', points into a subfolder, or is an absolute path to an
// existing file. add and remove must both refuse every one, and the outside file must survive.
TEST_F(PictureLibraryTest, NothingIsWrittenOrRemovedOutsideTheLibrary) {
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString outside = elsewhere.write("keep.jpg", "kept");
  for (const QString& name : {QString("../keep.jpg"), QString(".."), QString("sub/x.jpg"), outside}) {
    EXPECT_FALSE(library.add(name, image)) << name.toStdString();
    EXPECT_FALSE(library.remove(name)) << name.toStdString();
  }
  EXPECT_TRUE(QFile::exists(outside));
  EXPECT_TRUE(library.names("Restart").isEmpty());
}

TEST_F(PictureLibraryTest, AMissingFolderListsOnlyTheRestartEntry) {
  // With the picture folder gone, names() can only return the entry it was given.
  QDir(env.services.fullPath(env.services.STR_CHEM_PRES_IMG)).removeRecursively();
  EXPECT_EQ(library.names("Restart application"), QStringList({"Restart application"}));
}

} // namespace

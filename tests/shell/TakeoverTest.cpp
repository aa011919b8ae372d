/*
 * Tests taking over a .dat file from earlier products' folders under the user's home. The first
 * step lists the candidates by category; the second brings one in under a new name, by conversion
 * or by plain copy. The fixture builds the texts, paths and game-list events around a temporary
 * home. It also replaces the conversions with one recording lambda and the copier with one that
 * can cancel, logging each step in calls so that tests check which steps ran and in what order.
 * RecordingNotices collects every message shown and answers the confirmation question.
 */
#include "shell/Takeover.h"
#include "shell/DataPaths.h"
#include "shell/FileCopy.h"
#include "shell/GameListEvents.h"
#include "shell/InterfaceTexts.h"
#include "support/RecordingNotices.h"
#include "support/TempFolder.h"
#include "texts/AAFichReprise.h"
#include "texts/Common.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace shell::takeover;

namespace {

// Copies for real, or cancels every copy.
struct Copier : shell::FileCopier {
  // When set, every copy reports Cancelled and touches no file.
  bool cancel = false;
  shell::CopyResult CopyFile(const QString& source, const QString& destination) override {
    if (cancel) return {shell::CopyResult::Cancelled, {}};
    return shell::copyFile(source, destination);
  }
};

class TakeoverTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  TempFolder home;
  InterfaceTexts texts{"Frc", "ZWK"};
  DataPaths paths{"ZWK", false, home.path()};
  GameListEvents events;
  Copier copier;
  QStringList calls; // what the conversions and the main window were asked
  // A conversion writes its source's bytes, or ends as told.
  Converted convertEnds = Converted::Written;
  // Logs "convert <source> > <destination>" by file name. Unless told to end as Written, it fills
  // failure with EIO and a read error and returns that end; otherwise it copies the bytes, so the
  // destination's content can be checked.
  Conversion convert = [this](const QString& to, const QString& from, platform::FileFailure* failure) {
    calls.append("convert " + QFileInfo(from).fileName() + " > " + QFileInfo(to).fileName());
    if (convertEnds != Converted::Written) {
      *failure = {EIO, QFileDevice::ReadError, "bad"};
      return convertEnds;
    }
    return shell::copyFile(from, to).outcome == shell::CopyResult::Copied ? Converted::Written
                                                                          : Converted::Failed;
  };
  // Declared after convert and copier, so both are already built when treatments is initialised;
  // the same lambda fills both conversion slots.
  Treatments treatments{convert, convert, copier};

  // The events log "list" and "recent <name>" in calls, and the three destination folders are
  // created so that a takeover has somewhere to write.
  void SetUp() override {
    events.CreationListeCarte = [this] { calls.append("list"); };
    events.FichRecentsCreationNvFic = [this](const QString& path) {
      calls.append("recent " + QFileInfo(path).fileName());
    };
    for (const QString& field : {paths.STR_CHEM_CART, paths.STR_CHEM_ADRESSES, paths.STR_CHEM_MASQUES})
      QDir().mkpath(paths.fullPath(field));
  }
  // Creates the parent folders first, so that a file can be placed at any depth of the temporary
  // home.
  void earlier(const QString& relative, const QByteArray& content = "earlier") {
    QDir().mkpath(QFileInfo(home.file(relative)).absolutePath());
    home.write(relative, content);
  }
  // Describes a file as the list does: a label, the bare file name and its full path.
  EarlierFile file(const char* label, const QString& relative) {
    return {label, QFileInfo(relative).fileName(), home.file(relative)};
  }
  // Sets the answer to the confirmation question before the call; tests pass mrNo to stop right
  // after it.
  bool take(const EarlierFile* selected, const QString& newName, int answer = platform::mrYes) {
    notices.answer(answer);
    return BtnValiderReprise(texts, paths, events, treatments, selected, "Old", newName);
  }
};

} // namespace

TEST_F(TakeoverTest, ListsTheDatFilesOfEachEarlierFolderInCategoryOrder) {
  // An empty home lists nothing.
  EXPECT_TRUE(RecupInfosPourLw(paths).empty());
  earlier("Corvanta2/Masques/LstPtrn.dat");
  earlier("Corvanta2/Cartes/b.dat");
  earlier("Corvanta2/Cartes/A.dat");
  earlier("Corvanta2/Cartes/CAPS.DAT");
  earlier("Corvanta2/Adresses/club.dat");
  earlier("Corvanta2/Cartes/notes.txt");
  QStringList listed;
  for (const EarlierFile& f : RecupInfosPourLw(paths))
    listed.append(f.label + " | " + f.name + " | " + QDir(home.path()).relativeFilePath(f.path));
  // CAPS.DAT and notes.txt are left out, A.dat comes before b.dat, and the folders come as Cartes,
  // Adresses, then Masques, whatever order the files were created in.
  EXPECT_EQ(listed, (QStringList{"Vintabel - Cartes | A.dat | Corvanta2/Cartes/A.dat",
                                 "Vintabel - Cartes | b.dat | Corvanta2/Cartes/b.dat",
                                 "Vintabel - Adresses | club.dat | Corvanta2/Adresses/club.dat",
                                 "Vintabel - Masques | LstPtrn.dat | Corvanta2/Masques/LstPtrn.dat"}));
}

TEST_F(TakeoverTest, ACardFileBecomesAGameUnderItsCleanedNameWithOneMessage) {
  earlier("Corvanta/Cartes/Old game.dat", "cards");
  const EarlierFile game = file("Corvanta - Cartes", "Corvanta/Cartes/Old game.dat");
  // " a/b:c " is trimmed and its slash and colon become dashes, giving a-b-c.dat.
  ASSERT_TRUE(take(&game, " a/b:c "));
  EXPECT_EQ(TempFolder::read(paths.gamesFolder() + "a-b-c.dat"), "cards");
  // The conversion runs first, then the game list is rebuilt, then the new game is added to the
  // recent files.
  EXPECT_EQ(calls, (QStringList{"convert Old game.dat > a-b-c.dat", "list", "recent a-b-c.dat"}));
  ASSERT_EQ(notices.seen().size(), 2); // the question, then the end
  EXPECT_TRUE(notices.seen()[1].text.endsWith("Relancer l'application si cela est nécessaire."));
  // The earlier file stays in place with its content.
  EXPECT_EQ(TempFolder::read(game.path), "cards");
}

TEST_F(TakeoverTest, OtherFilesAreCopiedOrConvertedWithTwoMessages) {
  earlier("Corvanta2/Masques/LstPtrn.dat", "patterns");
  earlier("Corvanta2/Adresses/club.dat", "players");
  const EarlierFile patterns = file("Vintabel - Masques", "Corvanta2/Masques/LstPtrn.dat");
  const EarlierFile players = file("Vintabel - Adresses", "Corvanta2/Adresses/club.dat");
  ASSERT_TRUE(take(&patterns, "Patterns"));
  ASSERT_TRUE(take(&players, "Club"));
  EXPECT_EQ(TempFolder::read(paths.fullPath(paths.STR_CHEM_MASQUES_SL) + "Patterns.dat"), "patterns");
  EXPECT_EQ(TempFolder::read(paths.fullPath(paths.STR_CHEM_ADRESSES_SL) + "Club.dat"), "players");
  // The patterns file is copied as it is, so only the address file goes through a conversion.
  EXPECT_EQ(calls, QStringList{"convert club.dat > Club.dat"});
  EXPECT_EQ(notices.seen().size(), 6); // question and two messages, twice
}

TEST_F(TakeoverTest, AFailedTakeoverReportsOnlyTheFailure) {
  earlier("Corvanta/Cartes/Old.dat");
  const EarlierFile game = file("Corvanta - Cartes", "Corvanta/Cartes/Old.dat");
  // Each refusal says its own reason.
  const struct {
    Converted ends;
    QString reason;
  } failures[] = {{Converted::Failed,
                   texts.text(texts::FileReadWriteProblem) + "\rCause : le disque a signalé une erreur."},
                  {Converted::NoWholeRecord, texts.text(texts::TakeoverNoWholeRecord)},
                  {Converted::Foreign, texts.text(texts::TakeoverNotEarlierProductFile)}};
  // Each run starts with cleared notices and calls, so that only this failure's traces are
  // compared.
  for (const auto& f : failures) {
    notices.clear();
    calls.clear();
    convertEnds = f.ends;
    EXPECT_FALSE(take(&game, "New"));
    ASSERT_EQ(notices.seen().size(), 2);
    // The error text joins the creation-failed text and the reason with a carriage return; for
    // Failed, the reason adds a cause line for the EIO that the conversion set.
    EXPECT_EQ(notices.seen()[1].text, texts.text(texts::FileCreationFailed) + '\r' + f.reason);
    EXPECT_EQ(notices.seen()[1].title, texts.text(texts::ErrorTitle));
    EXPECT_EQ(notices.seen()[1].icon, platform::NoticeIcon::Error);
    EXPECT_EQ(calls, QStringList{"convert Old.dat > New.dat"}); // no list, no recent game
  }

  earlier("Corvanta2/Masques/LstPtrn.dat");
  const EarlierFile patterns = file("Vintabel - Masques", "Corvanta2/Masques/LstPtrn.dat");
  notices.clear();
  // A cancelled copy ends after the question with no further message and leaves no file behind.
  copier.cancel = true;
  EXPECT_FALSE(take(&patterns, "Patterns"));
  EXPECT_EQ(notices.seen().size(), 1); // the question alone
  EXPECT_FALSE(QFile::exists(paths.fullPath(paths.STR_CHEM_MASQUES_SL) + "Patterns.dat"));
}

TEST_F(TakeoverTest, ChecksStopBeforeAnythingIsWritten) {
  earlier("Corvanta2/TombolaMd/Raffle.dat");
  earlier("Corvanta/Cartes/Old.dat");
  // An empty Taken.dat makes that name already in use among the games.
  QFile(paths.gamesFolder() + "Taken.dat").open(QIODevice::WriteOnly);
  const EarlierFile raffle = file("Vintabel - Tombola Modèles", "Corvanta2/TombolaMd/Raffle.dat");
  const EarlierFile game = file("Corvanta - Cartes", "Corvanta/Cartes/Old.dat");
  const struct {
    const EarlierFile* selected;
    const char* newName;
    QStringList messages;
  } cases[] = {
      {nullptr,
       "New",
       {"Sélectionner un fichier dans la liste.", "Problème de sélection. Choisir un fichier à reprendre."}},
      {&game, " :", {}}, // cleaned to "-": accepted; answered No below
      {&game, "  ", {"Il faut indiquer un nom de fichier."}},
      {&game,
       "Taken",
       {"Ce nom est déjà utilisé pour un tirage.\rIl ne peut y avoir deux tirages portant le même nom. "
        "Modifier le nom saisi."}},
      {&game,
       "TAKEN", // one name whatever the case
       {"Ce nom est déjà utilisé pour un tirage.\rIl ne peut y avoir deux tirages portant le même nom. "
        "Modifier le nom saisi."}},
      {&game, "..", {texts.text(texts::FileNameOnlyDots)}},
      {&game, "Old\tgame", {texts.text(texts::FileNameHasControlCharacter)}},
      {&raffle,
       "New",
       {"Le dossier contenant les cartes est absent.\rIl faut relancer le programme ou remettre le programme "
        "dans son dossier d'origine."}},
  };
  for (const auto& c : cases) {
    notices.clear();
    // Every case answers No, so even an accepted name stops after the question, before any
    // conversion or write.
    EXPECT_FALSE(take(c.selected, c.newName, platform::mrNo)) << c.newName;
    if (c.messages.isEmpty())
      EXPECT_EQ(notices.seen().size(), 1) << "the question alone";
    else
      EXPECT_EQ(notices.texts(), c.messages) << c.newName;
  }
  EXPECT_TRUE(calls.isEmpty());
  // The games folder, hidden files included, still holds only the file made above.
  EXPECT_EQ(QDir(paths.gamesFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Taken.dat"});
}

#include "shell/SettingsStore.h"
#include "../games/FileSizeLimit.h"
#include "shell/StartupSettings.h"
#include "support/RecordingNotices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

class SettingsStoreTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  void SetUp() override {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
  }
  void TearDown() override {
    EXPECT_TRUE(notices.seen().isEmpty()) << notices.texts().join('|').toStdString();
  }
};

TEST_F(SettingsStoreTest, NeverWrittenEmptyAndWrittenValues) {
  const struct {
    const char* name;
    const char* written; // nullptr: never written
    const char* reads;
    bool renseignee;
  } cases[] = {
      {"Never", nullptr, "", false},
      {"Empty", "", "", false},
      {"Filled", "x", "x", true},
      {"Accented", "Réglé, 1/2", "Réglé, 1/2", true},
  };
  for (const auto& c : cases) {
    if (c.written) EcrireValeurReg(c.name, c.written);
    EXPECT_EQ(LireValeurReg(c.name), QString::fromUtf8(c.reads)) << c.name;
    EXPECT_EQ(ValeurRegRenseignee(c.name), c.renseignee) << c.name;
  }
}

TEST_F(SettingsStoreTest, DeleteRemovesAndIsSilentForAMissingValue) {
  EcrireValeurReg("ClicLB", "3");
  SupprimerValeurReg("ClicLB");
  EXPECT_FALSE(ValeurRegRenseignee("ClicLB"));
  SupprimerValeurReg("ClicLB");
}

// A disk that takes no more bytes, as root meets it too: the deletion's rewrite fails and says so
// with the system's cause, though the file it could not write is smaller than the one it replaces.
TEST_F(SettingsStoreTest, DeleteThatCannotBeWrittenSaysWhy) {
  EcrireValeurReg("ClicLB", "3");
  setSettingsStoreLanguage(true);
  {
    const FileSizeLimit fullDisk(0);
    SupprimerValeurReg("ClicLB");
  }
  setSettingsStoreLanguage(false);
  EXPECT_EQ(notices.texts(), QStringList{"An error occurred while deleting from the settings.\n"
                                         "Cause: the disk is full."});
  notices.clear();
}

TEST_F(SettingsStoreTest, SecondOuvComparesExactly) {
  EXPECT_FALSE(LireSecondOuv());
  for (const char* other : {"oui", "OUI", "Oui "}) {
    EcrireValeurReg("SecondOuv", other);
    EXPECT_FALSE(LireSecondOuv()) << other;
  }
  EcrireSecondOuv();
  EXPECT_EQ(LireValeurReg("SecondOuv"), QStringLiteral("Oui"));
  EXPECT_TRUE(LireSecondOuv());
}

TEST_F(SettingsStoreTest, ValueOfAnotherTypeIsAReadErrorShownInFrench) {
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD")
      .setValue("Liste", QStringList{"a", "b"});
  EXPECT_EQ(LireValeurReg("Liste"), QString());
  ASSERT_EQ(notices.seen().size(), 1);
  EXPECT_EQ(notices.seen()[0].text,
            QStringLiteral("Une erreur est survenue lors de la lecture dans la base de registre."));
  notices.clear();
}

// A program killed while taking the settings lock leaves it empty: cleared, so the next
// write does not wait for Qt to call it stale. A lock naming its owner is Qt's to judge.
TEST_F(SettingsStoreTest, EmptyLockOfAKilledProgramIsCleared) {
  EcrireValeurReg("Nom", "valeur");
  const QString lock =
      QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").fileName() +
      ".lock";
  for (const QByteArray& content : {QByteArray(), QByteArray("4242\nprogram\nhost\n")}) {
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    LibererVerrouRegMort();
    EXPECT_EQ(QFile::exists(lock), !content.isEmpty());
    QFile::remove(lock);
  }
}

// The store's messages come in the program's language; French until the program sets it.
TEST_F(SettingsStoreTest, ErrorsAreToldInTheProgramsLanguage) {
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD")
      .setValue("Liste", QStringList{"a", "b"});
  const QString settingsFile =
      QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").fileName();
  const struct {
    bool english;
    const char* read;
    const char* write;
  } languages[] = {
      {true, "An error occurred while reading the settings.",
       "An error occurred while writing to the settings.\nCause: a folder of that name is in the way."},
      {false, "Une erreur est survenue lors de la lecture dans la base de registre.",
       "Une erreur est survenue lors de l'écriture dans la base de registre.\n"
       "Cause : un dossier de ce nom occupe la place."},
  };
  for (const auto& language : languages) {
    setSettingsStoreLanguage(language.english);
    LireValeurReg("Liste");
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].text, QString::fromUtf8(language.read));
    notices.clear();
  }
  // A folder where the settings file goes: nothing can be written there. The write says so with
  // its cause, in one box: the values read afterwards say nothing more.
  QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
  QFile::remove(settingsFile);
  ASSERT_TRUE(QDir().mkpath(settingsFile));
  for (const auto& language : languages) {
    setSettingsStoreLanguage(language.english);
    EcrireValeurReg("Nom", "valeur");
    EXPECT_EQ(LireValeurReg("Autre"), QString());
    ASSERT_EQ(notices.seen().size(), 1);
    EXPECT_EQ(notices.seen()[0].text, QString::fromUtf8(language.write));
    notices.clear();
  }
  setSettingsStoreLanguage(false);
  ASSERT_TRUE(QDir().rmdir(settingsFile));
}

// A profile without settings whose settings folder cannot be made (a file stands in its place):
// the write says so with its cause, and reading, which finds no settings file, says nothing more.
TEST_F(SettingsStoreTest, AProfileWithoutSettingsThatCannotBeWrittenStillReads) {
  const QString settingsFolder =
      QFileInfo(
          QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").fileName())
          .path();
  ASSERT_TRUE(QDir(settingsFolder).removeRecursively());
  QFile blocker(settingsFolder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  setSettingsStoreLanguage(true);
  EcrireValeurReg("Nom", "valeur");
  EXPECT_EQ(LireValeurReg("Autre"), QString());
  setSettingsStoreLanguage(false);
  QFile::remove(settingsFolder);
  EXPECT_EQ(notices.texts(), QStringList{"An error occurred while writing to the settings.\n"
                                         "Cause: a file of that name is in the way."});
  notices.clear();
}

#include "shell/SettingsStore.h"
#include "support/RecordingNotices.h"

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

/*
 * Exercises the startup routines that read or prepare individual stored values by key. They cover
 * which missing values get a default written back and which are only answered, when print options
 * return to their defaults, once-only prompts, and first-run sizes. Each case starts from a
 * cleared store, and values are set and checked as raw text.
 */
#include "shell/StartupSettings.h"
#include "shell/SettingsStore.h"
#include "support/RecordingNotices.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

class StartupSettingsTest : public ::testing::Test {
protected:
  RecordingNotices notices;
  void SetUp() override { clear(); }
  static void clear() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Dravik", "instancecartD").clear();
  }
  // nullptr: the value is missing.
  static void stored(const char* name, const char* value) {
    // Clears everything first so that one case's value never carries into the next.
    clear();
    if (value) EcrireValeurReg(name, value);
  }
};

} // namespace

// A missing value answers "Y" yet stays missing, as ValeurRegRenseignee confirms; an unknown word
// such as "x" gives no answer.
TEST_F(StartupSettingsTest, BarCodeOptionIsOnWithoutWritingWhenMissing) {
  const struct {
    const char* value;
    std::optional<QString> answer;
  } cases[] = {{nullptr, "Y"}, {"Y", "Y"}, {"N", "N"}, {"x", std::nullopt}};
  for (const auto& c : cases) {
    stored("RgUtilsCodeBarreYN", c.value);
    EXPECT_EQ(LireUtilsCodeBarreYN(), c.answer) << (c.value ? c.value : "missing");
    EXPECT_EQ(ValeurRegRenseignee("RgUtilsCodeBarreYN"), c.value != nullptr);
  }
}

// Missing values are written back as "Y" for the screen and "N" for the sound; a word that is
// neither, like "?", gives no answer and stays stored as it was.
TEST_F(StartupSettingsTest, FullCardEffectsWriteTheirDefaultsWhenMissing) {
  const struct {
    const char* value;
    std::optional<bool> screen, sound;
    const char *screenAfter, *soundAfter;
  } cases[] = {
      {nullptr, true, false, "Y", "N"},
      {"Y", true, true, "Y", "Y"},
      {"N", false, false, "N", "N"},
      {"?", std::nullopt, std::nullopt, "?", "?"},
  };
  for (const auto& c : cases) {
    clear();
    if (c.value) {
      EcrireValeurReg("StrRegAnimCPEcran", c.value);
      EcrireValeurReg("StrRegAnimCPLcSon", c.value);
    }
    EXPECT_EQ(LireAnimCPEcran(), c.screen);
    EXPECT_EQ(LireAnimCPLcSon(), c.sound);
    EXPECT_EQ(LireValeurReg("StrRegAnimCPEcran"), QString(c.screenAfter));
    EXPECT_EQ(LireValeurReg("StrRegAnimCPLcSon"), QString(c.soundAfter));
  }
}

// A reset happens only when ApplPr is missing or "N": PrCol, PrBl and PrSz then return to "1", "N"
// and "26", while "O" or any other word keeps them.
TEST_F(StartupSettingsTest, PrintOptionsReturnToDefaultsUnlessKept) {
  const struct {
    const char* applPr;
    bool reset;
  } cases[] = {{nullptr, true}, {"N", true}, {"O", false}, {"other", false}};
  for (const auto& c : cases) {
    stored("ApplPr", c.applPr);
    EcrireValeurReg("PrCol", "5");
    EcrireValeurReg("PrBl", "O");
    EcrireValeurReg("PrSz", "30");
    AppliquerOptionsImpression();
    EXPECT_EQ(LireValeurReg("PrCol"), c.reset ? "1" : "5") << (c.applPr ? c.applPr : "missing");
    EXPECT_EQ(LireValeurReg("PrBl"), c.reset ? "N" : "O");
    EXPECT_EQ(LireValeurReg("PrSz"), c.reset ? "26" : "30");
  }
}

TEST_F(StartupSettingsTest, OnceOnlyFlagsAndFirstRunValues) {
  // Returns true once per edition: the second ZWK call is false, while VYQ keeps its own flag.
  EXPECT_TRUE(DemanderInstallationJeuDemo("ZWK"));
  EXPECT_FALSE(DemanderInstallationJeuDemo("ZWK"));
  EXPECT_TRUE(DemanderInstallationJeuDemo("VYQ")); // once per edition
  EXPECT_EQ(LireValeurReg("CREA_DMO_LT_YN2"), QStringLiteral("Y"));

  // ClicLB is written as "0" only when missing; an existing "4" is left alone.
  InitialiserClicLB();
  EXPECT_EQ(LireValeurReg("ClicLB"), QStringLiteral("0"));
  EcrireValeurReg("ClicLB", "4");
  InitialiserClicLB();
  EXPECT_EQ(LireValeurReg("ClicLB"), QStringLiteral("4"));

  // A missing value is written as "2" and returned; a stored "7" is not accepted and gives no
  // answer.
  EXPECT_EQ(LireChoixIconesEcrPpal(), 2);
  EXPECT_EQ(LireValeurReg("ChoixIconesEcrPpal"), QStringLiteral("2"));
  EcrireValeurReg("ChoixIconesEcrPpal", "7");
  EXPECT_EQ(LireChoixIconesEcrPpal(), std::nullopt);

  // For a 1366 by 768 screen, the first-run sizes come out as 743 for the height, 816 for the side
  // panel and 37 for the text size.
  EcrireTaillesPremiereOuverture(QSize(1366, 768));
  EXPECT_EQ(LireValeurReg("FrmTirH"), QStringLiteral("743"));
  EXPECT_EQ(LireValeurReg("Pnl3W"), QStringLiteral("816"));
  EXPECT_EQ(LireValeurReg("FrmsgfZ"), QStringLiteral("37"));
}

/*
 * Checks that ShellServices builds its folder paths from the two codes passed to it, under the
 * data root given last, and returns texts in the language named by its first code.
 */
#include "shell/Services.h"

#include "texts/Common.h"

#include <gtest/gtest.h>

TEST(ServicesTest, FoldersFollowEditionAndLanguage) {
  const ShellServices eng("Eng", "ZWK", "/data");
  EXPECT_EQ(eng.STR_CHEM_CART_SL, QStringLiteral("/CorvantaPlus2B/Cartes/"));
  EXPECT_EQ(eng.STR_CHEM_PRES, QStringLiteral("/CorvantaPlus2B/PresentationPersE"));
  EXPECT_EQ(eng.gamesFolder(), QStringLiteral("/data/CorvantaPlus2B/Cartes/"));
  const ShellServices frc("Frc", "VYQ", "/data");
  EXPECT_EQ(frc.STR_CHEM_PRES_SL_BNG, QStringLiteral("/CorvantaPlus1B/PresentationPersBNG/"));
  // Asking for folder 28 returns the data root passed to the constructor.
  EXPECT_EQ(frc.GetSpecialFolderPath(28), QStringLiteral("/data"));
}

TEST(ServicesTest, TextsComeInTheBuildLanguage) {
  EXPECT_EQ(ShellServices("Eng", "ZWK", "/d").text(texts::NoteTitle), QStringLiteral("Information"));
  EXPECT_EQ(ShellServices("Frc", "ZWK", "/d").text(texts::NoteTitle), QStringLiteral("Remarque"));
}

#include "app/QtTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

QString fileDialogLabel() { return QCoreApplication::translate("QFileDialog", "Look in:"); }

} // namespace

// Qt's own dialogs speak the interface language while the translator lives, and English
// again once it is gone.
TEST(QtTranslationsTest, FrenchInterfaceTranslatesQtsDialogsEnglishLeavesThem) {
  EXPECT_EQ(installQtTranslations("Eng"), nullptr);
  EXPECT_EQ(fileDialogLabel(), "Look in:");
  {
    const std::unique_ptr<QTranslator> french = installQtTranslations("Frc");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(fileDialogLabel(), "Voir dans :");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annuler");
  }
  EXPECT_EQ(fileDialogLabel(), "Look in:");
}

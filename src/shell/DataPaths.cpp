/*
 * Builds the data folder paths of an edition. The root depends on whether the edition is VYQ, and
 * each folder is the root plus a name, kept both bare and with a trailing slash. In English the
 * four presentation folders take an E suffix. The paths are relative and start with a slash;
 * GetSpecialFolderPath supplies the local base.
 */
#include "shell/DataPaths.h"

DataPaths::DataPaths(const QString& edition, bool english, QString localAppData)
    : localAppData_(std::move(localAppData)) {
  STR_CHEM_DOSS =
      edition == QLatin1String("VYQ") ? QStringLiteral("/CorvantaPlus1B") : QStringLiteral("/CorvantaPlus2B");
  STR_CHEM_SLSH = STR_CHEM_DOSS + u'/';
  const QString e = english ? QStringLiteral("E") : QString();
  // Fills one pair: the folder path and the same path ending in a slash.
  const auto folder = [this](QString& plain, QString& slash, const QString& name) {
    plain = STR_CHEM_SLSH + name;
    slash = plain + u'/';
  };
  folder(STR_CHEM_CART, STR_CHEM_CART_SL, QStringLiteral("Cartes"));
  folder(STR_CHEM_ADRESSES, STR_CHEM_ADRESSES_SL, QStringLiteral("Adresses"));
  folder(STR_CHEM_RESULT, STR_CHEM_RESULT_SL, QStringLiteral("Resultats"));
  folder(STR_CHEM_TMBLA_MD, STR_CHEM_TMBLA_MD_SL, QStringLiteral("TombolaMd"));
  folder(STR_CHEM_TMBLA_BDD, STR_CHEM_TMBLA_BDD_SL, QStringLiteral("TombolaBdd"));
  folder(STR_CHEM_AFFCH_BDD, STR_CHEM_AFFCH_BDD_SL, QStringLiteral("AffichesBdd"));
  folder(STR_CHEM_PRES_IMG, STR_CHEM_PRES_IMG_SL, QStringLiteral("PresentationPersImg") + e);
  folder(STR_CHEM_PRES, STR_CHEM_PRES_SL, QStringLiteral("PresentationPers") + e);
  folder(STR_CHEM_PRES_IMG_BNG, STR_CHEM_PRES_IMG_SL_BNG, QStringLiteral("PresentationPersImgBNG") + e);
  folder(STR_CHEM_PRES_BNG, STR_CHEM_PRES_SL_BNG, QStringLiteral("PresentationPersBNG") + e);
  folder(STR_CHEM_MASQUES, STR_CHEM_MASQUES_SL, QStringLiteral("Masques"));
}

// Only 28 answers, with the localAppData given at construction; any other value gives an empty
// string.
QString DataPaths::GetSpecialFolderPath(int csidl) const { return csidl == 28 ? localAppData_ : QString(); }

#pragma once

#include <QString>

// The data folders of the edition below the local application-data folder, by the
// names the program has always given them. Builds without any window.
class DataPaths {
public:
  // `edition` "ZWK" or "VYQ" chooses the data root; under the English interface the
  // presentation folders end in "E". `localAppData` is the local application-data
  // folder (GetSpecialFolderPath(28)).
  DataPaths(const QString& edition, bool english, QString localAppData);

  // The local application-data folder (folder 28) or empty when unknown.
  QString GetSpecialFolderPath(int csidl) const;

  // Data folders, relative to the local application-data folder; the _SL forms end in "/".
  QString STR_CHEM_DOSS, STR_CHEM_SLSH;
  QString STR_CHEM_CART, STR_CHEM_CART_SL;
  QString STR_CHEM_ADRESSES, STR_CHEM_ADRESSES_SL;
  QString STR_CHEM_RESULT, STR_CHEM_RESULT_SL;
  QString STR_CHEM_TMBLA_MD, STR_CHEM_TMBLA_MD_SL;
  QString STR_CHEM_TMBLA_BDD, STR_CHEM_TMBLA_BDD_SL;
  QString STR_CHEM_AFFCH_BDD, STR_CHEM_AFFCH_BDD_SL;
  QString STR_CHEM_PRES_IMG, STR_CHEM_PRES_IMG_SL;
  QString STR_CHEM_PRES, STR_CHEM_PRES_SL;
  QString STR_CHEM_PRES_IMG_BNG, STR_CHEM_PRES_IMG_SL_BNG;
  QString STR_CHEM_PRES_BNG, STR_CHEM_PRES_SL_BNG;
  QString STR_CHEM_MASQUES, STR_CHEM_MASQUES_SL;
  // The sound and skin bases below the data root, and the folders of earlier products.
  const QString STR_DOSS_SON_SSL = QStringLiteral("SonsBdd");
  const QString STR_DOSS_PRES_SSL = QStringLiteral("PresBdd");
  const QString NOM_FIC_BDD_SON = QStringLiteral("BdFichSon");
  const QString NOM_FIC_BDD_PRES = QStringLiteral("BdFichPres");
  const QString STR_DOSS_ADRESSE = QStringLiteral("Adresses/");
  const QString ANC_CHEM_VYQ = QStringLiteral("/Corvanta/");
  const QString ANC_CHEM_ZWK = QStringLiteral("/Corvanta2/");

  // Full path of a folder field: the local application-data folder followed by it.
  QString fullPath(const QString& relative) const { return localAppData_ + relative; }
  // The games folder, full path with a trailing "/".
  QString gamesFolder() const { return fullPath(STR_CHEM_CART_SL); }

private:
  QString localAppData_;
};

#pragma once

#include <QString>

#include <functional>

// What the original keeps as the main window's fields and helpers: the language and
// edition, the data folders, the interface texts and the call-backs into the main
// window. `TfrmMain` owns one; windows of other subsystems are given it, and tests
// build it without any window.
class ShellServices {
public:
  // `langue` "Eng" or "Frc", `edition` "ZWK" or "VYQ"; `localAppData` is the local
  // application-data folder (GetSpecialFolderPath(28)).
  ShellServices(QString langue, QString edition, QString localAppData);

  // Fixed values of the build.
  const QString Langue;          // "Frc" or "Eng"
  const QString VERSION_VYQ_ZWK; // "ZWK" or "VYQ"
  bool english() const { return Langue == QLatin1String("Eng"); }

  // Interface texts in the current language (empty when the id has no text).
  QString Lgn(int id) const;
  QString LgnC(int id) const;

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
  // Full path of a folder field: the local application-data folder followed by it.
  QString fullPath(const QString& relative) const { return localAppData_ + relative; }
  // The games folder, full path with a trailing "/".
  QString gamesFolder() const { return fullPath(STR_CHEM_CART_SL); }

  // Options and texts of the main window that the printing layouts read: the bar-code
  // option ("Y" prints codes on cards) and the maker's web address.
  QString Utils_Code_Barre_YN = QStringLiteral("Y");
  QString STR_NM_SITE = QStringLiteral("www.pellandra.org");

  // Call-backs into the main window; they do nothing until the main window sets them.
  std::function<void()> CreationListeCarte = [] {};
  std::function<void(const QString& fullPath)> FichRecentsCreationNvFic = [](const QString&) {};
  std::function<void(const QString& fullPath)> FichRecentsRenommage = [](const QString&) {};

private:
  QString localAppData_;
};

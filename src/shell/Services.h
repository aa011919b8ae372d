#pragma once

#include "shell/Texts.h"

#include <QString>

#include <functional>
#include <memory>

class Tfrmgauge;

// What the original keeps as the main window's fields and helpers: the language and
// edition, the data folders, the interface texts and the call-backs into the main
// window (the word fields among them). `TfrmMain` owns one; windows of other subsystems are given it, and
// tests build it without any window.
class ShellServices : public WordFields {
public:
  // `langue` "Eng" or "Frc", `edition` "ZWK" or "VYQ"; `localAppData` is the local
  // application-data folder (GetSpecialFolderPath(28)).
  ShellServices(QString langue, QString edition, QString localAppData);
  ~ShellServices();
  ShellServices(const ShellServices&) = delete;
  ShellServices& operator=(const ShellServices&) = delete;

  // Fixed values of the build.
  const QString Langue;          // "Frc" or "Eng"
  const QString VERSION_VYQ_ZWK; // "ZWK" or "VYQ"
  bool english() const { return Langue == QLatin1String("Eng"); }

  const QString STR_VERSION_PRG = QStringLiteral("AR"); // program mark written into game records
  const QString TJeu = QStringLiteral("ZZ");            // both 90-ball and 75-ball games offered
  const QString STR_NM_SITE = QStringLiteral("https://pellandra.example");
  const QString STR_REG_CP_ECRAN = QStringLiteral("StrRegAnimCPEcran");
  const QString STR_REG_CP_LCSON = QStringLiteral("StrRegAnimCPLcSon");
  // The sample game's name in the interface language.
  QString DemoName;

  // The base models that printing uses by name (set at start from the built-in models).
  struct BaseModel {
    QString name;    // STR_NOMFICH_*: the model's file name in the interface language
    QString nameDat; // STR_NOMFICH_*_DAT: the same with ".dat"
    QString path;    // STR_LOCFICH_*: full path without extension
    QString pathDat; // STR_LOCFICH_*_DAT: full path with ".dat"
  };
  BaseModel BSLT_NRM, BSLT_CPN, BSLT_NRM4, BSLT_CPN4, BSBNG_NRM, BSBNG_CPN;
  QString STR_NOMFICH_BSBNG_CPN6;

  // Options the windows share, set at start and by their option controls.
  QString Utils_Code_Barre_YN = QStringLiteral("Y"); // bar codes printed and read
  int ALT_SON_VX = 1;                                // voice alternation of the spoken numbers
  int DPI_INT = 100; // display correction in per cent (100, 125, 150 or 200) of model drawings

  // Interface texts in the current language, word fields spliced in. An id outside the
  // table or on a gap shows the plain error box of that table (none for French
  // captions) and gives the empty text.
  QString Lgn(int id) const;
  QString LgnC(int id) const;

  // The information task dialog: `TitreMessage` is its title; its content is
  // `StrTitreFrm` on a line of its own, when given, then `CorpsMessage`. The icon, main
  // title and flags are not used.
  void TskMessageBox(int IconeInt, const QString& StrTitreFrm, const QString& StrTitrePpal,
                     const QString& CorpsMessage, const QString& TitreMessage, int IntgFlag) const;

  // The shared progress window, made on first use and kept until the services go.
  Tfrmgauge& frmgauge();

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

  // Call-backs into the main window. Until the main window replaces them, the game list
  // is not rebuilt and the recent games are kept in the settings only.
  std::function<void()> CreationListeCarte = [] {};
  std::function<void(const QString& fullPath)> FichRecentsCreationNvFic;
  std::function<void(const QString& fullPath)> FichRecentsRenommage;

private:
  QString text(Texts::Table table, int id) const;
  QString localAppData_;
  std::unique_ptr<Tfrmgauge> frmgauge_;
};

#pragma once

#include <QString>

// Options and names the windows of several subsystems share, set at start and by their
// option controls.
struct SharedOptions {
  const QString STR_VERSION_PRG = QStringLiteral("AR"); // program mark written into game records
  const QString TJeu = QStringLiteral("ZZ");            // both 90-ball and 75-ball games offered
  const QString STR_NM_SITE = QStringLiteral("https://pellandra.example");

  // The base models that printing uses by name (set at start from the built-in models).
  struct BaseModel {
    QString name;    // STR_NOMFICH_*: the model's file name in the interface language
    QString nameDat; // STR_NOMFICH_*_DAT: the same with ".dat"
    QString path;    // STR_LOCFICH_*: full path without extension
    QString pathDat; // STR_LOCFICH_*_DAT: full path with ".dat"
  };
  BaseModel BSLT_NRM, BSLT_CPN, BSLT_NRM4, BSLT_CPN4, BSBNG_NRM, BSBNG_CPN;
  QString STR_NOMFICH_BSBNG_CPN6;

  QString Utils_Code_Barre_YN = QStringLiteral("Y"); // bar codes printed and read
  int ALT_SON_VX = 1;                                // voice alternation of the spoken numbers
  // Display correction in percent (100, 125, 150 or 200), from the screen when the main
  // window is shown; the options page may change it for the run.
  int DPI_INT = 100;
};

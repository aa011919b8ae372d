#include "shell/DataFolders.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FirstRunBases.h"
#include "shell/InterfaceTexts.h"
#include "shell/SettingsStore.h"

#include <QDir>

std::optional<QString> CreationDossiersDonnees(const InterfaceTexts& texts, const DataPaths& s) {
  // The messages come in the interface language; the English ones name what failed.
  const bool english = texts.english();
  const auto message = [english](const char* french, const char* inEnglish) {
    return english ? QString::fromLatin1(inEnglish) : QString::fromUtf8(french);
  };
  const QString cartes =
      message("Impossible de créer le repertoire des cartes", "Unable to create the cards folder");
  const QString presentation = message("Impossible de créer le repertoire des cartes",
                                       "Unable to create the card presentation folders");
  // Without a local application-data folder there is nowhere to create them: never
  // fall back on a folder relative to the current one.
  const QString base = s.GetSpecialFolderPath(28);
  if (base.isEmpty()) return cartes;
  // A new account may not have its application-data folder yet (~/.local/share on
  // Linux): it is made with its parents, the data folders below it one at a time.
  if (!QDir().mkpath(base)) return cartes;

  const struct {
    QString folder;
    QString message;
  } steps[] = {
      {s.STR_CHEM_DOSS, cartes},
      {s.STR_CHEM_CART, cartes},
      {s.STR_CHEM_ADRESSES,
       message("Impossible de créer le repertoire des adresses", "Unable to create the addresses folder")},
      {s.STR_CHEM_RESULT,
       message("Impossible de créer le repertoire des Resultats", "Unable to create the results folder")},
      {s.STR_CHEM_TMBLA_MD, message("Impossible de créer le repertoire des TombolaMd",
                                    "Unable to create the raffle models folder")},
      {s.STR_CHEM_TMBLA_BDD, message("Impossible de créer le repertoire des TombolaBdd",
                                     "Unable to create the raffle bases folder")},
      {s.STR_CHEM_AFFCH_BDD,
       message("Impossible de créer le repertoire des AfficheBdd", "Unable to create the posters folder")},
      {s.STR_CHEM_PRES_IMG, presentation},
      {s.STR_CHEM_PRES, presentation},
      {s.STR_CHEM_PRES_IMG_BNG, presentation},
      {s.STR_CHEM_PRES_BNG, presentation},
      {s.STR_CHEM_DOSS,
       message("Impossible de créer le repertoire des Bdd ", "Unable to create the bases folder")},
      {s.STR_CHEM_SLSH + s.STR_DOSS_SON_SSL, message("Impossible de créer le repertoire des Bdd Presentation",
                                                     "Unable to create the sounds folder")},
      {s.STR_CHEM_SLSH + s.STR_DOSS_PRES_SSL, message("Impossible de créer le repertoire des AfficheBdd",
                                                      "Unable to create the screen themes folder")},
  };
  for (const auto& step : steps) {
    platform::FileFailure failure;
    if (!platform::createFolder(s.fullPath(step.folder), &failure))
      return step.message + u'\n' + platform::causeLine(failure, english);
  }
  // At every start: a base that a full disk left empty or missing is written again. Its
  // failure is shown and the start goes on; nothing else reads the bases.
  CreationBddFichiersSon(texts, s);
  CreationBddPresentation(texts, s);
  EcrireValeurReg(QStringLiteral("LocaAppCart"), s.fullPath(s.STR_CHEM_CART));
  EcrireValeurReg(QStringLiteral("LocaAppResult"), s.fullPath(s.STR_CHEM_RESULT));
  EcrireValeurReg(QStringLiteral("LocaAppAdress"), s.fullPath(s.STR_CHEM_ADRESSES));
  EcrireSecondOuv();
  return std::nullopt;
}

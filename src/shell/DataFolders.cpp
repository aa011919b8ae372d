#include "shell/DataFolders.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FirstRunBases.h"
#include "shell/InterfaceTexts.h"
#include "shell/SettingsStore.h"

std::optional<QString> CreationDossiersDonnees(const InterfaceTexts& texts, const DataPaths& s) {
  const bool english = texts.english();
  const auto unable = [english](const char* en, const char* fr) {
    return english ? QStringLiteral("Unable to create the %1 folder").arg(QString::fromUtf8(en))
                   : QStringLiteral("Impossible de créer le repertoire des ") + QString::fromUtf8(fr);
  };
  const QString cartes = unable("cards", "cartes");
  // Without a local application-data folder there is nowhere to create them: never
  // fall back on a folder relative to the current one.
  if (s.GetSpecialFolderPath(28).isEmpty()) return cartes;

  const struct {
    QString folder;
    QString message;
  } steps[] = {
      {s.STR_CHEM_DOSS, cartes},
      {s.STR_CHEM_CART, cartes},
      {s.STR_CHEM_ADRESSES, unable("addresses", "adresses")},
      {s.STR_CHEM_RESULT, unable("Results", "Resultats")},
      {s.STR_CHEM_TMBLA_MD, unable("TombolaMd", "TombolaMd")},
      {s.STR_CHEM_TMBLA_BDD, unable("TombolaBdd", "TombolaBdd")},
      {s.STR_CHEM_AFFCH_BDD, unable("AfficheBdd", "AfficheBdd")},
      {s.STR_CHEM_PRES_IMG, cartes},
      {s.STR_CHEM_PRES, cartes},
      {s.STR_CHEM_PRES_IMG_BNG, cartes},
      {s.STR_CHEM_PRES_BNG, cartes},
      {s.STR_CHEM_DOSS, unable("Bdd", "Bdd ")},
      {s.STR_CHEM_SLSH + s.STR_DOSS_SON_SSL, unable("Bdd Presentation", "Bdd Presentation")},
      {s.STR_CHEM_SLSH + s.STR_DOSS_PRES_SSL, unable("AfficheBdd", "AfficheBdd")},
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

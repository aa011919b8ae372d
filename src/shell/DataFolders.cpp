#include "shell/DataFolders.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FirstRunBases.h"
#include "shell/SettingsStore.h"

#include <functional>

std::optional<QString> CreationDossiersDonnees(const InterfaceTexts& texts, const DataPaths& s) {
  const QString cartes = QStringLiteral("Impossible de créer le repertoire des cartes");
  // Without a local application-data folder there is nowhere to create them: never
  // fall back on a folder relative to the current one.
  if (s.GetSpecialFolderPath(28).isEmpty()) return cartes;

  const auto withSoundBase = [&texts, &s] {
    CreationBddFichiersSon(texts, s, s.NOM_FIC_BDD_SON);
    EcrtFichSon(s, QStringLiteral("HELLO"), QStringLiteral("NMFICHIER"));
  };
  const auto withSkinBase = [&texts, &s] {
    CreationBddPresentation(texts, s, s.NOM_FIC_BDD_PRES);
    EcrtFichPres(s, QStringLiteral("BONJOUR"), QStringLiteral("GDPLUS"));
  };
  const struct {
    QString folder;
    QString message;
    std::function<void()> thenCreate;
  } steps[] = {
      {s.STR_CHEM_DOSS, cartes, {}},
      {s.STR_CHEM_CART, cartes, {}},
      {s.STR_CHEM_ADRESSES, QStringLiteral("Impossible de créer le repertoire des adresses"), {}},
      {s.STR_CHEM_RESULT, QStringLiteral("Impossible de créer le repertoire des Resultats"), {}},
      {s.STR_CHEM_TMBLA_MD, QStringLiteral("Impossible de créer le repertoire des TombolaMd"), {}},
      {s.STR_CHEM_TMBLA_BDD, QStringLiteral("Impossible de créer le repertoire des TombolaBdd"), {}},
      {s.STR_CHEM_AFFCH_BDD, QStringLiteral("Impossible de créer le repertoire des AfficheBdd"), {}},
      {s.STR_CHEM_PRES_IMG, cartes, {}},
      {s.STR_CHEM_PRES, cartes, {}},
      {s.STR_CHEM_PRES_IMG_BNG, cartes, {}},
      {s.STR_CHEM_PRES_BNG, cartes, {}},
      {s.STR_CHEM_DOSS, QStringLiteral("Impossible de créer le repertoire des Bdd "), {}},
      {s.STR_CHEM_SLSH + s.STR_DOSS_SON_SSL,
       QStringLiteral("Impossible de créer le repertoire des Bdd Presentation"), withSoundBase},
      {s.STR_CHEM_SLSH + s.STR_DOSS_PRES_SSL,
       QStringLiteral("Impossible de créer le repertoire des AfficheBdd"), withSkinBase},
  };
  for (const auto& step : steps) {
    const QString path = s.fullPath(step.folder);
    if (platform::folderExists(path)) continue;
    if (!platform::createFolder(path)) return step.message;
    if (step.thenCreate) step.thenCreate();
  }
  EcrireValeurReg(QStringLiteral("LocaAppCart"), s.fullPath(s.STR_CHEM_CART));
  EcrireValeurReg(QStringLiteral("LocaAppResult"), s.fullPath(s.STR_CHEM_RESULT));
  EcrireValeurReg(QStringLiteral("LocaAppAdress"), s.fullPath(s.STR_CHEM_ADRESSES));
  EcrireSecondOuv();
  return std::nullopt;
}

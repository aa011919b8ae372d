#include "shell/DataFolders.h"

#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/FirstRunBases.h"
#include "shell/InterfaceTexts.h"
#include "shell/Settings.h"
#include "shell/StartupSettings.h"
#include "texts/Principal.h"

#include <QDir>

std::optional<QString> CreationDossiersDonnees(const InterfaceTexts& texts, const DataPaths& s) {
  // The messages come in the interface language; the English ones name what failed.
  const bool english = texts.english();
  const QString cartes = texts.text(texts::CardsFolderNotCreated);
  const QString presentation = texts.text(texts::CardPresentationFoldersNotCreated);
  // Without a local application-data folder there is nowhere to create them: never
  // fall back on a folder relative to the current one.
  const QString base = s.GetSpecialFolderPath(28);
  if (base.isEmpty()) return cartes;
  // A new account may not have its application-data folder yet (~/.local/share on
  // Linux): it is made with its parents, the data folders below it one at a time.
  if (platform::FileFailure failure; !platform::createFolderPath(base, &failure))
    return cartes + u'\n' + platform::causeLine(failure, english);

  const struct {
    QString folder;
    QString message;
  } steps[] = {
      {s.STR_CHEM_DOSS, cartes},
      {s.STR_CHEM_CART, cartes},
      {s.STR_CHEM_ADRESSES, texts.text(texts::AddressesFolderNotCreated)},
      {s.STR_CHEM_RESULT, texts.text(texts::ResultsFolderNotCreated)},
      {s.STR_CHEM_TMBLA_MD, texts.text(texts::RaffleModelsFolderNotCreated)},
      {s.STR_CHEM_TMBLA_BDD, texts.text(texts::RaffleBasesFolderNotCreated)},
      {s.STR_CHEM_AFFCH_BDD, texts.text(texts::PostersFolderNotCreated)},
      {s.STR_CHEM_PRES_IMG, presentation},
      {s.STR_CHEM_PRES, presentation},
      {s.STR_CHEM_PRES_IMG_BNG, presentation},
      {s.STR_CHEM_PRES_BNG, presentation},
      {s.STR_CHEM_DOSS, texts.text(texts::BasesFolderNotCreated)},
      {s.STR_CHEM_SLSH + s.STR_DOSS_SON_SSL, texts.text(texts::SoundsFolderNotCreated)},
      {s.STR_CHEM_SLSH + s.STR_DOSS_PRES_SSL, texts.text(texts::ScreenThemesFolderNotCreated)},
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
  shell::settings::GamesFolder.write(s.fullPath(s.STR_CHEM_CART));
  shell::settings::ResultsFolder.write(s.fullPath(s.STR_CHEM_RESULT));
  shell::settings::AddressesFolder.write(s.fullPath(s.STR_CHEM_ADRESSES));
  EcrireSecondOuv();
  return std::nullopt;
}

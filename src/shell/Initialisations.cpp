#include "shell/Initialisations.h"

#include "platform/Paths.h"
#include "shell/DataFolders.h"
#include "shell/RecentGames.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"
#include "shell/StartupSettings.h"

QString ExisteCheminAncienAppliYN(const ShellServices& s) {
  const bool exists = platform::folderExists(s.fullPath(s.ANC_CHEM_VYQ)) ||
                      platform::folderExists(s.fullPath(s.ANC_CHEM_ZWK));
  return exists ? QStringLiteral("Y") : QStringLiteral("N");
}

StartupState Initialisations(ShellServices& s, QSize screen, const StartupInstallers& installers) {
  StartupState state;
  state.Utils_Code_Barre_YN = LireUtilsCodeBarreYN();
  s.Utils_Code_Barre_YN = state.Utils_Code_Barre_YN.value_or(QString());
  state.animCPEcran = LireAnimCPEcran();
  state.animCPLcSon = LireAnimCPLcSon();

  state.recupBtnVisible = ExisteCheminAncienAppliYN(s) == QLatin1String("Y");
  if (!state.recupBtnVisible) recent::FichRecentsSuppListeEtPremOuv();

  if (!LireSecondOuv()) EcrireTaillesPremiereOuverture(screen);

  state.folderError = CreationDossiersDonnees(s);
  if (state.folderError) return state;

  const QString sampleGame = s.gamesFolder() + s.DemoName + QStringLiteral(".dat");
  if (DemanderInstallationJeuDemo(s.VERSION_VYQ_ZWK) && !platform::fileExists(sampleGame))
    installers.installSampleGame(sampleGame);

  InitialiserClicLB();
  s.CreationListeCarte();

  AppliquerOptionsImpression();
  state.iconSet = LireChoixIconesEcrPpal();

  installers.installModels();

  state.editionHidesExtras = s.VERSION_VYQ_ZWK == QLatin1String("VYQ");
  return state;
}

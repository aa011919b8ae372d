#include "app/StartupInstances.h"

#include "app/AppWindowOpeners.h"
#include "app/Placeholder.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/FrmChoixSon.h"
#include "draw/windows/ZTBis.h"
#include "draw/windows/ZZBis.h"
#include "games/SampleGame.h"
#include "games/windows/Bmc.h"
#include "games/windows/CreaMan.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "models/BaseModelFields.h"
#include "models/ModelInstaller.h"
#include "shell/Services.h"
#include "shell/windows/gauge.h"

namespace {

// Windows whose subsystem is not part of the program yet stand as empty dialogs under
// their instance name.
std::function<std::unique_ptr<QWidget>(ShellServices&, AppWindowOpeners&)>
placeholder(const QString& className) {
  return [className](ShellServices&, AppWindowOpeners&) -> std::unique_ptr<QWidget> {
    return makePlaceholder(className);
  };
}

StartupInstance entry(const char* instance, const char* className, int gauge = 0, int stage = 0) {
  return {QString::fromLatin1(instance), placeholder(QString::fromLatin1(className)), gauge, stage};
}

// A window of the program, created with the services.
template <class Window> StartupInstance real(const char* instance, int gauge = 0, int stage = 0) {
  return {QString::fromLatin1(instance),
          [](ShellServices& services, AppWindowOpeners&) -> std::unique_ptr<QWidget> {
            return std::make_unique<Window>(services);
          },
          gauge, stage};
}

} // namespace

const std::vector<StartupInstance>& startupInstances() {
  static const std::vector<StartupInstance> table = {
      entry("ZCartePnl", "TZCartePnl"),
      {QStringLiteral("ZTestBis"),
       [](ShellServices& services, AppWindowOpeners& openers) -> std::unique_ptr<QWidget> {
         return std::make_unique<TZTestBis>(services, openers.audienceFeed(90));
       }},
      {QStringLiteral("AAEZBis"),
       [](ShellServices& services, AppWindowOpeners& openers) -> std::unique_ptr<QWidget> {
         return std::make_unique<TAAEZBis>(services, openers.audienceFeed(75));
       },
       40},
      entry("frmAAETirage", "TfrmAAETirage"),
      entry("frmAutom", "TfrmAutom"),
      real<TFrmBmc>("FrmBmc"),
      entry("frmCreaCar", "TfrmCreaCar"),
      real<TfrmCreaMan>("frmCreaMan"),
      real<TfrmCreaTir>("frmCreaTir"),
      real<TFrmCreaTirMan>("FrmCreaTirMan", 50, 2),
      {QStringLiteral("frmEchange"),
       [](ShellServices& services, AppWindowOpeners& openers) -> std::unique_ptr<QWidget> {
         return std::make_unique<TfrmEchange>(services, openers);
       }},
      entry("frmExpVx", "TfrmExpVx"),
      real<TfrmEditRes>("frmEditRes"),
      entry("frmGstPlc", "TfrmGstPlc"),
      real<Tfrmgauge>("frmgauge"),
      entry("frmGesBAs", "TfrmGesBAs"),
      entry("frmGestDist", "TfrmGestDist"),
      entry("frmImpress", "TfrmImpress"),
      entry("MainForm", "TMainForm"),
      entry("frmPlan", "TfrmPlan"),
      entry("frmReedit", "TfrmReedit"),
      entry("frmRetir", "TfrmRetir"),
      entry("frmTirage", "TfrmTirage"),
      entry("frmVDir", "TfrmVDir"),
      entry("FrmTbl", "TFrmTbl"),
      entry("FrmCraff", "TFrmCraff"),
      entry("FrmVisual", "TFrmVisual", 80, 3),
      entry("FrmMsgEcr", "TFrmMsgEcr"),
      entry("FrmPat", "TFrmPat"),
      entry("Renom", "TRenom"),
      entry("frmExp", "TfrmExp"),
      entry("FrmModeleEnrgSous", "TFrmModeleEnrgSous"),
      entry("FrmChxImage", "TFrmChxImage"),
      entry("FrmPresntCart", "TFrmPresntCart", 90),
      entry("FrmCreationMdl", "TFrmCreationMdl"),
      entry("FrmReprt", "TFrmReprt"),
      real<TFrmSon>("FrmSon", 99),
  };
  return table;
}

QString stageOccupation(int stage, bool english) {
  switch (stage) {
  case 1:
    return english ? QStringLiteral("Manual or automatic cards creation...")
                   : QStringLiteral("Cartes manuelles ou automatiques...");
  case 2:
    return english ? QStringLiteral("Customizing cards and draws...")
                   : QStringLiteral("Personnalisation des cartes et tirages...");
  case 3: return english ? QStringLiteral("Draw control...") : QStringLiteral("Contrôle des tirages ...");
  }
  return {};
}

QString stageInfos(int stage, bool english) {
  switch (stage) {
  case 1:
    return english ? QStringLiteral(" -> Opening application. [1/3]")
                   : QStringLiteral("  ->  Ouverture de l'application. [1/3]");
  case 2:
    return english ? QStringLiteral(" --> Opening application.. [2/3]")
                   : QStringLiteral(" -->  Ouverture de l'application.. [2/3]");
  case 3:
    return english ? QStringLiteral("---> Finishing opening... [3/3]")
                   : QStringLiteral("--->  Finalisation de l'ouverture... [3/3]");
  }
  return {};
}

StartupInstallers programInstallers(ShellServices& services) {
  return {.installSampleGame = [](const QString& path) { games::samplegame::install(path); },
          .installModels =
              [&services] {
                models::installBuiltInModels(services, services);
                models::ControleNommageVariableBases(services, services, services);
              }};
}

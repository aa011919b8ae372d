#include "app/StartupInstances.h"

#include "app/AppWindowOpeners.h"
#include "app/takeover/AAFichReprise.h"
#include "draw/windows/AAEPatern.h"
#include "draw/windows/Echange.h"
#include "draw/windows/Exo.h"
#include "draw/windows/FrmChoixSon.h"
#include "draw/windows/ZCartePE.h"
#include "draw/windows/ZTBis.h"
#include "draw/windows/ZZBis.h"
#include "games/GameIdentity.h"
#include "games/SampleGame.h"
#include "games/TCarte.h"
#include "games/windows/Bmc.h"
#include "games/windows/CreaMan.h"
#include "games/windows/CreaTir.h"
#include "games/windows/CreaTirMan.h"
#include "models/BaseModelFields.h"
#include "models/ModelInstaller.h"
#include "models/windows/AABPresCart.h"
#include "models/windows/AAPresCartCreation.h"
#include "models/windows/AAPresCartEnrgSous.h"
#include "models/windows/AAPresImage.h"
#include "printing/windows/CreaAff.h"
#include "printing/windows/CreaCar.h"
#include "printing/windows/GestImpress.h"
#include "printing/windows/ImpMain.h"
#include "printing/windows/ReeditCart.h"
#include "printing/windows/Tbl.h"
#include "sales/windows/GesBas.h"
#include "sales/windows/GestDist.h"
#include "sales/windows/RetirCart.h"
#include "sales/windows/VteDir.h"
#include "sales/windows/frmGestPlc.h"
#include "shell/InterfaceTexts.h"
#include "shell/Services.h"
#include "shell/windows/ExImp.h"
#include "shell/windows/ExImpZip.h"
#include "shell/windows/FrmRecupTir.h"
#include "shell/windows/FrmRenom.h"
#include "shell/windows/MsgEcr.h"
#include "shell/windows/Plan.h"
#include "shell/windows/ZFrmVisual.h"
#include "shell/windows/gauge.h"
#include "texts/Principal.h"

namespace {

// A window of the program, created with the services.
template <class Window> StartupInstance real(const char* instance, int gauge = 0, int stage = 0) {
  return {QString::fromLatin1(instance),
          [](ShellServices& services, AppWindowOpeners&) -> std::unique_ptr<QWidget> {
            return std::make_unique<Window>(services);
          },
          gauge, stage};
}

// A window of the program whose constructor needs more than the services.
template <class Make> StartupInstance made(const char* instance, Make make, int gauge = 0, int stage = 0) {
  return {QString::fromLatin1(instance),
          [make](ShellServices& services, AppWindowOpeners&) -> std::unique_ptr<QWidget> {
            return make(services);
          },
          gauge, stage};
}

} // namespace

const std::vector<StartupInstance>& startupInstances() {
  static const std::vector<StartupInstance> table = {
      made("ZCartePnl", [](ShellServices&) { return std::make_unique<TZCartePnl>(); }),
      {QStringLiteral("ZTestBis"),
       [](ShellServices& services, AppWindowOpeners& openers) -> std::unique_ptr<QWidget> {
         return std::make_unique<TZTestBis>(services, openers.audienceFeed(90));
       }},
      {QStringLiteral("AAEZBis"),
       [](ShellServices& services, AppWindowOpeners& openers) -> std::unique_ptr<QWidget> {
         return std::make_unique<TAAEZBis>(services, openers.audienceFeed(75));
       },
       40},
      real<TFrmBmc>("FrmBmc"),
      real<TfrmCreaCar>("frmCreaCar"),
      real<TfrmCreaMan>("frmCreaMan"),
      real<TfrmCreaTir>("frmCreaTir"),
      real<TFrmCreaTirMan>("FrmCreaTirMan", 50, 2),
      {QStringLiteral("frmEchange"),
       [](ShellServices& services, AppWindowOpeners& openers) -> std::unique_ptr<QWidget> {
         return std::make_unique<TfrmEchange>(services, openers);
       }},
      made("frmExpVx", [](ShellServices& s) { return std::make_unique<TfrmExpVx>(s, gameKind); }),
      real<TfrmEditRes>("frmEditRes"),
      real<TfrmGstPlc>("frmGstPlc"),
      real<Tfrmgauge>("frmgauge"),
      real<TfrmGesBAs>("frmGesBAs"),
      real<TfrmGestDist>("frmGestDist"),
      real<TfrmImpress>("frmImpress"),
      real<TMainForm>("MainForm"),
      real<TfrmPlan>("frmPlan"),
      real<TfrmReedit>("frmReedit"),
      real<TfrmRetir>("frmRetir"),
      real<TfrmVDir>("frmVDir"),
      real<TFrmTbl>("FrmTbl"),
      real<TFrmCraff>("FrmCraff"),
      {QStringLiteral("FrmVisual"),
       [](ShellServices& services, AppWindowOpeners&) -> std::unique_ptr<QWidget> {
         return std::make_unique<TFrmVisual>(
             services, games::tcarte::layout(),
             [&services](const QString& name) { return RechercheTypeTir(services, name); });
       },
       80, 3},
      real<TFrmMsgEcr>("FrmMsgEcr"),
      real<TFrmPat>("FrmPat"),
      real<TRenom>("Renom"),
      real<TfrmExp>("frmExp"),
      made("FrmModeleEnrgSous",
           [](ShellServices& s) { return std::make_unique<TFrmModeleEnrgSous>(s, QString()); }),
      real<TFrmChxImage>("FrmChxImage"),
      real<TFrmPresntCart>("FrmPresntCart", 90),
      real<TFrmCreationMdl>("FrmCreationMdl"),
      made("FrmReprt",
           [](ShellServices& s) {
             return std::make_unique<TFrmReprt>(s, takeover::CreaCarteTransfert,
                                                takeover::CreaBaseUtilsTransfert);
           }),
      real<TFrmSon>("FrmSon", 99),
  };
  return table;
}

QString stageOccupation(int stage, bool english) {
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  switch (stage) {
  case 1: return texts.text(texts::SplashCardCreationStage);
  case 2: return texts.text(texts::SplashCustomisingStage);
  case 3: return texts.text(texts::SplashDrawControlStage);
  }
  return {};
}

QString stageInfos(int stage, bool english) {
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  switch (stage) {
  case 1: return texts.text(texts::SplashOpeningFirstStep);
  case 2: return texts.text(texts::SplashOpeningSecondStep);
  case 3: return texts.text(texts::SplashFinishingOpening);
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

#include "shell/Services.h"

#include "platform/Notices.h"
#include "shell/RecentGames.h"
#include "shell/gauge.h"

ShellServices::ShellServices(QString langue, QString edition, QString localAppData)
    : WordFields(WordFields::of(langue == QLatin1String("Eng"), edition)), Langue(std::move(langue)),
      VERSION_VYQ_ZWK(std::move(edition)),
      FichRecentsCreationNvFic([](const QString& path) { recent::FichRecentsCreationNvFic(path); }),
      FichRecentsRenommage([](const QString& path) { recent::FichRecentsRenommage(path); }),
      localAppData_(std::move(localAppData)) {
  STR_CHEM_DOSS = VERSION_VYQ_ZWK == QLatin1String("VYQ") ? QStringLiteral("/CorvantaPlus1B")
                                                          : QStringLiteral("/CorvantaPlus2B");
  STR_CHEM_SLSH = STR_CHEM_DOSS + u'/';
  DemoName =
      english() ? QStringLiteral("Lotto Game Demonstration") : QStringLiteral("Démonstration Corvanta");
  // Under the English interface the presentation folders end in "E".
  const QString e = english() ? QStringLiteral("E") : QString();
  const auto folder = [this](QString& plain, QString& slash, const QString& name) {
    plain = STR_CHEM_SLSH + name;
    slash = plain + u'/';
  };
  folder(STR_CHEM_CART, STR_CHEM_CART_SL, QStringLiteral("Cartes"));
  folder(STR_CHEM_ADRESSES, STR_CHEM_ADRESSES_SL, QStringLiteral("Adresses"));
  folder(STR_CHEM_RESULT, STR_CHEM_RESULT_SL, QStringLiteral("Resultats"));
  folder(STR_CHEM_TMBLA_MD, STR_CHEM_TMBLA_MD_SL, QStringLiteral("TombolaMd"));
  folder(STR_CHEM_TMBLA_BDD, STR_CHEM_TMBLA_BDD_SL, QStringLiteral("TombolaBdd"));
  folder(STR_CHEM_AFFCH_BDD, STR_CHEM_AFFCH_BDD_SL, QStringLiteral("AffichesBdd"));
  folder(STR_CHEM_PRES_IMG, STR_CHEM_PRES_IMG_SL, QStringLiteral("PresentationPersImg") + e);
  folder(STR_CHEM_PRES, STR_CHEM_PRES_SL, QStringLiteral("PresentationPers") + e);
  folder(STR_CHEM_PRES_IMG_BNG, STR_CHEM_PRES_IMG_SL_BNG, QStringLiteral("PresentationPersImgBNG") + e);
  folder(STR_CHEM_PRES_BNG, STR_CHEM_PRES_SL_BNG, QStringLiteral("PresentationPersBNG") + e);
  folder(STR_CHEM_MASQUES, STR_CHEM_MASQUES_SL, QStringLiteral("Masques"));
}

ShellServices::~ShellServices() = default;

QString ShellServices::GetSpecialFolderPath(int csidl) const {
  return csidl == 28 ? localAppData_ : QString();
}

QString ShellServices::text(Texts::Table table, int id) const {
  if (std::optional<QString> found = Texts::builtIn().lookup(table, id, english(), *this)) return *found;
  const QString notice = Texts::failureNotice(table, id, english());
  if (!notice.isEmpty()) platform::notices().showMessage(notice);
  return QString();
}

QString ShellServices::Lgn(int id) const { return text(Texts::Table::Lgn, id); }

QString ShellServices::LgnC(int id) const { return text(Texts::Table::LgnC, id); }

void ShellServices::TskMessageBox(int, const QString& StrTitreFrm, const QString&,
                                  const QString& CorpsMessage, const QString& TitreMessage, int) const {
  const QString content = StrTitreFrm.isEmpty() ? CorpsMessage : StrTitreFrm + u'\n' + CorpsMessage;
  try {
    platform::notices().taskDialog(TitreMessage, content);
  } catch (...) {
    platform::notices().showMessage(QStringLiteral("Erreur TaskMsgBx"));
  }
}

Tfrmgauge& ShellServices::frmgauge() {
  if (!frmgauge_) frmgauge_ = std::make_unique<Tfrmgauge>(*this);
  return *frmgauge_;
}

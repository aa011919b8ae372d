#include "shell/StartupSettings.h"

#include "shell/SettingsStore.h"

namespace {

// A Y/N option: missing writes `missing` and answers it.
std::optional<bool> readYesNo(const QString& name, bool missing) {
  if (!ValeurRegRenseignee(name)) {
    EcrireValeurReg(name, missing ? QStringLiteral("Y") : QStringLiteral("N"));
    return missing;
  }
  const QString value = LireValeurReg(name);
  if (value == QLatin1String("Y")) return true;
  if (value == QLatin1String("N")) return false;
  return std::nullopt;
}

// Writes `value` when `name` is empty; answers whether it did.
bool writeOnce(const QString& name, const QString& value) {
  if (ValeurRegRenseignee(name)) return false;
  EcrireValeurReg(name, value);
  return true;
}

} // namespace

std::optional<QString> LireUtilsCodeBarreYN() {
  if (!ValeurRegRenseignee(QStringLiteral("RgUtilsCodeBarreYN"))) return QStringLiteral("Y");
  const QString value = LireValeurReg(QStringLiteral("RgUtilsCodeBarreYN"));
  if (value == QLatin1String("Y") || value == QLatin1String("N")) return value;
  return std::nullopt;
}

std::optional<bool> LireAnimCPEcran() { return readYesNo(QStringLiteral("StrRegAnimCPEcran"), true); }

std::optional<bool> LireAnimCPLcSon() { return readYesNo(QStringLiteral("StrRegAnimCPLcSon"), false); }

void EcrireTaillesPremiereOuverture(QSize screen) {
  EcrireValeurReg(QStringLiteral("FrmTirW"), QString::number(screen.width()));
  EcrireValeurReg(QStringLiteral("FrmTirH"), QString::number(screen.height() - 25));
  EcrireValeurReg(QStringLiteral("Pnl3W"), QString::number(screen.width() / 10 * 6));
  EcrireValeurReg(QStringLiteral("FrmsgfZ"), QStringLiteral("37"));
}

void InitialiserClicLB() { writeOnce(QStringLiteral("ClicLB"), QStringLiteral("0")); }

void AppliquerOptionsImpression() {
  const QString applPr = LireValeurReg(QStringLiteral("ApplPr"));
  if (!applPr.isEmpty() && applPr != QLatin1String("N")) return;
  EcrireValeurReg(QStringLiteral("PrCol"), QStringLiteral("1"));
  EcrireValeurReg(QStringLiteral("PrBl"), QStringLiteral("N"));
  EcrireValeurReg(QStringLiteral("PrSz"), QStringLiteral("26"));
}

std::optional<int> LireChoixIconesEcrPpal() {
  if (writeOnce(QStringLiteral("ChoixIconesEcrPpal"), QStringLiteral("2"))) return 2;
  const QString value = LireValeurReg(QStringLiteral("ChoixIconesEcrPpal"));
  if (value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2"))
    return value.toInt();
  return std::nullopt;
}

bool DemanderInstallationJeuDemo(const QString& edition) {
  return writeOnce(edition == QLatin1String("VYQ") ? QStringLiteral("CREA_DMO_LT_YN")
                                                   : QStringLiteral("CREA_DMO_LT_YN2"),
                   QStringLiteral("Y"));
}

/*
 * Reads the options the start-up needs through the rows of the settings table and writes a default
 * back when a value is missing, so that the next start finds it set. A stored value outside the
 * accepted texts gives nullopt, and the caller then leaves its controls as they are. Each function
 * opens the store through its row on its own, so no call depends on another having run first.
 */
#include "shell/StartupSettings.h"

#include "shell/Settings.h"

namespace {

// A Y/N option: missing writes its default and answers it.
std::optional<bool> readYesNo(const shell::settings::Flag& option) {
  // A missing flag gets its default written, and that default is answered directly instead of
  // being read back from the store.
  if (!option.isSet()) {
    option.write(option.fallback());
    return option.fallback();
  }
  return option.value();
}

} // namespace

std::optional<QString> LireUtilsCodeBarreYN() {
  const shell::settings::Flag& option = shell::settings::BarcodesInUse;
  // Unlike readYesNo, a missing bar-code option answers "Y" without writing anything, so the store
  // stays empty until the option is changed.
  if (!option.isSet()) return QStringLiteral("Y");
  const std::optional<bool> value = option.value();
  if (!value) return std::nullopt;
  return *value ? QStringLiteral("Y") : QStringLiteral("N");
}

std::optional<bool> LireAnimCPEcran() { return readYesNo(shell::settings::FullCardScreenEffect); }

std::optional<bool> LireAnimCPLcSon() { return readYesNo(shell::settings::FullCardSound); }

void EcrireTaillesPremiereOuverture(QSize screen) {
  namespace settings = shell::settings;
  // Only the .loto rows are written. Example: a 1920×1080 screen gives a width of 1920, a height
  // of 1055 and a side panel of 1920/10*6 = 1152; the integer division comes first, so 1925 also
  // gives 1152.
  settings::DrawWindowWidth.loto.write(screen.width());
  settings::DrawWindowHeight.loto.write(screen.height() - 25);
  settings::DrawSidePanelWidth.loto.write(screen.width() / 10 * 6);
  settings::BoardTextSize.loto.write(37);
}

void InitialiserClicLB() {
  if (!shell::settings::CurrentGame.isSet()) shell::settings::CurrentGame.write(0);
}

void AppliquerOptionsImpression() {
  namespace settings = shell::settings;
  const QString applPr = settings::KeepPrintOptions.read();
  // The three options are reset only when ApplPr is empty or "N"; "O", or any other text, keeps
  // what is stored.
  if (!applPr.isEmpty() && applPr != QLatin1String("N")) return;
  settings::PrintLineColour.write(QStringLiteral("1"));
  settings::PrintBoldNumbers.write(QStringLiteral("N"));
  settings::PrintNumberSize.write(QStringLiteral("26"));
}

std::optional<int> LireChoixIconesEcrPpal() {
  const shell::settings::Text& option = shell::settings::IconSet;
  if (!option.isSet()) {
    // A missing icon set is written as "2" and answered as 2 without being read again.
    option.write(QStringLiteral("2"));
    return 2;
  }
  const QString value = option.read();
  if (value == QLatin1String("0") || value == QLatin1String("1") || value == QLatin1String("2"))
    return value.toInt();
  return std::nullopt;
}

bool DemanderInstallationJeuDemo(const QString& edition) {
  const shell::settings::Text& installed = edition == QLatin1String("VYQ")
                                               ? shell::settings::SampleGameInstalledVyq
                                               : shell::settings::SampleGameInstalledZwk;
  // Any non-empty value counts as installed, not only "Y"; every edition other than "VYQ" shares
  // the second flag.
  if (installed.isSet()) return false;
  installed.write(QStringLiteral("Y"));
  return true;
}

void EcrireSecondOuv() { shell::settings::FirstRunDone.write(true); }

bool LireSecondOuv() { return shell::settings::FirstRunDone.read(); }

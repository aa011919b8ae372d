#include "shell/FirstRunBases.h"

#include "platform/AtomicFile.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"

using platform::FieldKind;

namespace shell::tfichson {
const platform::RecordLayout& layout() {
  static const platform::RecordLayout kLayout(QStringLiteral("TFichSon"),
                                              {{"Numero", 0, FieldKind::Int32},
                                               {"NomUtils", 30},
                                               {"Reserve1", 53, FieldKind::Filler},
                                               {"ExtFichier", 3},
                                               {"NomFichier", 100},
                                               {"ActifYN", 1},
                                               {"DefautYN", 1},
                                               {"Reserve2", 9, FieldKind::Filler},
                                               {"VisibleYN", 1},
                                               {"Reserve3", 78, FieldKind::Filler},
                                               {"ActuelAnimPrTirYN", 1},
                                               {"Reserve4", 12, FieldKind::Filler}});
  return kLayout;
}
} // namespace shell::tfichson

namespace shell::tfichpres {
const platform::RecordLayout& layout() {
  static const platform::RecordLayout kLayout(QStringLiteral("TFichPres"),
                                              {{"Numero", 0, FieldKind::Int32},
                                               {"NomLgnUtil", 30},
                                               {"NomSkin", 30},
                                               {"InfHUE", 5},
                                               {"InfSatur", 5},
                                               {"InfBright", 5},
                                               {"Reserve1", 2, FieldKind::Filler},
                                               {"ActuelDefautYN", 1},
                                               {"CltAeraScrEffetYN", 1},
                                               {"CltScrBrdEffetYN", 1},
                                               {"CltScrGlyphIcnYN", 1},
                                               {"Reserve2", 19, FieldKind::Filler},
                                               {"CltVisibleYN", 1},
                                               {"Reserve3", 29, FieldKind::Filler}});
  return kLayout;
}
} // namespace shell::tfichpres

namespace {

QString baseFolder(const DataPaths& s, const QString& folder) { return s.fullPath(s.STR_CHEM_SLSH + folder); }

void information(const InterfaceTexts& texts, const QString& text) {
  platform::notices().messageBox(text, texts.Lgn(302), platform::NoticeIcon::Information);
}

void createBase(const InterfaceTexts& texts, const DataPaths& paths, const QString& folder,
                const QString& name) {
  const QString cleaned = platform::TraiteNomFic(name.trimmed());
  if (cleaned.isEmpty()) return information(texts, texts.Lgn(388));
  if (!platform::folderExists(baseFolder(paths, folder)))
    return information(texts, texts.Lgn(389) + '\n' + texts.Lgn(312));
  const QString path = baseFolder(paths, folder) + '/' + cleaned + QStringLiteral(".dat");
  if (platform::fileExists(path)) return information(texts, texts.Lgn(390) + '\n' + texts.Lgn(312));
  platform::replaceFile(path, QByteArrayView()); // errors of the creation are ignored
}

void appendStarter(const QString& path, const platform::RecordLayout& layout, int first, const QString& a,
                   int second, const QString& b) {
  const platform::RecordFile file(path, layout);
  if (!platform::fileExists(path)) return;
  const auto count = file.count();
  if (!count) return;
  platform::Record record(layout);
  record.setInteger(0, static_cast<qint32>(*count));
  record.setText(first, a);
  record.setText(second, b);
  file.append(record);
}

} // namespace

void CreationBddFichiersSon(const InterfaceTexts& texts, const DataPaths& paths, const QString& NmFich) {
  createBase(texts, paths, paths.STR_DOSS_SON_SSL, NmFich);
}

void CreationBddPresentation(const InterfaceTexts& texts, const DataPaths& paths, const QString& NmFich) {
  createBase(texts, paths, paths.STR_DOSS_PRES_SSL, NmFich);
}

void EcrtFichSon(const DataPaths& s, const QString& NomUtils, const QString& NomFichier) {
  appendStarter(baseFolder(s, s.STR_DOSS_SON_SSL) + '/' + s.NOM_FIC_BDD_SON + QStringLiteral(".dat"),
                shell::tfichson::layout(), shell::tfichson::NomUtils, NomUtils, shell::tfichson::NomFichier,
                NomFichier);
}

void EcrtFichPres(const DataPaths& s, const QString& NomLgnUtil, const QString& NomSkin) {
  appendStarter(baseFolder(s, s.STR_DOSS_PRES_SSL) + '/' + s.NOM_FIC_BDD_PRES + QStringLiteral(".dat"),
                shell::tfichpres::layout(), shell::tfichpres::NomLgnUtil, NomLgnUtil,
                shell::tfichpres::NomSkin, NomSkin);
}

/*
 * Describes the records of the sound and skin bases and writes each base with a single starter
 * record. A base is written when its file is missing, empty or not a whole number of records.
 * writeBase builds the path, makes that size check, fills the record and tells of any failure to
 * create the file. The two Creation functions only choose the folder, the base name, the layout
 * and the two texts of the starter record. A base that is already whole is left untouched.
 */
#include "shell/FirstRunBases.h"

#include "platform/Notices.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

#include <QDir>
#include <QFileInfo>

using platform::FieldKind;

namespace shell::tfichson {
const platform::RecordLayout& layout() {
  // The fields are listed in the order of the tfichson::Field enum, whose values serve as field
  // indexes, so a field added here must be added there at the same place.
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
  // Kept in the order of tfichpres::Field, for the same reason as the sound layout.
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

bool needsWriting(const QString& path, const platform::RecordLayout& layout) {
  const QFileInfo base(path);
  // A file holding whole records is kept: with 144-byte records, 288 bytes stays as it is, while
  // 200 bytes is rewritten.
  return !base.isFile() || base.size() == 0 || base.size() % layout.size() != 0;
}

bool writeBase(const InterfaceTexts& texts, const DataPaths& s, const QString& folder, const QString& name,
               const platform::RecordLayout& layout, int first, const QString& a, int second,
               const QString& b) {
  // The path is the local application-data folder, then STR_CHEM_SLSH and the base's folder, then
  // "/", the name and ".dat".
  const QString path = s.fullPath(s.STR_CHEM_SLSH + folder) + '/' + name + QStringLiteral(".dat");
  // A base already whole returns true untouched, so calling this at each start leaves existing
  // records alone.
  if (!needsWriting(path, layout)) return true;
  platform::Record record(layout);
  // The starter record is numbered 0; `first` and `second` are the field indexes that receive the
  // two texts.
  record.setInteger(0, 0);
  record.setText(first, a);
  record.setText(second, b);
  platform::FileFailure failure;
  // create writes the list holding the one record; any failure is given to the notice below.
  if (platform::RecordFile(path, layout).create({record}, &failure)) return true;
  // The message names the file with native separators and adds the cause line in the interface
  // language.
  platform::notices().messageBox(texts.text(texts::FileCreationFailed) + u'\n' +
                                     QDir::toNativeSeparators(path) + u'\n' +
                                     platform::causeLine(failure, texts.english()),
                                 texts.text(texts::ErrorTitle), platform::NoticeIcon::Error);
  return false;
}

} // namespace

bool CreationBddFichiersSon(const InterfaceTexts& texts, const DataPaths& s) {
  return writeBase(texts, s, s.STR_DOSS_SON_SSL, s.NOM_FIC_BDD_SON, shell::tfichson::layout(),
                   shell::tfichson::NomUtils, QStringLiteral("HELLO"), shell::tfichson::NomFichier,
                   QStringLiteral("NMFICHIER"));
}

bool CreationBddPresentation(const InterfaceTexts& texts, const DataPaths& s) {
  return writeBase(texts, s, s.STR_DOSS_PRES_SSL, s.NOM_FIC_BDD_PRES, shell::tfichpres::layout(),
                   shell::tfichpres::NomLgnUtil, QStringLiteral("BONJOUR"), shell::tfichpres::NomSkin,
                   QStringLiteral("GDPLUS"));
}

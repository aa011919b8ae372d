/*
 * Reads, writes and deletes presentation-model files in the loto and bingo folders, and finds
 * pictures in the picture library, showing a message box for each refusal or failure it reports.
 * Every public entry first passes the name through refuseName; writing and deleting also pass it
 * through refuseBase, so a name with a separator, drive colon or other fault never becomes a path.
 * Reading parses all 35 elements into a local array and copies them into the caller's model only
 * when every one parses. Writing builds all 36 records with GenerePresentationRetourModele and
 * hands them to one RecordFile::create call. Files are found with findFileNoCase, so an existing
 * spelling is reused.
 */
#include "models/PresModelStore.h"

#include "models/BuiltInModels.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/RecordFile.h"
#include "shell/DataPaths.h"
#include "shell/FileNameFault.h"
#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"
#include "texts/Common.h"

#include <algorithm>

namespace models {

using namespace models::tprespers;

namespace {
// Interface texts of the model store (resources/texts/AABPresCart.tsv).
constexpr TextId TxtInformation = texts::NoteTitle;
constexpr TextId TxtRestart = texts::RestartApplication;
constexpr TextId TxtDamaged = texts::DamagedModelFile;
constexpr TextId TxtBadName = texts::InvalidModelOrPictureName;
constexpr TextId TxtBaseModel = texts::BaseModelNotReplaceable;
constexpr TextId TxtNotSaved = texts::ModelNotSavedOldFileKept;
constexpr TextId TxtPictureTooLarge = texts::PictureTooManyPixels;
constexpr TextId TxtNotDeleted = texts::ModelNotDeleted;

// Element n of a record, or nothing when the record is not that element of a model file.
std::optional<Element> elementFromRecord(const platform::Record& record, int n) {
  // IdPres must read exactly as the element's place, "7" for record 7, so a file with shuffled or
  // foreign records is rejected as damaged.
  if (record.text(IdPres) != QString::number(n)) return std::nullopt;
  Element element;
  for (int f = 0; f < FieldCount; ++f) {
    const auto field = static_cast<Field>(f);
    const QString text = record.text(field);
    if (!isNumber(field)) {
      element.setText(field, text);
      continue;
    }
    bool ok = true;
    // An empty number field reads as 0. Any other text that toInt cannot parse in full, such as
    // "12a", rejects the element and with it the whole file.
    const qint32 value = text.isEmpty() ? 0 : text.toInt(&ok);
    if (!ok) return std::nullopt;
    element.setNumber(field, value);
  }
  return element;
}
} // namespace

bool isPlainName(const QString& name) {
  if (platform::nameFault(name) != platform::NameFault::None) return false;
  // Beyond the general faults of nameFault, both slash kinds and the colon are rejected on every
  // platform, so "..\x" or "C:x" cannot leave the folder even where such a name would be a legal
  // file name.
  return std::none_of(name.begin(), name.end(), [](QChar c) { return c == u'/' || c == u'\\' || c == u':'; });
}

PresModelStore::PresModelStore(const InterfaceTexts& texts, const DataPaths& paths)
    : texts_(texts), paths_(paths) {}

QString PresModelStore::modelFolder(const QString& kind) const {
  // Any kind other than "BNG", including an empty or unknown text, maps to the loto folder.
  return paths_.fullPath(kind == QLatin1String("BNG") ? paths_.STR_CHEM_PRES_SL_BNG
                                                      : paths_.STR_CHEM_PRES_SL);
}

QString PresModelStore::pictureFolder() const { return paths_.fullPath(paths_.STR_CHEM_PRES_IMG_SL); }

bool PresModelStore::refuseName(const QString& name) const {
  if (isPlainName(name)) return false;
  // The specific explanation from unfitNameText is preferred; the generic invalid-name text is
  // used only when it gives none.
  QString why = shell::unfitNameText(texts_, name);
  if (why.isEmpty()) why = texts_.text(TxtBadName).arg(name);
  platform::notices().messageBox(why, texts_.text(TxtInformation), platform::NoticeIcon::Warning);
  return true;
}

bool PresModelStore::refuseBase(const QString& name) const {
  // Any answer other than "N" counts as a base model, so an unexpected answer refuses rather than
  // letting a base model be overwritten.
  if (FichierBaseYN(name + kModelFileSuffix) == QLatin1String("N")) return false;
  platform::notices().messageBox(texts_.text(TxtBaseModel).arg(name), texts_.text(TxtInformation),
                                 platform::NoticeIcon::Warning);
  return true;
}

ReadResult PresModelStore::LectFichPresentation(const QString& NomFich, Model& model) const {
  if (refuseName(NomFich)) return ReadResult::Refused;
  // A bingo model wins over a loto model of the same name.
  QString kind = QStringLiteral("BNG");
  // Unlike the write and delete paths, NomFich here already ends with ".dat", so nothing is
  // appended.
  QString path = findFileNoCase(modelFolder(kind), NomFich);
  if (path.isEmpty()) {
    kind = QStringLiteral("LT");
    path = findFileNoCase(modelFolder(kind), NomFich);
  }
  // No message for a missing file; the caller decides what to show.
  if (path.isEmpty()) return ReadResult::Missing;

  // Everything is checked before anything reaches the model, so a bad file changes nothing.
  const platform::RecordFile file(path, layout());
  const auto records = file.readAll();
  std::array<Element, RecordCount> elements;
  // records is empty when the file cannot be read. Fewer than 36 records counts as damaged,
  // records past 36 are ignored, and record 0 is never examined.
  bool whole = records && records->size() >= static_cast<std::size_t>(RecordCount);
  for (int n = 1; whole && n <= ElementCount; ++n) {
    auto element = elementFromRecord((*records)[static_cast<std::size_t>(n)], n);
    whole = element.has_value();
    if (whole) elements[static_cast<std::size_t>(n)] = std::move(*element);
  }
  if (!whole) {
    platform::notices().messageBox(
        texts_.text(TxtDamaged)
            .arg(NomFich.endsWith(kModelFileSuffix, Qt::CaseInsensitive) ? NomFich.chopped(4) : NomFich),
        texts_.text(TxtInformation), platform::NoticeIcon::Warning);
    return ReadResult::Damaged;
  }
  for (int n = 1; n <= ElementCount; ++n)
    model[n] = std::move(elements[static_cast<std::size_t>(n)]);
  // Remembering the folder the file came from sends a later save back to that same folder.
  model.STR_GLB_CHEM_LT_BNG = kind;
  return ReadResult::Read;
}

bool PresModelStore::CreaFichPresentation(const QString& NomFich, const Model& model) const {
  if (refuseName(NomFich) || refuseBase(NomFich)) return false;
  const QString& kind = model.STR_GLB_CHEM_LT_BNG;
  // Any other kind, including an empty one, returns false without a message.
  if (kind != QLatin1String("LT") && kind != QLatin1String("BNG")) return false;
  const QString folder = modelFolder(kind);
  // Reusing the spelling already on disk keeps "big" from creating a second file beside "Big.dat"
  // on a case-sensitive file system; the folder path ends with "/", so plain concatenation builds
  // the fallback path.
  QString path = findFileNoCase(folder, NomFich + kModelFileSuffix);
  if (path.isEmpty()) path = folder + NomFich + kModelFileSuffix;

  std::vector<platform::Record> records;
  records.reserve(RecordCount);
  for (int place = 0; place < RecordCount; ++place)
    records.push_back(GenerePresentationRetourModele(model, place));
  platform::FileFailure failure;
  // create receives all the records at once, so the file is written as a whole or, on failure, the
  // cause is added to the message.
  if (platform::RecordFile(path, layout()).create(records, &failure)) return true;
  platform::notices().messageBox(texts_.text(TxtNotSaved).arg(NomFich) + u'\n' +
                                     platform::causeLine(failure, texts_.english()),
                                 texts_.text(TxtInformation), platform::NoticeIcon::Error);
  return false;
}

bool PresModelStore::deleteModel(const QString& NomFich, const QString& kind) const {
  if (refuseName(NomFich) || refuseBase(NomFich)) return false;
  const QString path = findFileNoCase(modelFolder(kind), NomFich + kModelFileSuffix);
  // A missing file and a failed move to the recycle bin both end in the same message.
  if (!path.isEmpty() && platform::DeleteFileToRecycleBin(path)) return true;
  platform::notices().messageBox(texts_.text(TxtNotDeleted).arg(NomFich), texts_.text(TxtInformation),
                                 platform::NoticeIcon::Error);
  return false;
}

QStringList PresModelStore::CreationListeCbxPresentation(bool lotos) const {
  // When the presentation root folder is missing, the list holds only the restart text instead of
  // being empty.
  if (!platform::folderExists(paths_.fullPath(paths_.STR_CHEM_PRES))) return {texts_.text(TxtRestart)};
  QStringList names;
  for (const QString& file : platform::listFiles(modelFolder(lotos ? "LT" : "BNG"), kModelFileSuffix))
    if (!isFrenchBaseModel(file)) names.append(file.chopped(4));
  return names;
}

QString PresModelStore::picturePath(const QString& name) const {
  // Returns an empty path silently, unlike refuseName, which shows a message.
  return isPlainName(name) ? findFileNoCase(pictureFolder(), name) : QString();
}

QImage PresModelStore::loadPicture(const QString& name) const {
  const QString path = picturePath(name);
  if (path.isEmpty()) return QImage();
  platform::Picture picture = platform::loadPicture(path);
  // Only TooLarge is reported; any other failure just yields the null image.
  if (picture.status == platform::PictureStatus::TooLarge)
    platform::notices().messageBox(texts_.text(TxtPictureTooLarge).arg(name), texts_.text(TxtInformation),
                                   platform::NoticeIcon::Warning);
  return std::move(picture.image);
}

} // namespace models

#pragma once

#include "models/TPresPers.h"
#include "platform/Paths.h"

#include <QImage>
#include <QString>
#include <QStringList>

class DataPaths;
class InterfaceTexts;

// The model files of the two model folders (loto and bingo) and the pictures of the
// picture library. Names given to it, typed or read from a file, are plain names: one
// that could reach outside its folder is refused with a message. Names are matched
// without regard to case, so one model never exists under two spellings.
namespace models {

// What the name of a model file ends with.
inline const QString kModelFileSuffix = QStringLiteral(".dat");

enum class ReadResult { Read, Missing, Damaged, Refused };

class PresModelStore {
public:
  PresModelStore(const InterfaceTexts& texts, const DataPaths& paths);

  // Full folder paths, ending with "/": "LT" the loto models, "BNG" the bingo models.
  QString modelFolder(const QString& kind) const;
  QString pictureFolder() const;

  // Reads `NomFich` (the model's file name with ".dat"), from the bingo folder when it is
  // there, else from the loto folder, and sets STR_GLB_CHEM_LT_BNG. A missing file leaves
  // `model` as it was; so does a damaged, short or foreign file, after a message.
  ReadResult LectFichPresentation(const QString& NomFich, models::tprespers::Model& model) const;

  // Writes the 36 records of `model` as `NomFich` (without ".dat") into the folder that
  // model.STR_GLB_CHEM_LT_BNG names, replacing the file as a whole. Base-model names are
  // refused. False, after a message, when nothing was written.
  bool CreaFichPresentation(const QString& NomFich, const models::tprespers::Model& model) const;

  // Moves model `NomFich` (without ".dat") of folder `kind` to the trash; base models are
  // refused. False, after a message, when nothing was removed.
  bool deleteModel(const QString& NomFich, const QString& kind) const;

  // The model names of one folder, without ".dat" and without the base models under their
  // French names (their English-named files are listed, though still protected), sorted;
  // only the entry "Restart application" when the loto folder is missing.
  QStringList CreationListeCbxPresentation(bool lotos) const;

  // The path of picture `name` in the picture library; empty when the file is missing or
  // the name is not a plain name (no message: a missing picture is skipped when printing).
  QString picturePath(const QString& name) const;
  // Picture `name` of the library, decoded; a null image when it is missing, unreadable or
  // too large to decode (the last with a message, since the user can do something about it).
  QImage loadPicture(const QString& name) const;

  // True, after a message, when `name` (without ".dat") is a base model's, which nothing
  // replaces or deletes.
  bool refuseBase(const QString& name) const;

private:
  bool refuseName(const QString& name) const;

  const InterfaceTexts& texts_;
  const DataPaths& paths_;
};

// A name that stays inside its folder and can name a file: not empty, not dots only, no
// separator, no drive colon and no control character.
bool isPlainName(const QString& name);

using platform::findFileNoCase;

} // namespace models

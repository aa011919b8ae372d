/*
 * Fills the base-model entries of SharedOptions from the built-in model table. Each entry's
 * resource key is looked up in builtInModels, and its name is taken in the interface language.
 * That name becomes a name, a ".dat" file name and full paths under the loto or bingo folder of
 * DataPaths. After all are set, only the ".dat" path of BSLT_NRM is checked on disk, and a notice
 * is shown when it is missing.
 */
#include "models/BaseModelFields.h"

#include "models/BuiltInModels.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/DataPaths.h"
#include "shell/InterfaceTexts.h"
#include "shell/SharedOptions.h"

#include <QLatin1String>

namespace models {
namespace {

// Compares keys as Latin-1 text, not as pointers. The key must be in the table, since a missing
// one reaches Q_UNREACHABLE rather than returning anything.
const BuiltInModel& builtIn(const char* resource) {
  for (const BuiltInModel& model : builtInModels())
    if (QLatin1String(model.resource) == QLatin1String(resource)) return model;
  Q_UNREACHABLE();
}

SharedOptions::BaseModel fields(const InterfaceTexts& texts, const DataPaths& paths, const char* resource) {
  const BuiltInModel& model = builtIn(resource);
  // Kind "BNG" selects STR_CHEM_PRES_SL_BNG; any other kind selects STR_CHEM_PRES_SL.
  const QString folder =
      QLatin1String(model.kind) == QLatin1String("BNG") ? paths.STR_CHEM_PRES_SL_BNG : paths.STR_CHEM_PRES_SL;
  const QString name = model.name(texts.english());
  const QString path = paths.fullPath(folder + name);
  // Order is name, file name, full path, full file path. For example, MdResourceLT_1 in English
  // gives "3 Cards per page" and "3 Cards per page.dat".
  return {name, name + QStringLiteral(".dat"), path, path + QStringLiteral(".dat")};
}

} // namespace

void ControleNommageVariableBases(const InterfaceTexts& texts, const DataPaths& paths,
                                  SharedOptions& options) {
  options.BSLT_NRM = fields(texts, paths, "MdResourceLT_1");
  options.BSLT_CPN = fields(texts, paths, "MdResourceLT_2");
  options.BSLT_NRM4 = fields(texts, paths, "MdResourceLT_3");
  options.BSLT_CPN4 = fields(texts, paths, "MdResourceLT_4");
  options.BSBNG_NRM = fields(texts, paths, "MdResourceBNG_1");
  options.BSBNG_CPN = fields(texts, paths, "MdResourceBNG_2");
  options.STR_NOMFICH_BSBNG_CPN6 = builtIn("MdResourceBNG_5").name(texts.english());
  if (!platform::fileExists(options.BSLT_NRM.pathDat))
    platform::notices().showMessage(QStringLiteral("ERREUR CREATION - POSITION FICHIER DE BASE"));
}

} // namespace models

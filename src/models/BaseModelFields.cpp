#include "models/BaseModelFields.h"

#include "models/BuiltInModels.h"
#include "platform/Notices.h"
#include "platform/Paths.h"
#include "shell/Services.h"

#include <QLatin1String>

namespace models {
namespace {

const BuiltInModel& builtIn(const char* resource) {
  for (const BuiltInModel& model : builtInModels())
    if (QLatin1String(model.resource) == QLatin1String(resource)) return model;
  Q_UNREACHABLE();
}

ShellServices::BaseModel fields(const ShellServices& s, const char* resource) {
  const BuiltInModel& model = builtIn(resource);
  const QString folder =
      QLatin1String(model.kind) == QLatin1String("BNG") ? s.STR_CHEM_PRES_SL_BNG : s.STR_CHEM_PRES_SL;
  const QString name = model.name(s.english());
  const QString path = s.fullPath(folder + name);
  return {name, name + QStringLiteral(".dat"), path, path + QStringLiteral(".dat")};
}

} // namespace

void ControleNommageVariableBases(ShellServices& s) {
  s.BSLT_NRM = fields(s, "MdResourceLT_1");
  s.BSLT_CPN = fields(s, "MdResourceLT_2");
  s.BSLT_NRM4 = fields(s, "MdResourceLT_3");
  s.BSLT_CPN4 = fields(s, "MdResourceLT_4");
  s.BSBNG_NRM = fields(s, "MdResourceBNG_1");
  s.BSBNG_CPN = fields(s, "MdResourceBNG_2");
  s.STR_NOMFICH_BSBNG_CPN6 = builtIn("MdResourceBNG_5").name(s.english());
  if (!platform::fileExists(s.BSLT_NRM.pathDat))
    platform::notices().showMessage(QStringLiteral("ERREUR CREATION - POSITION FICHIER DE BASE"));
}

} // namespace models

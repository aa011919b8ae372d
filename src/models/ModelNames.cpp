#include "models/ModelNames.h"

#include "models/BuiltInModels.h"
#include "models/PresModelStore.h"
#include "platform/Paths.h"

namespace models {

NameCheck checkSaveAsName(const QString& typed) {
  const QString name = platform::TraiteNomFic(typed.trimmed());
  if (name.isEmpty()) return {NameRefusal::Empty, {}};
  return {NameRefusal::None, name};
}

NameCheck checkNewModelName(const QString& typed, const PresModelStore& store) {
  NameCheck check = checkSaveAsName(typed);
  if (check.refusal != NameRefusal::None) return check;
  const QString file = check.name + QStringLiteral(".dat");
  if (FichierBaseYN(file) == QLatin1String("Y") || !findFileNoCase(store.modelFolder("LT"), file).isEmpty() ||
      !findFileNoCase(store.modelFolder("BNG"), file).isEmpty())
    return {NameRefusal::Taken, {}};
  return check;
}

QString nameRefusalMessage(NameRefusal refusal, bool english) {
  if (refusal == NameRefusal::Empty)
    return english ? QStringLiteral("Enter a model name") : QStringLiteral("Saisir un nom de modèle");
  return english ? QStringLiteral(" A model already has this name. \nChoose a different name for this model.")
                 : QStringLiteral(" Un modèle porte déjà ce nom. \nChoisir un nom différent pour ce modèle.");
}

} // namespace models

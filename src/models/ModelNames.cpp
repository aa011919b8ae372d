/*
 * Checks names typed for a model. checkSaveAsName trims and cleans the text, then sorts any fault
 * into a refusal. checkNewModelName also refuses names already taken. nameRefusalMessage turns the
 * result into interface text.
 */
#include "models/ModelNames.h"

#include "models/BuiltInModels.h"
#include "models/PresModelStore.h"
#include "platform/Paths.h"
#include "shell/FileNameFault.h"
#include "shell/InterfaceTexts.h"
#include "texts/AABPresCart.h"

namespace models {

NameCheck checkSaveAsName(const QString& typed) {
  // Trimming comes before cleaning, so spaces at either end never reach the file name.
  const QString name = platform::TraiteNomFic(typed.trimmed());
  switch (platform::nameFault(name)) {
  case platform::NameFault::None: return {NameRefusal::None, name};
  case platform::NameFault::Empty: return {NameRefusal::Empty, {}};
  case platform::NameFault::ControlCharacter:
  case platform::NameFault::OnlyDots: break;
  }
  // Both faults give Unfit and keep the cleaned name so that the message can show it.
  return {NameRefusal::Unfit, name};
}

NameCheck checkNewModelName(const QString& typed, const PresModelStore& store) {
  NameCheck check = checkSaveAsName(typed);
  if (check.refusal != NameRefusal::None) return check;
  const QString file = check.name + QStringLiteral(".dat");
  // Taken when the name is a base model's or matches, in any letter case, a file in the loto or
  // the bingo folder.
  if (FichierBaseYN(file) == QLatin1String("Y") || !findFileNoCase(store.modelFolder("LT"), file).isEmpty() ||
      !findFileNoCase(store.modelFolder("BNG"), file).isEmpty())
    return {NameRefusal::Taken, {}};
  return check;
}

QString nameRefusalMessage(const NameCheck& check, const InterfaceTexts& texts) {
  switch (check.refusal) {
  case NameRefusal::None: return QString();
  case NameRefusal::Empty: return texts.text(texts::EnterModelName);
  case NameRefusal::Unfit: return shell::unfitNameText(texts, check.name);
  case NameRefusal::Taken: break;
  }
  return texts.text(texts::ModelNameAlreadyUsed);
}

} // namespace models

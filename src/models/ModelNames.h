#pragma once

#include <QString>

class InterfaceTexts;

// The names the new-model and save-as dialogs accept: trimmed, made fit for a file name,
// not empty, able to name a file; a new model also takes no base model's name and no name
// a model of either game already has.
namespace models {

class PresModelStore;

enum class NameRefusal { None, Empty, Unfit, Taken };
struct NameCheck {
  NameRefusal refusal = NameRefusal::None;
  QString name; // the name to use when accepted; the cleaned name when unfit
};

NameCheck checkNewModelName(const QString& typed, const PresModelStore& store);
NameCheck checkSaveAsName(const QString& typed);
QString nameRefusalMessage(const NameCheck& check, const InterfaceTexts& texts);

} // namespace models

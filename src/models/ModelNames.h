#pragma once

#include <QString>

// The names the new-model and save-as dialogs accept: trimmed, made fit for a file name,
// not empty; a new model also takes no base model's name and no name a model of either
// game already has.
namespace models {

class PresModelStore;

enum class NameRefusal { None, Empty, Taken };
struct NameCheck {
  NameRefusal refusal = NameRefusal::None;
  QString name; // the name to use when accepted
};

NameCheck checkNewModelName(const QString& typed, const PresModelStore& store);
NameCheck checkSaveAsName(const QString& typed);
QString nameRefusalMessage(NameRefusal refusal, bool english);

} // namespace models

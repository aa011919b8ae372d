#pragma once

#include "models/BuiltInModels.h"

#include <QByteArray>

class DataPaths;
class InterfaceTexts;

// Writes the built-in models the program carries into the model folders of the interface
// language, each under its model name with ".dat", byte for byte.
namespace models {

// The file of a built-in model, as the program carries it (25,272 bytes).
QByteArray builtInModelBytes(const BuiltInModel& model);

// Writes every base model whose file is missing; errors are ignored (the next start tries
// again).
void OuvertureMajFichBase(const InterfaceTexts& texts, const DataPaths& paths);
// Writes every personalised model whose file is missing; false when one failed.
bool OuvertureMajFichModele(const InterfaceTexts& texts, const DataPaths& paths);

// At every start: the missing base models; then, once (setting "EcrFichMdl"), the
// personalised ones. A failure there shows "Erreur OuvertureMajFichModele AC".
void installBuiltInModels(const InterfaceTexts& texts, const DataPaths& paths);

} // namespace models

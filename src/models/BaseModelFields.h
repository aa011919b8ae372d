#pragma once

class DataPaths;
class InterfaceTexts;
struct SharedOptions;

namespace models {

// Sets the base-model fields of `options` (SharedOptions::BSLT_NRM and its siblings) from
// the built-in models' names in the interface language, and checks that the first of
// them is installed ("ERREUR CREATION - POSITION FICHIER DE BASE" otherwise).
void ControleNommageVariableBases(const InterfaceTexts& texts, const DataPaths& paths,
                                  SharedOptions& options);

} // namespace models

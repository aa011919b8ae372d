#pragma once

class ShellServices;

namespace models {

// Sets the base-model fields of `services` (ShellServices::BSLT_NRM and its siblings) from
// the built-in models' names in the interface language, and checks that the first of
// them is installed ("ERREUR CREATION - POSITION FICHIER DE BASE" otherwise).
void ControleNommageVariableBases(ShellServices& services);

} // namespace models

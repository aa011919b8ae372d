#pragma once

#include <QString>

// The card-style fonts of the program folder. A style's font file is registered the
// first time a layout needs it and stays registered while the program runs, so that the
// preview, printing and PDF export drawn later still find it. The face stands under the
// style's own family name: a font named "College" draws with whatever face the file holds.
namespace printing {

// Registers `folder`/`file` for `family`. False when the file does not end in ".ttf"
// (any case) or cannot be loaded: the family then falls back on the system's substitute.
bool registerStyleFont(const QString& folder, const QString& file, const QString& family);

} // namespace printing

#pragma once

#include <QString>

class DataPaths;
class InterfaceTexts;

// The short user guide the program carries in both languages as HTML. It is written into
// the data root, where the desktop's browser can open it whatever folder the program was
// installed in.
namespace shell::guide {

// Where the guide of the interface language lies once installed.
QString path(const InterfaceTexts& texts, const DataPaths& paths);
// Writes the guide of the interface language there, unless that very guide is already
// there; false when it cannot be written.
bool install(const InterfaceTexts& texts, const DataPaths& paths);

} // namespace shell::guide

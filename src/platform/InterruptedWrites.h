#pragma once

#include <QString>

// What a write killed half-way leaves behind, and its clearing at start-up.
namespace platform {

// Whether `fileName` is the temporary of a whole-file write ("Loto.dat.rrncvd": the
// file's name, a dot and six letters or digits), or of an archive writer, whose library
// adds a temporary of its own ("Loto_Sauvegarde_….zip.Ab12cd.x9Yz0Q"). No listing of the
// program shows one, and no backup takes one.
bool isWriteTemporary(const QString& fileName);
// Whether `fileName` is the temporary of the whole-file write of `target`'s name.
bool isWriteTemporaryOf(const QString& fileName, const QString& targetName);

// Below `root`, subfolders included: removes the temporaries of whole-file writes that
// were killed, and plays back the journals of record changes cut short (saying so once
// for each file put back). Called at start, before anything reads the data.
void finishInterruptedWrites(const QString& root);

} // namespace platform

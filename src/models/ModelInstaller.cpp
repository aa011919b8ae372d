/*
 * Copies the model files the program carries as resources into the model folders, skipping any
 * already present in any letter case. installMissing writes one group, base or personalised, and
 * keeps going past a failure so that every missing file is tried. installBuiltInModels does the
 * base group at every start. It does the personalised group only while the "installed" setting is
 * empty, and it writes that setting before trying.
 */
#include "models/ModelInstaller.h"

#include "models/PresModelStore.h"
#include "platform/AtomicFile.h"
#include "platform/Notices.h"
#include "shell/InterfaceTexts.h"
#include "shell/Settings.h"

#include <QFile>

namespace models {

namespace {
// Writes the missing models of one group; false when one could not be written.
bool installMissing(const InterfaceTexts& texts, const DataPaths& paths, bool base) {
  const PresModelStore store(texts, paths);
  bool all = true;
  for (const BuiltInModel& m : builtInModels()) {
    if (m.base != base) continue;
    const QString folder = store.modelFolder(QLatin1String(m.kind));
    // The file name follows the interface language, so each language has its own copies.
    const QString file = m.name(texts.english()) + QLatin1String(".dat");
    // A file of the same name in another spelling is the model already (names ignore case).
    if (!findFileNoCase(folder, file).isEmpty()) continue;
    const QByteArray bytes = builtInModelBytes(m);
    // The "&& all" comes last so that a failure never skips later models; an empty resource counts
    // as a failure and writes nothing.
    all = !bytes.isEmpty() && platform::replaceFile(folder + file, bytes) && all;
  }
  return all;
}
} // namespace

QByteArray builtInModelBytes(const BuiltInModel& model) {
  QFile resource(QStringLiteral(":/models/%1.dat").arg(QLatin1String(model.resource)));
  // A resource that cannot be opened yields empty bytes.
  return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

void OuvertureMajFichBase(const InterfaceTexts& texts, const DataPaths& paths) {
  installMissing(texts, paths, true);
}

bool OuvertureMajFichModele(const InterfaceTexts& texts, const DataPaths& paths) {
  return installMissing(texts, paths, false);
}

void installBuiltInModels(const InterfaceTexts& texts, const DataPaths& paths) {
  OuvertureMajFichBase(texts, paths);
  if (!shell::settings::ModelsInstalled.read().isEmpty()) return;
  // Marked done before writing, so a failure is reported once and is not tried again at later
  // starts.
  shell::settings::ModelsInstalled.write(QStringLiteral("ok"));
  if (!OuvertureMajFichModele(texts, paths))
    platform::notices().showMessage(QStringLiteral("Erreur OuvertureMajFichModele AC"));
}

} // namespace models

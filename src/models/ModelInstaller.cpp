#include "models/ModelInstaller.h"

#include "models/PresModelStore.h"
#include "platform/AtomicFile.h"
#include "platform/Notices.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"

#include <QFile>

namespace models {

namespace {
// Writes the missing models of one group; false when one could not be written.
bool installMissing(const ShellServices& services, bool base) {
  const PresModelStore store(services);
  bool all = true;
  for (const BuiltInModel& m : builtInModels()) {
    if (m.base != base) continue;
    const QString folder = store.modelFolder(QLatin1String(m.kind));
    const QString file = m.name(services.english()) + QLatin1String(".dat");
    // A file of the same name in another spelling is the model already (names ignore case).
    if (!findFileNoCase(folder, file).isEmpty()) continue;
    const QByteArray bytes = builtInModelBytes(m);
    all = !bytes.isEmpty() && platform::replaceFile(folder + file, bytes) && all;
  }
  return all;
}
} // namespace

QByteArray builtInModelBytes(const BuiltInModel& model) {
  QFile resource(QStringLiteral(":/models/%1.dat").arg(QLatin1String(model.resource)));
  return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

void OuvertureMajFichBase(const ShellServices& services) { installMissing(services, true); }

bool OuvertureMajFichModele(const ShellServices& services) { return installMissing(services, false); }

void installBuiltInModels(const ShellServices& services) {
  OuvertureMajFichBase(services);
  if (!LireValeurReg(QStringLiteral("EcrFichMdl")).isEmpty()) return;
  EcrireValeurReg(QStringLiteral("EcrFichMdl"), QStringLiteral("ok"));
  if (!OuvertureMajFichModele(services))
    platform::notices().showMessage(QStringLiteral("Erreur OuvertureMajFichModele AC"));
}

} // namespace models

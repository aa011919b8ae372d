#include "shell/SettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/FileFailure.h"
#include "platform/Notices.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace {

bool english = false;

QSettings openStore() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Dravik"),
                   QStringLiteral("instancecartD"));
}

void reportError(const QString& message) {
  platform::notices().messageBox(message, platform::applicationTitle(), platform::NoticeIcon::Error);
}

// A change the store could not write: the message ends with the system's cause, which Qt keeps
// no trace of, found by writing a file of the store's size where the store's file goes.
void reportWriteError(TextId text, const QSettings& store, qint64 changeSize) {
  const QString file = store.fileName();
  const platform::FileFailure failure = platform::writeFailureAt(
      file, QFileInfo(file).size() + changeSize, QStringLiteral("the settings file could not be written."));
  const InterfaceTexts& texts = InterfaceTexts::inLanguage(english);
  reportError(texts.text(text) + u'\n' + platform::causeLine(failure, english));
}

// A value that exists with another type than a string counts as a read error. A change that
// could not be written stays pending in Qt's cache of the store, and each later open then says
// the file cannot be written: the values still read, so that a failed write is told once.
std::optional<QString> readString(const QString& name) {
  QSettings store = openStore();
  const QFileInfo file(store.fileName());
  if (store.status() == QSettings::FormatError ||
      (store.status() == QSettings::AccessError && file.exists() && !file.isReadable()))
    return std::nullopt;
  const QVariant value = store.value(name);
  if (!value.isValid()) return QString();
  if (value.typeId() == QMetaType::QStringList || !value.canConvert<QString>()) return std::nullopt;
  return value.toString();
}

QString readOrReport(const QString& name) {
  const std::optional<QString> value = readString(name);
  if (!value) reportError(InterfaceTexts::inLanguage(english).text(texts::SettingsReadError));
  return value.value_or(QString());
}

} // namespace

void setSettingsStoreLanguage(bool inEnglish) { english = inEnglish; }

void EcrireValeurReg(const QString& name, const QString& value) {
  QSettings store = openStore();
  store.setValue(name, value);
  store.sync();
  if (store.status() != QSettings::NoError)
    reportWriteError(texts::SettingsWriteError, store, name.size() + 4 * value.size() + 4);
}

QString LireValeurReg(const QString& name) { return readOrReport(name); }

bool ValeurRegRenseignee(const QString& name) { return !readOrReport(name).isEmpty(); }

void SupprimerValeurReg(const QString& name) {
  QSettings store = openStore();
  if (!store.contains(name)) return;
  store.remove(name);
  store.sync();
  if (store.status() != QSettings::NoError) reportWriteError(texts::SettingsDeleteError, store, 0);
}

void LibererVerrouRegMort() {
  const QString lock = openStore().fileName() + QStringLiteral(".lock");
  if (QFileInfo(lock).isFile() && QFileInfo(lock).size() == 0) QFile::remove(lock);
}

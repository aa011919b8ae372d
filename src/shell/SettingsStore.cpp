#include "shell/SettingsStore.h"

#include "platform/Notices.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <optional>

namespace {

bool english = false;

// HKEY_CURRENT_USER\Software\Dravik\instancecartD on Windows.
QSettings openStore() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Dravik"),
                   QStringLiteral("instancecartD"));
}

void reportError(TextId text) {
  platform::notices().messageBox(InterfaceTexts::inLanguage(english).text(text), platform::applicationTitle(),
                                 platform::NoticeIcon::Error);
}

// A value that exists with another type than a string counts as a read error.
std::optional<QString> readString(const QString& name) {
  QSettings store = openStore();
  if (store.status() != QSettings::NoError) return std::nullopt;
  const QVariant value = store.value(name);
  if (!value.isValid()) return QString();
  if (value.typeId() == QMetaType::QStringList || !value.canConvert<QString>()) return std::nullopt;
  return value.toString();
}

QString readOrReport(const QString& name) {
  const std::optional<QString> value = readString(name);
  if (!value) reportError(texts::SettingsReadError);
  return value.value_or(QString());
}

} // namespace

void setSettingsStoreLanguage(bool inEnglish) { english = inEnglish; }

void EcrireValeurReg(const QString& name, const QString& value) {
  QSettings store = openStore();
  store.setValue(name, value);
  store.sync();
  if (store.status() != QSettings::NoError) reportError(texts::SettingsWriteError);
}

QString LireValeurReg(const QString& name) { return readOrReport(name); }

bool ValeurRegRenseignee(const QString& name) { return !readOrReport(name).isEmpty(); }

void SupprimerValeurReg(const QString& name) {
  QSettings store = openStore();
  if (!store.contains(name)) return;
  store.remove(name);
  store.sync();
  if (store.status() != QSettings::NoError) reportError(texts::SettingsDeleteError);
}

void LibererVerrouRegMort() {
  const QString lock = openStore().fileName() + QStringLiteral(".lock");
  if (QFileInfo(lock).isFile() && QFileInfo(lock).size() == 0) QFile::remove(lock);
}

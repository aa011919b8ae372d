/*
 * Implements the kinds of setting over the store's four functions. Each call builds the key afresh
 * and opens the store, and the typed reads turn the stored text into values with the row's
 * fallback.
 */
#include "shell/Settings.h"

#include "shell/SettingsStore.h"

namespace shell::settings {

QString Setting::key() const {
  const QString name = QString::fromLatin1(key_);
  // A row of a series adds its number to the key, so "ZRecent" with number 3 gives "ZRecent3". A
  // number of -1 means the key is used as it stands.
  return number_ < 0 ? name : name + QString::number(number_);
}

bool Setting::isSet() const { return ValeurRegRenseignee(key()); }

void Setting::remove() const { SupprimerValeurReg(key()); }

QString Setting::stored() const { return LireValeurReg(key()); }

void Setting::store(const QString& value) const { EcrireValeurReg(key(), value); }

QString Text::read() const {
  const QString value = stored();
  return value.isEmpty() ? QString::fromLatin1(fallback_) : value;
}

void Text::write(const QString& value) const { store(value); }

std::optional<int> Number::value() const {
  bool whole = false;
  // An empty or non-numeric text fails toInt, so a missing value gives nullopt, and read() then
  // gives the fallback.
  const int number = stored().toInt(&whole);
  return whole ? std::optional<int>(number) : std::nullopt;
}

int Number::read() const { return value().value_or(fallback_); }

void Number::write(int value) const { store(QString::number(value)); }

std::optional<bool> Flag::value() const {
  const QString value = stored();
  if (value.isEmpty()) return std::nullopt;
  if (value == QLatin1String(yes_)) return true;
  if (value == QLatin1String(no_)) return false;
  return std::nullopt;
}

bool Flag::read() const { return value().value_or(fallback_); }

bool Flag::isYes() const {
  const QString value = stored();
  // isYes differs from read for an unknown word. A stored "X" gives the fallback through read(),
  // but gives no through isYes().
  return value.isEmpty() ? fallback_ : value == QLatin1String(yes_);
}

void Flag::write(bool yes) const { store(QString::fromLatin1(yes ? yes_ : no_)); }

} // namespace shell::settings

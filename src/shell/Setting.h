#pragma once

#include <QString>

#include <optional>

// The kinds of stored setting. Each row of the table of settings (shell/Settings.h) is one of
// them: it names one value of the settings store by its key and reads and writes it as the
// program uses it. Every read and write opens the store, as the store does; a failure is
// shown to the organiser there and never reaches the caller. Of every kind, `value()` is the
// value as stored and nullopt when it is missing or malformed; `read()` (and a flag's
// `isYes()`) gives the row's default for a missing value.
namespace shell::settings {

class Setting {
public:
  constexpr explicit Setting(const char* key, int number = -1) : key_(key), number_(number) {}
  // The key as stored: the row's key, followed by its number for a row of a series.
  QString key() const;
  // True when the value is stored and not empty.
  bool isSet() const;
  // Deletes the value; nothing happens when it does not exist.
  void remove() const;

protected:
  QString stored() const; // as it stands; empty when missing
  void store(const QString& value) const;

private:
  const char* key_;
  int number_;
};

// Text as it stands. A missing or empty value reads as the row's default.
class Text : public Setting {
public:
  constexpr explicit Text(const char* key, const char* fallback = "", int number = -1)
      : Setting(key, number), fallback_(fallback) {}
  QString read() const;
  void write(const QString& value) const;

private:
  const char* fallback_;
};

// Numbered text values sharing one key: entry n is stored under the key followed by n.
class TextSeries {
public:
  constexpr explicit TextSeries(const char* key) : key_(key) {}
  Text at(int n) const { return Text(key_, "", n); }

private:
  const char* key_;
};

// A whole number, stored in decimal. Read as `QString::toInt` reads it (spaces around it
// allowed); a missing value or one that is not a whole number reads as the row's default.
class Number : public Setting {
public:
  constexpr Number(const char* key, int fallback) : Setting(key), fallback_(fallback) {}
  std::optional<int> value() const; // nullopt when missing or not a whole number
  int read() const;
  void write(int value) const;

private:
  int fallback_;
};

// Yes or no, stored as the row's two words ("O"/"N", "Y"/"N"...), compared exactly.
class Flag : public Setting {
public:
  constexpr Flag(const char* key, const char* yes, const char* no, bool fallback)
      : Setting(key), yes_(yes), no_(no), fallback_(fallback) {}
  // Yes or no; any other value, a missing one included, reads as the row's default.
  bool read() const;
  // Yes only for the stored yes, or for a missing value when yes is the row's default: any
  // other value is no.
  bool isYes() const;
  // Yes or no; a missing or empty value, or any other value, nullopt.
  std::optional<bool> value() const;
  void write(bool yes) const;
  constexpr bool fallback() const { return fallback_; }

private:
  const char* yes_;
  const char* no_;
  bool fallback_;
};

// A setting each game keeps for itself: the 75-ball game's under its own key (mostly the
// 90-ball key behind "U").
template <class Kind> struct PerGame {
  Kind loto;  // the 90-ball game's
  Kind bingo; // the 75-ball game's
  // The copy of the game of `ballCount` balls: 75 the bingo's, any other the loto's.
  constexpr const Kind& of(int ballCount) const { return ballCount == 75 ? bingo : loto; }
};

} // namespace shell::settings

/*
 * Turns three stored strings into print settings: an index into `TabCouleurs`, a bold flag and a
 * number size. `read` fetches the three strings from the shell settings. `readStoringSize` also
 * writes "26" back when the stored size is not allowed, while the settings it returns keep their
 * default `numberSize`.
 */
#include "printing/PrintSettings.h"

#include "shell/Settings.h"

const std::array<PrintColour, 17> TabCouleurs = {{
    {QColor(0x00, 0xFF, 0xFF), "Bleu Ciel"},
    {QColor(0x00, 0x00, 0x00), "Noir"},
    {QColor(0x00, 0x00, 0xFF), "Bleu"},
    {QColor(0x80, 0x80, 0x80), "Gris Foncé"},
    {QColor(0xFF, 0x00, 0xFF), "Fuchsia"},
    {QColor(0x80, 0x80, 0x80), "Gris"},
    {QColor(0x00, 0x80, 0x00), "Vert"},
    {QColor(0x00, 0xFF, 0x00), "Lime"},
    {QColor(0xC0, 0xC0, 0xC0), "Gris clair"},
    {QColor(0x80, 0x00, 0x00), "Marron"},
    {QColor(0x00, 0x00, 0x80), "Bleu Marine"},
    {QColor(0x80, 0x80, 0x00), "Vert Olive"},
    {QColor(0x80, 0x00, 0x80), "Pourpre"},
    {QColor(0xFF, 0x00, 0x00), "Rouge"},
    {QColor(0xC0, 0xC0, 0xC0), "Silver"},
    {QColor(0x00, 0x80, 0x80), "Sarcelle"},
    {QColor(0xFF, 0xFF, 0x00), "Jaune"},
}};

PrintSettings PrintSettings::fromValues(const QString& prCol, const QString& prBl, const QString& prSz) {
  PrintSettings settings;
  bool ok = false;
  // A value that is not a number, or an index outside 0 to 16, leaves the default line colour.
  const int index = prCol.trimmed().toInt(&ok);
  if (ok && index >= 0 && index < int(TabCouleurs.size())) settings.lineColour = TabCouleurs[index].colour;
  // A value other than "O", "N" or empty leaves `bold` without a value, and the layouts then keep
  // the canvas's bold.
  if (prBl == QLatin1String("O"))
    settings.bold = true;
  else if (prBl == QLatin1String("N") || prBl.isEmpty())
    settings.bold = false;
  const int size = prSz.trimmed().toInt(&ok);
  // Only 22, 24, 26, 28 and 30 are accepted as number sizes.
  settings.numberSizeValid = ok && (size == 22 || size == 24 || size == 26 || size == 28 || size == 30);
  if (settings.numberSizeValid) settings.numberSize = size;
  return settings;
}

PrintSettings PrintSettings::read() {
  return fromValues(shell::settings::PrintLineColour.read(), shell::settings::PrintBoldNumbers.read(),
                    shell::settings::PrintNumberSize.read());
}

PrintSettings PrintSettings::readStoringSize() {
  const PrintSettings settings = read();
  if (!settings.numberSizeValid) shell::settings::PrintNumberSize.write(QStringLiteral("26"));
  return settings;
}

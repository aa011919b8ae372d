/*
 * Gives the bar-code reader help in the requested language, with every newline turned into CR LF.
 */
#include "shell/BarcodeHelp.h"

#include "shell/InterfaceTexts.h"
#include "texts/Principal.h"

QString AideCodeBarre(bool english) {
  return InterfaceTexts::inLanguage(english)
      .text(texts::HelpBarcodeReader)
      .replace(u'\n', QStringLiteral("\r\n"));
}

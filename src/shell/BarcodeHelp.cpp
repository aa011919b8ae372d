#include "shell/BarcodeHelp.h"

#include "shell/InterfaceTexts.h"

QString AideCodeBarre(bool english) {
  return InterfaceTexts::inLanguage(english).Lgn(1076).replace(u'\n', QStringLiteral("\r\n"));
}

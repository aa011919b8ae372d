#pragma once

#include "shell/Texts.h"

#include <QString>

// The interface language and edition of the build, and the texts of that language:
// what every layer needs to speak to the organiser. Builds without any window.
class InterfaceTexts : public WordFields {
public:
  // `langue` "Eng" or "Frc", `edition` "ZWK" or "VYQ".
  InterfaceTexts(QString langue, QString edition);

  // Fixed values of the build.
  const QString Langue;          // "Frc" or "Eng"
  const QString VERSION_VYQ_ZWK; // "ZWK" or "VYQ"
  bool english() const { return Langue == QLatin1String("Eng"); }
  // The sample game's name in the interface language.
  const QString DemoName;

  // Interface texts in the current language, word fields spliced in. An id outside the
  // table or on a gap shows the plain error box of that table (none for French
  // captions) and gives the empty text.
  QString text(TextId text) const;

  // The texts of one language, for code that is given the language alone (the renderer's
  // options, the model checks, the splash). Its edition is the default one: the texts looked
  // up through it must not splice {STR_NOM_PROG}, the only word field an edition changes.
  static const InterfaceTexts& inLanguage(bool english);

  // The information task dialog: `TitreMessage` is its title; its content is
  // `StrTitreFrm` on a line of its own, when given, then `CorpsMessage`. The icon, main
  // title and flags are not used.
  void TskMessageBox(int IconeInt, const QString& StrTitreFrm, const QString& StrTitrePpal,
                     const QString& CorpsMessage, const QString& TitreMessage, int IntgFlag) const;
};

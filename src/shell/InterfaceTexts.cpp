/*
 * Holds the build's language and edition, and looks texts up in the built-in tables with the word
 * fields spliced in. A missing entry is reported through the table's failure notice and gives the
 * empty text. Two shared instances serve code that knows only the language.
 */
#include "shell/InterfaceTexts.h"

#include "platform/Notices.h"

namespace {
bool isEnglish(const QString& langue) { return langue == QLatin1String("Eng"); }
} // namespace

// The base is built first, from `langue` before it is moved. DemoName can call english() because
// Langue is declared, and so initialised, before it.
InterfaceTexts::InterfaceTexts(QString langue, QString edition)
    : WordFields(WordFields::of(isEnglish(langue), edition)), Langue(std::move(langue)),
      VERSION_VYQ_ZWK(std::move(edition)), DemoName(english() ? QStringLiteral("Lotto Game Demonstration")
                                                              : QStringLiteral("Démonstration Corvanta")) {}

QString InterfaceTexts::text(TextId text) const {
  // Passing `*this` lets the lookup splice this instance's word fields.
  if (std::optional<QString> found = Texts::builtIn().lookup(text.table, text.id, english(), *this))
    return *found;
  const QString notice = Texts::failureNotice(text.table, text.id, english());
  // An empty notice (French captions) shows nothing, so such a gap stays silent.
  if (!notice.isEmpty()) platform::notices().showMessage(notice);
  return QString();
}

const InterfaceTexts& InterfaceTexts::inLanguage(bool english) {
  // Each instance is built on first use and lives until exit, so callers may keep the reference.
  static const InterfaceTexts inEnglish(QStringLiteral("Eng"), QStringLiteral("ZWK"));
  static const InterfaceTexts inFrench(QStringLiteral("Frc"), QStringLiteral("ZWK"));
  return english ? inEnglish : inFrench;
}

void InterfaceTexts::TskMessageBox(int, const QString& StrTitreFrm, const QString&,
                                   const QString& CorpsMessage, const QString& TitreMessage, int) const {
  // Without a form title, the content is the body alone. Any exception from the task dialog is
  // swallowed and replaced by a short message.
  const QString content = StrTitreFrm.isEmpty() ? CorpsMessage : StrTitreFrm + u'\n' + CorpsMessage;
  try {
    platform::notices().taskDialog(TitreMessage, content);
  } catch (...) {
    platform::notices().showMessage(QStringLiteral("Erreur TaskMsgBx"));
  }
}

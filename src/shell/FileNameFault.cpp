/*
 * Maps the platform's name check to a message in the interface language; None and Empty both give
 * an empty text, so empty names are left to the caller.
 */
#include "shell/FileNameFault.h"

#include "platform/Paths.h"
#include "shell/InterfaceTexts.h"
#include "texts/Common.h"

namespace shell {

QString unfitNameText(const InterfaceTexts& texts, const QString& name) {
  switch (platform::nameFault(name)) {
  case platform::NameFault::ControlCharacter: return texts.text(texts::FileNameHasControlCharacter);
  case platform::NameFault::OnlyDots: return texts.text(texts::FileNameOnlyDots);
  case platform::NameFault::None:
  case platform::NameFault::Empty: break;
  }
  return QString();
}

} // namespace shell

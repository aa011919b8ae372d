#include "shell/FileNameFault.h"

#include "platform/Paths.h"
#include "shell/InterfaceTexts.h"

namespace shell {

QString unfitNameText(const InterfaceTexts& texts, const QString& name) {
  switch (platform::nameFault(name)) {
  case platform::NameFault::ControlCharacter: return texts.Lgn(985);
  case platform::NameFault::OnlyDots: return texts.Lgn(986);
  case platform::NameFault::None:
  case platform::NameFault::Empty: break;
  }
  return QString();
}

} // namespace shell

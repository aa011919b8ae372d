#include "draw/windows/DrawChoices.h"

#include "shell/SettingsStore.h"

#include <QRadioButton>

namespace draw {

void storeYesNo(QRadioButton* yes, QRadioButton* no, const QString& setting) {
  for (auto [button, value] : {std::pair{yes, QStringLiteral("O")}, std::pair{no, QStringLiteral("N")}})
    QObject::connect(button, &QRadioButton::toggled, button, [setting, value](bool on) {
      if (on) EcrireValeurReg(setting, value);
    });
}

} // namespace draw

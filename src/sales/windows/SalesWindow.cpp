#include "sales/windows/SalesWindow.h"

#include "platform/Notices.h"
#include "sales/SalesGames.h"
#include "shell/Services.h"
#include "shell/SettingsStore.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace sales::windows {

void infoBoxText(const ShellServices& services, const QString& text) {
  platform::notices().messageBox(text, services.Lgn(302), platform::NoticeIcon::Information);
}

void infoBox(const ShellServices& services, std::initializer_list<int> lines, const QString& tail) {
  QStringList texts;
  for (int id : lines)
    texts << services.Lgn(id);
  if (!tail.isEmpty()) texts << tail;
  infoBoxText(services, texts.join(u'\n'));
}

bool fillGames(const ShellServices& services, QComboBox* games) {
  games->clear();
  if (!QFileInfo(services.gamesFolder()).isDir()) {
    infoBox(services, {313, 312});
    return false;
  }
  if (LireValeurReg("LocaAppCart").isEmpty()) {
    platform::notices().showMessage(services.Lgn(329));
    return true;
  }
  games->addItems(gameNames(services));
  games->setCurrentIndex(gamePosition(LireValeurReg("ClicLB"), games->count()));
  return true;
}

QLineEdit* holderField(int capacity) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(capacity);
  return edit;
}

} // namespace sales::windows

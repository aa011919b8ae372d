#include "draw/DrawSettings.h"

#include "shell/InterfaceTexts.h"
#include "texts/AAETirage.h"

namespace draw {

QString gameSetting(GameKind game, const char* name) {
  const QString key = QString::fromLatin1(name);
  return game == GameKind::Bingo75 ? u'U' + key : key;
}

QString bannerText(const InterfaceTexts& texts, const QString& stored) {
  return stored.isEmpty() ? texts.text(texts::BannerPlaceholder) : stored;
}

} // namespace draw

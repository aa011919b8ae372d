/*
 * An empty stored text falls back to the interface's placeholder banner text.
 */
#include "draw/DrawSettings.h"

#include "shell/InterfaceTexts.h"
#include "texts/AAETirage.h"

namespace draw {

QString bannerText(const InterfaceTexts& texts, const QString& stored) {
  return stored.isEmpty() ? texts.text(texts::BannerPlaceholder) : stored;
}

} // namespace draw

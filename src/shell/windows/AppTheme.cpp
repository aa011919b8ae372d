/*
 * Turns a theme's palette into the application-wide look: Fusion as the style, a QPalette built
 * from the theme's colours, and the theme's style sheet. It also builds a combo box that lists
 * every theme with a small swatch of its colours. Because both the palette and the sheet are set
 * on the application, windows created later take them as well.
 */
#include "shell/windows/AppTheme.h"

#include "shell/Themes.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>

namespace {

QPalette qtPalette(const shell::theme::Palette& p) {
  QPalette palette;
  // Sets the role for the active and inactive groups, and a copy at alpha 0.45 for the disabled
  // group, so disabled text fades.
  const auto set = [&palette](QPalette::ColorRole role, const QColor& colour) {
    palette.setColor(role, colour);
    QColor faded = colour;
    faded.setAlphaF(0.45);
    palette.setColor(QPalette::Disabled, role, faded);
  };
  set(QPalette::Window, p.window);
  set(QPalette::WindowText, p.windowText);
  set(QPalette::Base, p.base);
  set(QPalette::AlternateBase, p.alternateBase);
  set(QPalette::Text, p.text);
  set(QPalette::Button, p.button);
  set(QPalette::ButtonText, p.buttonText);
  set(QPalette::ToolTipBase, p.base);
  set(QPalette::ToolTipText, p.text);
  set(QPalette::PlaceholderText, p.border);
  // Highlight and the roles after it are set without a faded disabled colour.
  palette.setColor(QPalette::Highlight, p.highlight);
  palette.setColor(QPalette::HighlightedText, p.highlightedText);
  // On dark themes links get a fixed light blue instead of the highlight, which is darkened for
  // white text and would read poorly on a dark window.
  palette.setColor(QPalette::Link, p.dark ? QColor(0x8A, 0xB4, 0xF8) : p.highlight);
  palette.setColor(QPalette::Light, p.button.lighter(130));
  palette.setColor(QPalette::Midlight, p.button.lighter(110));
  palette.setColor(QPalette::Mid, p.border);
  palette.setColor(QPalette::Dark, p.border.darker(130));
  palette.setColor(QPalette::Shadow, Qt::black);
  // Disabled buttons and fields keep their surfaces, only their texts fade.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
  return palette;
}

// Window, accent and highlight side by side, framed.
QPixmap swatch(const shell::theme::Palette& p) {
  // 36 × 14 matches the icon size makeThemeSelector sets, three 12-pixel stripes; the frame is
  // drawn at 35 × 13 because the outline lies on the last pixel row and column.
  QPixmap picture(36, 14);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.fillRect(0, 0, 12, 14, p.window);
  painter.fillRect(12, 0, 12, 14, p.accent);
  painter.fillRect(24, 0, 12, 14, p.highlight);
  painter.setPen(QColor(0x60, 0x60, 0x60));
  painter.drawRect(0, 0, 35, 13);
  return picture;
}

} // namespace

void applyTheme(int index) {
  const shell::theme::Palette colours = shell::theme::palette(index);
  // The one style that draws everything from the palette, on every desktop.
  if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(qtPalette(colours));
  qApp->setStyleSheet(shell::theme::styleSheet(colours));
}

QComboBox* makeThemeSelector(QWidget* parent) {
  auto* selector = new QComboBox(parent);
  selector->setIconSize({36, 14});
  selector->setMaxVisibleItems(20);
  for (int index = 1; index <= shell::theme::kCount; ++index)
    selector->addItem(QIcon(swatch(shell::theme::palette(index))), shell::theme::name(index));
  return selector;
}

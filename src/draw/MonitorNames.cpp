#include "draw/MonitorNames.h"

#include <QSizeF>

namespace draw {

QString monitorDescription(const MonitorFacts& monitor) {
  // The geometry times the ratio is the pixels only where the geometry is in points; the mode
  // holds whatever unit Qt uses.
  const QSize pixels =
      monitor.modePixels.value_or((QSizeF(monitor.geometry) * monitor.devicePixelRatio).toSize());
  QString name = QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height());
  if (!monitor.model.isEmpty()) name += QStringLiteral(", ") + monitor.model;
  name += QStringLiteral(" (%1)").arg(monitor.connector);
  return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace draw

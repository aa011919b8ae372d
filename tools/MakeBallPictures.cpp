// Draws the numbered balls of the draw screens: for each size folder ("balls400/",
// "balls550/", "balls650/") the balls "1.png" to "90.png" and the empty ball "XXA.png".
//   make_ball_pictures <program folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

// Each ten has its colour, as on a hall's ball set.
QColor colourOfTen(int number) {
  static const QRgb colours[] = {0xD62828, 0xF77F00, 0xE9C46A, 0x2A9D8F, 0x1D4ED8,
                                 0x7B2CBF, 0xC2185B, 0x2E7D32, 0x455A64, 0x6D4C41};
  return QColor(colours[std::min(number, 89) / 10]);
}

// A glossy ball with a white disc carrying the number; the empty ball is plain grey.
QImage ball(int size, int number) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF body = QRectF(image.rect()).adjusted(size * 0.03, size * 0.03, -size * 0.03, -size * 0.03);
  const QColor base = number > 0 ? colourOfTen(number) : QColor(0xB0B4BA);
  QRadialGradient shade(body.center() - QPointF(body.width() * 0.18, body.height() * 0.2),
                        body.width() * 0.62);
  shade.setColorAt(0, base.lighter(160));
  shade.setColorAt(0.55, base);
  shade.setColorAt(1, base.darker(190));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawEllipse(body);

  QRectF disc(0, 0, body.width() * 0.56, body.height() * 0.56);
  disc.moveCenter(body.center());
  painter.setBrush(QColor(0xFAFAFA));
  painter.setPen(QPen(base.darker(140), size * 0.008));
  painter.drawEllipse(disc);
  if (number > 0) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(disc.height() * (number < 10 ? 0.66 : 0.56)));
    painter.setFont(font);
    painter.setPen(QColor(0x1A1A1A));
    painter.drawText(disc, Qt::AlignCenter, QString::number(number));
  }
  // The light's reflection, up and to the left.
  QRectF gleam(0, 0, body.width() * 0.3, body.height() * 0.16);
  gleam.moveCenter(body.center() - QPointF(body.width() * 0.2, body.height() * 0.33));
  QRadialGradient shine(gleam.center(), gleam.width() / 2);
  shine.setColorAt(0, QColor(255, 255, 255, 170));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  painter.drawEllipse(gleam);
  return image;
}

} // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_ball_pictures <program folder>\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (int size : {400, 550, 650}) {
    const QString folder = root + QStringLiteral("/balls%1/").arg(size);
    QDir().mkpath(folder);
    bool ok = ball(size, 0).save(folder + QStringLiteral("XXA.png"));
    for (int n = 1; n <= 90 && ok; ++n)
      ok = ball(size, n).save(folder + QString::number(n) + QStringLiteral(".png"));
    if (!ok) {
      std::fprintf(stderr, "make_ball_pictures: cannot write into %s\n", qPrintable(folder));
      return 1;
    }
  }
  return 0;
}

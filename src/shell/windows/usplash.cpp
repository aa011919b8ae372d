/*
 * Builds the startup splash window as a fixed 732 by 307 frameless window that stays on top. The
 * constructor lays out a title label and two status labels to the right of a 250-pixel picture
 * column, and a thin borderless gauge across the whole bottom edge. paintEvent draws the edition's
 * picture into the column above the gauge. Over the white background, etape moves the gauge and
 * replaces only the status texts it is given, then repaints at once.
 */
#include "shell/windows/usplash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace {

constexpr int kWidth = 732;
constexpr int kHeight = 307;
constexpr int kPicture = 250; // the edition's picture on the left

// A few numbered balls, in the colours of the edition.
void paintEditionPicture(QPainter& p, const QRect& area, const QString& edition) {
  // The edition named VYQ gets one base colour and every other edition gets the other. The
  // gradient runs from a lighter tint at the top-left corner to the plain base at the
  // bottom-right.
  const QColor base = edition == QLatin1String("VYQ") ? QColor(0x2e, 0x7d, 0x32) : QColor(0x1f, 0x4e, 0x9c);
  QLinearGradient background(area.topLeft(), area.bottomRight());
  background.setColorAt(0, base.lighter(160));
  background.setColorAt(1, base);
  p.fillRect(area, background);
  // Ball centres are in widget pixels and fit inside the 250 by 293 column. For example, the ball
  // at x 190 with radius 34 reaches x 224, and the one at y 200 reaches y 234.
  const struct {
    int x, y, r, number;
    QColor colour;
  } balls[] = {
      {70, 80, 46, 7, QColor(0xe5, 0x39, 0x35)},
      {165, 95, 40, 42, QColor(0xfd, 0xd8, 0x35)},
      {105, 175, 52, 90, QColor(0xfb, 0x8c, 0x00)},
      {190, 200, 34, 15, QColor(0x43, 0xa0, 0x47)},
  };
  p.setRenderHint(QPainter::Antialiasing);
  for (const auto& b : balls) {
    // The highlight sits a third of a radius up and to the left of the centre and spreads 1.4
    // radii. For the first ball this puts the centre near (54.7, 64.7) with a radius of 64.4.
    QRadialGradient shine(QPointF(b.x - b.r / 3.0, b.y - b.r / 3.0), b.r * 1.4);
    shine.setColorAt(0, b.colour.lighter(170));
    shine.setColorAt(1, b.colour.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(b.x, b.y), b.r * 0.55, b.r * 0.55);
    QFont font = p.font();
    font.setBold(true);
    // The number's pixel size is 0.6 of the radius, truncated, so radius 46 gives 27. It sits on a
    // white disc of 0.55 radius.
    font.setPixelSize(static_cast<int>(b.r * 0.6));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(b.x - b.r, b.y - b.r, 2.0 * b.r, 2.0 * b.r), Qt::AlignCenter,
               QString::number(b.number));
  }
}

} // namespace

Tsplashform::Tsplashform(const QString& edition, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      edition_(edition) {
  setObjectName(QStringLiteral("splashform"));
  setFixedSize(kWidth, kHeight);
  setAutoFillBackground(true);
  // The palette and auto-fill together paint the whole window white before paintEvent runs, and
  // paintEvent covers only the picture column.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  LblNomAppli = new QLabel(this);
  LblNomAppli->setObjectName(QStringLiteral("LblNomAppli"));
  QFont title = LblNomAppli->font();
  title.setPointSize(18);
  title.setBold(true);
  LblNomAppli->setFont(title);
  LblNomAppli->setStyleSheet(QStringLiteral("color: navy;"));
  // The labels start at x 280 and are 432 wide, which leaves a 20-pixel right margin.
  LblNomAppli->setGeometry(kPicture + 30, 50, kWidth - kPicture - 50, 44);

  LblOccupLecture = new QLabel(this);
  LblOccupLecture->setObjectName(QStringLiteral("LblOccupLecture"));
  LblOccupLecture->setGeometry(kPicture + 30, 130, kWidth - kPicture - 50, 28);
  LblInfosProgress = new QLabel(this);
  LblInfosProgress->setObjectName(QStringLiteral("LblInfosProgress"));
  LblInfosProgress->setGeometry(kPicture + 30, 170, kWidth - kPicture - 50, 28);

  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setRange(0, 100);
  ProgressBar->setTextVisible(false);
  ProgressBar->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #e8e8e8; }"
                                            "QProgressBar::chunk { background: #2e9d3a; }"));
  // The bar's top at y 293 is where the picture column, of height kHeight - 14, stops.
  ProgressBar->setGeometry(0, kHeight - 14, kWidth, 14);

  // With no primary screen the window keeps the position Qt gives it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Tsplashform::etape(int percent, const QString& occupation, const QString& infos) {
  ProgressBar->setValue(percent);
  ProgressBar->setToolTip(QStringLiteral("%1%").arg(percent));
  // A null string leaves its label as it is, while an empty non-null string clears it.
  if (!occupation.isNull()) LblOccupLecture->setText(occupation);
  if (!infos.isNull()) LblInfosProgress->setText(infos);
  // repaint paints synchronously, whereas update would wait for an event loop.
  repaint();
}

void Tsplashform::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintEditionPicture(p, QRect(0, 0, kPicture, kHeight - 14), edition_);
}

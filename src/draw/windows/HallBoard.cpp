/*
 * Builds the number board of the draw screens in one of two looks and updates it as numbers are
 * drawn. The hall look stacks a banner over a splitter that holds the board, with its drawn-order
 * line, and a large number display, arranged according to the ball count. The desk look places the
 * board by hand inside `PnlCont`: each resize of that panel restarts a 300 ms single-shot timer,
 * and only when resizing pauses does `PnlContResizeB` size the cells and lay out the panels.
 * `setDrawn` passes the order to the board and writes it out newest first.
 */
#include "draw/windows/HallBoard.h"

#include "draw/windows/NumberBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "draw/windows/PanelLook.h"
#include "platform/windows/AnimatedLabel.h"

#include <QEvent>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Names the widget and returns it, so it can be created and named in one expression; the desk
// style sheets select widgets by these names.
template <typename W> W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

} // namespace

HallBoard::HallBoard(int ballCount, Look look, QWidget* parent) : QWidget(parent) {
  if (look == Look::Desk)
    buildDesk(ballCount);
  else
    buildHall(ballCount);
}

void HallBoard::buildHall(int ballCount) {
  draw::filled(this, Qt::black);
  PnlTextePE = draw::boldLabel(22);
  PnlTextePE->setAlignment(Qt::AlignCenter);
  PnlTextePE->setWordWrap(true);
  PnlCont = draw::filled(new QWidget, QColor(128, 0, 0));
  PnlGlob = new NumberBoard(ballCount);
  LblNumTirePE = draw::boldLabel(18);
  // The line grows with every number: it is cut at the window's edge, never widens it.
  LblNumTirePE->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  LblNumTirePE->setMinimumWidth(0);
  auto* board = new QVBoxLayout(PnlCont);
  board->addWidget(PnlGlob, 1);
  board->addWidget(LblNumTirePE);
  PnlGaucheNb = draw::filled(new QWidget, Qt::black);
  numberPanel = new NumberDisplay(QStringLiteral("balls400"));
  numberPanel->label->setStyleSheet(QStringLiteral("color: rgb(255, 215, 0);"));
  (new QVBoxLayout(PnlGaucheNb))->addWidget(numberPanel);
  // 75 balls: the board on top and the number under it; 90 balls: the number on the left.
  splitter = new QSplitter(ballCount == 75 ? Qt::Vertical : Qt::Horizontal);
  if (ballCount == 75) {
    splitter->addWidget(PnlCont);
    splitter->addWidget(PnlGaucheNb);
    // With 75 balls the board takes three fifths of the height; with 90 balls, below, the two
    // sides share the width equally.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
  } else {
    splitter->addWidget(PnlGaucheNb);
    splitter->addWidget(PnlCont);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
  }
  auto* page = new QVBoxLayout(this);
  page->addWidget(PnlTextePE);
  page->addWidget(splitter, 1);
}

void HallBoard::buildDesk(int ballCount) {
  splitter = named(new QSplitter(Qt::Horizontal, this), "PnlNouveau");
  PnlCont = named(new QWidget(splitter), "PnlCont");
  PnlCont->setStyleSheet(QStringLiteral("#PnlCont { background: #12233d; }"));
  PnlCont->setAttribute(Qt::WA_StyledBackground);
  LblNumTirePE = named(new QLabel(PnlCont), "LblNumTirePE");
  LblNumTirePE->setStyleSheet(QStringLiteral("color: #ffd84d; font-weight: bold;"));
  PnlGlob = named(new NumberBoard(ballCount, NumberBoard::Look::Panels, PnlCont), "PnlGlob");
  // The filter turns panel resizes into timer starts; only the desk look installs it, and only the
  // desk look creates Timer1.
  PnlCont->installEventFilter(this);
  PnlGaucheNb = named(new QWidget(splitter), "PnlGaucheNb");
  // The number panel starts hidden, so PnlContResizeB sizes the board from the panel's height.
  PnlGaucheNb->hide();
  splitter->addWidget(PnlCont);
  splitter->addWidget(PnlGaucheNb);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  PnlTextePE = named(new QLabel(this), "PnlTextePE");
  PnlTextePE->setAlignment(Qt::AlignCenter);
  PnlTextePE->setStyleSheet(
      QStringLiteral("background: #0b1628; color: white; font-weight: bold; padding: 6px;"));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setSpacing(0);
  page->addWidget(splitter, 1);
  page->addWidget(PnlTextePE);
  // A burst of resizes becomes one layout pass, 300 ms after the last one.
  Timer1 = new QTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(300);
  connect(Timer1, &QTimer::timeout, this, &HallBoard::PnlContResizeB);
}

void HallBoard::setBanner(const QString& text) { PnlTextePE->setText(text); }

void HallBoard::setDrawn(const QList<int>& order, int current) {
  PnlGlob->setDrawn(order, current);
  QString line;
  for (auto n = order.crbegin(); n != order.crend(); ++n)
    line += QStringLiteral("    %1").arg(*n, 2, 10, QLatin1Char('0'));
  LblNumTirePE->setText(line);
}

bool HallBoard::eventFilter(QObject* watched, QEvent* event) {
  // The event goes on to the base handler, so PnlCont still handles its own resize.
  if (watched == PnlCont && event->type() == QEvent::Resize) Timer1->start();
  return QWidget::eventFilter(watched, event);
}

// Cells in proportion to the room the panel has, centred under the order line; a larger
// text for the line and the banner.
void HallBoard::PnlContResizeB() {
  // Room for the order line plus an 8 px margin is kept at the top of the panel.
  const int stripHeight = LblNumTirePE->sizeHint().height() + 8;
  const int width = PnlCont->width(), height = PnlCont->height() - stripHeight;
  // Never larger than the panel holds: beside the number panel, 77 % of the width can be
  // taller than the panel and would cut the first and last rows.
  const bool numberBeside = !PnlGaucheNb->isHidden();
  // V is the board height. In an 800 by 500 panel with the number panel hidden, V = min(385, 500,
  // 640) = 385, M = 4, CW = (481 - 44) / 10 = 43 and CH = (385 - 40) / 9 = 38, for 10 columns by 9
  // rows of cells with M between and around them.
  const int V = std::min({(numberBeside ? width : height) * 77 / 100, height, width * 100 / 125});
  const int M = V * 115 / 10000;
  const int CW = (V * 125 / 100 - 11 * M) / 10, CH = (V - 10 * M) / 9;
  // A panel too small for cells leaves the board as it was.
  if (CW <= 0 || CH <= 0) return;
  const int globWidth = 11 * M + 10 * CW, globHeight = 10 * M + 9 * CH;
  PnlGlob->setGeometry((width - globWidth) / 2, stripHeight + (height - globHeight) / 2, globWidth,
                       globHeight);
  QFont font = PnlGlob->panels().constFirst()->font();
  // The font is resized only for cells wider than 45 px, and it is bold up to 56 px; with CW 43 it
  // keeps its size and is bold.
  if (CW > 45) font.setPixelSize(CW * 62 / 100);
  font.setBold(CW <= 56);
  PnlGlob->placePanels(QSize(CW, CH), M, font);
  QFont larger = font;
  // pixelSize is -1 for a font set in points, and the larger font then keeps that point size.
  if (font.pixelSize() > 0) larger.setPixelSize(font.pixelSize() / 2 + 5);
  LblNumTirePE->setFont(larger);
  LblNumTirePE->setGeometry(8, 4, width - 16, LblNumTirePE->sizeHint().height());
  PnlTextePE->setFont(larger);
}

#include "draw/windows/HallBoard.h"

#include "draw/windows/NumberBoard.h"
#include "draw/windows/NumberDisplay.h"
#include "platform/windows/AnimatedLabel.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

QWidget* filled(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  palette.setColor(QPalette::WindowText, Qt::white);
  widget->setPalette(palette);
  return widget;
}

QLabel* boldLabel(int pointSize) {
  auto* label = new QLabel;
  QFont font = label->font();
  font.setPointSize(pointSize);
  font.setBold(true);
  label->setFont(font);
  return label;
}

} // namespace

HallBoard::HallBoard(int ballCount, QWidget* parent) : QWidget(parent) {
  filled(this, Qt::black);
  PnlTextePE = boldLabel(22);
  PnlTextePE->setAlignment(Qt::AlignCenter);
  PnlTextePE->setWordWrap(true);
  auto* pnlCont = filled(new QWidget, QColor(128, 0, 0));
  PnlGlob = new NumberBoard(ballCount);
  LblNumTirePE = boldLabel(18);
  // The line grows with every number: it is cut at the window's edge, never widens it.
  LblNumTirePE->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  LblNumTirePE->setMinimumWidth(0);
  auto* board = new QVBoxLayout(pnlCont);
  board->addWidget(PnlGlob, 1);
  board->addWidget(LblNumTirePE);
  PnlGaucheNb = filled(new QWidget, Qt::black);
  numberPanel = new NumberDisplay(QStringLiteral("balls400"));
  numberPanel->label->setStyleSheet(QStringLiteral("color: rgb(255, 215, 0);"));
  (new QVBoxLayout(PnlGaucheNb))->addWidget(numberPanel);
  // 75 balls: the board on top and the number under it; 90 balls: the number on the left.
  splitter = new QSplitter(ballCount == 75 ? Qt::Vertical : Qt::Horizontal);
  if (ballCount == 75) {
    splitter->addWidget(pnlCont);
    splitter->addWidget(PnlGaucheNb);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
  } else {
    splitter->addWidget(PnlGaucheNb);
    splitter->addWidget(pnlCont);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
  }
  auto* page = new QVBoxLayout(this);
  page->addWidget(PnlTextePE);
  page->addWidget(splitter, 1);
}

void HallBoard::setBanner(const QString& text) { PnlTextePE->setText(text); }

void HallBoard::setDrawn(const QList<int>& order, int current) {
  PnlGlob->setDrawn(order, current);
  QString line;
  for (auto n = order.crbegin(); n != order.crend(); ++n)
    line += QStringLiteral("    %1").arg(*n, 2, 10, QLatin1Char('0'));
  LblNumTirePE->setText(line);
}

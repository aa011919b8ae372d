/*
 * Builds a 90-ball card as 27 labels on a white framed panel, three rows by nine columns. showCard
 * takes each cell's text and colour from cardCells, keeps the colours for cellColour and styles
 * each label; each resize lays the frame and labels out again in fixed proportions.
 */
#include "draw/windows/CartePanel.h"

#include "draw/TirageDisplay.h"

#include <QLabel>

CartePanel::CartePanel(double frameShare, QWidget* parent) : QFrame(parent), frameShare_(frameShare) {
  setObjectName(QStringLiteral("PnlFondCom"));
  PnlFondNoirCRT = new QFrame(this);
  PnlFondNoirCRT->setObjectName(QStringLiteral("PnlFondNoirCRT"));
  PnlFondNoirCRT->setFrameStyle(QFrame::Box | QFrame::Plain);
  PnlFondNoirCRT->setLineWidth(3);
  PnlFondNoirCRT->setAutoFillBackground(true);
  QPalette white = PnlFondNoirCRT->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  PnlFondNoirCRT->setPalette(white);
  // Object names run Don01 to Don27, zero-padded to two digits.
  for (int i = 1; i <= 27; ++i) {
    auto* cell = new QLabel(PnlFondNoirCRT);
    cell->setObjectName(QStringLiteral("Don%1").arg(i, 2, 10, QChar(u'0')));
    cell->setAlignment(Qt::AlignCenter);
    cells_.append(cell);
  }
  // colours_ is sized before showEmpty so showCard can assign every index.
  colours_.resize(27);
  showEmpty();
}

void CartePanel::showCard(const QString& viewText, const QStringList& drawn, bool darkTheme) {
  const QList<draw::CardCell> cells = draw::cardCells(viewText, drawn, darkTheme);
  for (int i = 0; i < cells_.size(); ++i) {
    QLabel* label = cells_.at(i);
    // A cell cardCells does not return is blanked in silver, so a short view text leaves no label
    // showing an older number.
    const draw::CardCell cell = i < cells.size() ? cells.at(i) : draw::CardCell{QString(), QColor(0xC0C0C0)};
    label->setText(cell.text);
    colours_[i] = cell.colour;
    // Only a black cell on the dark theme gets white ink; every other cell keeps black ink.
    const QColor ink = darkTheme && cell.colour == Qt::black ? Qt::white : Qt::black;
    label->setStyleSheet(QStringLiteral("background: %1; color: %2; border: 1px solid black;")
                             .arg(cell.colour.name(), ink.name()));
  }
}

void CartePanel::showEmpty() { showCard(draw::emptyCardView(), {}, false); }

// Cells count from 1, so cell 1 is colours_[0].
QColor CartePanel::cellColour(int index) const { return colours_.at(index - 1); }

void CartePanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  PnlFondComResize();
}

// The card keeps its proportions: nine cells of 3 units and eight gaps of 1 across with
// margins of 2 (39 units), three cells of 4 units down (18 units).
void CartePanel::PnlFondComResize() {
  const int frameHeight = static_cast<int>(height() * frameShare_);
  // Example: a 400 by 300 panel with share 0.9 gives u = min(270 / 18, 394 / 39) = 10, a 396 by
  // 186 frame at (2, 57) and cells of 30 by 40; the 6 leaves room for the 3-pixel frame line on
  // each side.
  const int u = std::max(1, std::min(frameHeight / 18, (width() - 6) / 39));
  const int Wc = 3 * u, Hc = 4 * u, Wi = u, We = 2 * u;
  PnlFondNoirCRT->setGeometry((width() - (39 * u + 6)) / 2, (height() - (18 * u + 6)) / 2, 39 * u + 6,
                              18 * u + 6);
  QFont font = this->font();
  font.setPixelSize(std::max(6, Wc * 62 / 100));
  for (int i = 0; i < cells_.size(); ++i) {
    // Labels run down each column, so with u = 10 Don04 (i = 3) is column 1, row 0, at x = 3 + 20
    // + 40 = 63.
    const int row = i % 3, column = i / 3;
    cells_.at(i)->setGeometry(3 + We + column * (Wi + Wc), 3 + We + row * (Wi + Hc), Wc, Hc);
    cells_.at(i)->setFont(font);
  }
}

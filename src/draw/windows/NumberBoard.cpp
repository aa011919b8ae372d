/*
 * Keeps the drawn numbers in a bitset indexed by number and shows them in one of two looks:
 * painted rounded cells, or one coloured QLabel panel per number. setDrawn and setColours both
 * recolour the panels and schedule a repaint, so either look follows the same state, and colourOf
 * picks each fill from the drawn set and the current number. cellRect maps a number to its
 * rectangle in either look. numberAt, the mouse handlers and the panel event filter turn pointer
 * positions back into numbers for numberClicked and numberDoubleClicked. In the Panels look the
 * panels have no place until placePanels is called.
 */
#include "draw/windows/NumberBoard.h"

#include "draw/CellFont.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Row captions for 75 balls, indexed by row 0 to 4.
const char* const kLetters[] = {"B", "I", "N", "G", "O"};

} // namespace

NumberBoard::NumberBoard(int ballCount, Look look, QWidget* parent)
    : QWidget(parent), ballCount_(ballCount), look_(look) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // The Painted look makes no panels, so panels_ stays empty and the panel loops below run zero
  // times.
  if (look != Look::Panels) return;
  for (int n = 1; n <= ballCount; ++n) {
    // Two digits, zero-padded: 7 shows as "07".
    auto* panel = new QLabel(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), this);
    panel->setObjectName(QStringLiteral("ZpnlTg%1").arg(n, 2, 10, QLatin1Char('0')));
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    // The board watches each panel so that a double click on one becomes numberDoubleClicked; see
    // eventFilter.
    panel->installEventFilter(this);
    panels_.append(panel);
  }
}

// 75 balls: 16 columns by 48 is 768 wide, 5 rows by 44 is 220 high; 90 balls: 480 by 396.
QSize NumberBoard::sizeHint() const { return {columns() * 48, rows() * 44}; }

void NumberBoard::setDrawn(const QList<int>& drawn, int current) {
  // Cleared first, so a number missing from the new list goes dark again. Numbers outside
  // 1..ballCount_ are dropped, and a duplicate sets the same bit twice. Bit 0 of the 91 is never
  // used.
  drawn_.reset();
  for (int n : drawn)
    if (n >= 1 && n <= ballCount_) drawn_[n] = true;
  // Stored unchecked: a current number that is not drawn is never coloured as current, because
  // colourOf tests isDrawn first.
  current_ = current;
  colourPanels();
  update();
}

void NumberBoard::setColours(const Colours& colours) {
  colours_ = colours;
  colourPanels();
  update();
}

void NumberBoard::colourPanels() {
  // Panel n-1 holds number n.
  for (int n = 1; n <= panels_.size(); ++n) {
    QLabel* panel = panels_[n - 1];
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colourOf(n));
    // Drawn numbers always get black text; notDrawnText applies only to the others.
    palette.setColor(QPalette::WindowText, isDrawn(n) ? QColor(Qt::black) : colours_.notDrawnText);
    panel->setPalette(palette);
  }
}

QColor NumberBoard::colourOf(int number) const {
  if (!isDrawn(number)) return colours_.notDrawn;
  return number == current_ ? colours_.current : colours_.drawn;
}

// Cells fill the widget with a thin margin between them.
QRect NumberBoard::cell(int row, int column) const {
  // Example: an 800x400 widget with 10 columns gives margin max(2, 400/120) = 3, cell width (800 -
  // 33) / 10 = 76, and left (800 - (760 + 27)) / 2 = 6. The remainder of the integer division is
  // split on both sides to centre the grid.
  const int margin = std::max(2, std::min(width(), height()) / 120);
  const int w = (width() - margin * (columns() + 1)) / columns();
  const int h = (height() - margin * (rows() + 1)) / rows();
  const int left = (width() - (w * columns() + margin * (columns() - 1))) / 2;
  const int top = (height() - (h * rows() + margin * (rows() - 1))) / 2;
  return QRect(left + column * (w + margin), top + row * (h + margin), w, h);
}

// 75 balls: the letters take the first column.
QPoint NumberBoard::gridPosition(int number) const {
  // For 47 on 75 balls: column 46 % 15 + 1 = 2, row 46 / 15 = 3, the G row, leaving column 0 to
  // the letter. On 90 balls, 47 is at column 6, row 4.
  if (ballCount_ == 75) return {(number - 1) % 15 + 1, (number - 1) / 15};
  return {(number - 1) % 10, (number - 1) / 10};
}

QRect NumberBoard::cellRect(int number) const {
  // An empty rectangle contains no point, so numberAt skips out-of-range numbers.
  if (number < 1 || number > ballCount_) return {};
  // Panels: their geometry is whatever placePanels last set.
  if (look_ == Look::Panels) return panels_[number - 1]->geometry();
  const QPoint position = gridPosition(number);
  return cell(position.y(), position.x());
}

void NumberBoard::placePanels(QSize cell, int gap, const QFont& font) {
  for (int n = 1; n <= panels_.size(); ++n) {
    const QPoint position = gridPosition(n);
    QLabel* panel = panels_[n - 1];
    // Example: 80-pixel-wide cells with a gap of 4 put column 2 at 4 * 3 + 80 * 2 = 172. Panels
    // start at the top left and are not centred.
    panel->setGeometry(gap * (position.x() + 1) + cell.width() * position.x(),
                       gap * (position.y() + 1) + cell.height() * position.y(), cell.width(), cell.height());
    panel->setFont(font);
  }
}

int NumberBoard::numberAt(const QPoint& point) const {
  // Linear scan returning the first hit; the 0 result is falsy, which the mouse handlers rely on.
  for (int n = 1; n <= ballCount_; ++n)
    if (cellRect(n).contains(point)) return n;
  return 0;
}

void NumberBoard::setTextPointSize(int points) {
  textPoints_ = points;
  update();
}

void NumberBoard::paintEvent(QPaintEvent*) {
  if (look_ == Look::Panels) return; // the panels paint themselves
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (colours_.background.alpha() > 0) painter.fillRect(rect(), colours_.background);
  QFont font = this->font();
  // Number 1's cell stands for all of them, since cell() gives every cell the same size.
  const QRect sample = cellRect(1);
  font.setBold(sample.width() <= 56);
  // The pixel size is the smaller of 62 % of the height and 45 % of the width, at least 8. A 76x40
  // cell gives min(24, 34) = 24.
  font.setPixelSize(std::max(8, std::min(sample.height() * 62 / 100, sample.width() * 45 / 100)));
  if (textPoints_ > 0) {
    // The chosen size, but never past the cell's edges.
    font.setPointSize(textPoints_);
    font = draw::fontForCell(font, sample.size());
  }
  painter.setFont(font);
  const auto paintCell = [&](const QRect& r, const QColor& fill, const QColor& ink, const QString& text) {
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(fill);
    // The half-pixel inset keeps the antialiased 1-pixel outline inside the cell.
    painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(ink);
    painter.drawText(r, Qt::AlignCenter, text);
  };
  if (ballCount_ == 75)
    for (int row = 0; row < 5; ++row)
      paintCell(cell(row, 0), colours_.letter, Qt::black, QString::fromLatin1(kLetters[row]));
  for (int n = 1; n <= ballCount_; ++n)
    paintCell(cellRect(n), colourOf(n), isDrawn(n) ? QColor(Qt::black) : colours_.notDrawnText,
              QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
}

void NumberBoard::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release counts. A double click reports any button.
  if (event->button() != Qt::LeftButton) return;
  if (const int n = numberAt(event->position().toPoint())) emit numberClicked(n);
}

void NumberBoard::mouseDoubleClickEvent(QMouseEvent* event) {
  if (const int n = numberAt(event->position().toPoint())) emit numberDoubleClicked(n);
}

bool NumberBoard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick)
    if (const auto n = panels_.indexOf(watched); n >= 0) {
      emit numberDoubleClicked(static_cast<int>(n) + 1);
      return true;
    }
  return QWidget::eventFilter(watched, event);
}

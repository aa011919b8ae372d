#include "draw/windows/NumberBoard.h"

#include "draw/CellFont.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const char* const kLetters[] = {"B", "I", "N", "G", "O"};

} // namespace

NumberBoard::NumberBoard(int ballCount, QWidget* parent) : QWidget(parent), ballCount_(ballCount) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize NumberBoard::sizeHint() const { return {columns() * 48, rows() * 44}; }

void NumberBoard::setDrawn(const QList<int>& drawn, int current) {
  drawn_.reset();
  for (int n : drawn)
    if (n >= 1 && n <= ballCount_) drawn_[n] = true;
  current_ = current;
  update();
}

void NumberBoard::setColours(const Colours& colours) {
  colours_ = colours;
  update();
}

QColor NumberBoard::colourOf(int number) const {
  if (!isDrawn(number)) return colours_.notDrawn;
  return number == current_ ? colours_.current : colours_.drawn;
}

// Cells fill the widget with a thin margin between them.
QRect NumberBoard::cell(int row, int column) const {
  const int margin = std::max(2, std::min(width(), height()) / 120);
  const int w = (width() - margin * (columns() + 1)) / columns();
  const int h = (height() - margin * (rows() + 1)) / rows();
  const int left = (width() - (w * columns() + margin * (columns() - 1))) / 2;
  const int top = (height() - (h * rows() + margin * (rows() - 1))) / 2;
  return QRect(left + column * (w + margin), top + row * (h + margin), w, h);
}

QRect NumberBoard::cellRect(int number) const {
  if (number < 1 || number > ballCount_) return {};
  if (ballCount_ == 75) return cell((number - 1) / 15, (number - 1) % 15 + 1);
  return cell((number - 1) / 10, (number - 1) % 10);
}

int NumberBoard::numberAt(const QPoint& point) const {
  for (int n = 1; n <= ballCount_; ++n)
    if (cellRect(n).contains(point)) return n;
  return 0;
}

void NumberBoard::setTextPointSize(int points) {
  textPoints_ = points;
  update();
}

void NumberBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (colours_.background.alpha() > 0) painter.fillRect(rect(), colours_.background);
  QFont font = this->font();
  const QRect sample = cellRect(1);
  font.setBold(sample.width() <= 56);
  font.setPixelSize(std::max(8, std::min(sample.height() * 62 / 100, sample.width() * 45 / 100)));
  if (textPoints_ > 0) {
    // The chosen size, but never past the cell's edges.
    font.setPointSize(textPoints_);
    font = draw::fontForCell(font, sample.size());
  }
  painter.setFont(font);
  const auto paintCell = [&](const QRect& r, const QColor& fill, const QString& text) {
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(Qt::black);
    painter.drawText(r, Qt::AlignCenter, text);
  };
  if (ballCount_ == 75)
    for (int row = 0; row < 5; ++row)
      paintCell(cell(row, 0), colours_.letter, QString::fromLatin1(kLetters[row]));
  for (int n = 1; n <= ballCount_; ++n)
    paintCell(cellRect(n), colourOf(n), QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
}

void NumberBoard::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const int n = numberAt(event->position().toPoint())) emit numberClicked(n);
}

void NumberBoard::mouseDoubleClickEvent(QMouseEvent* event) {
  if (const int n = numberAt(event->position().toPoint())) emit numberDoubleClicked(n);
}

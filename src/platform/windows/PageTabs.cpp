/*
 * Draws a row of page-number tabs itself instead of using a tab bar. measure() stores each tab's
 * right edge in right_, from which tabRect() works a tab out by arithmetic and tabAt() by a binary
 * search, and paintEvent() draws only the tabs that fall inside the strip. offset_ scrolls the
 * row. relayout() decides whether the arrow buttons show, which changes stripWidth(), then clamps
 * offset_ and brings the current tab into view. setCount() must measure before it lays out, and a
 * font change measures again.
 */
#include "platform/windows/PageTabs.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

namespace {
constexpr int kPadding = 12; // each side of a page number
} // namespace

PageTabs::PageTabs(QWidget* parent)
    : QWidget(parent), left_(new QToolButton(this)), rightButton_(new QToolButton(this)) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  left_->setArrowType(Qt::LeftArrow);
  rightButton_->setArrowType(Qt::RightArrow);
  // Held buttons repeat their click, and without focus a click leaves the keyboard focus where it
  // was.
  for (QToolButton* button : {left_, rightButton_}) {
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
  }
  // Each click moves half the visible strip; scrollBy() clamps at either end.
  connect(left_, &QToolButton::clicked, this, [this] { scrollBy(-stripWidth() / 2); });
  connect(rightButton_, &QToolButton::clicked, this, [this] { scrollBy(stripWidth() / 2); });
  relayout();
}

void PageTabs::setCount(int pages) {
  pages = std::max(pages, 0);
  // An unchanged count skips measuring and leaves current_ untouched.
  if (pages == count()) return;
  right_.resize(std::size_t(pages));
  measure();
  // Example: current_ 7 with 5 pages gives 4, current_ -1 with new pages gives 0, and no pages
  // gives -1. Only a real change emits currentChanged.
  const int current = pages == 0 ? -1 : std::clamp(current_, 0, pages - 1);
  if (current != current_) {
    current_ = current;
    emit currentChanged(current_);
  }
  relayout();
}

void PageTabs::measure() {
  const QFontMetrics metrics(font());
  int x = 0;
  int digits = 0, width = 0;
  for (int i = 0; i < count(); ++i) {
    const QString text = tabText(i);
    // Every number of as many digits takes the width of its longest one.
    if (text.size() != digits) {
      // Width is measured again only when the digit count changes, so ten thousand tabs cost five
      // font measurements. Example: if '8' is 7 px wide, tabs 1 to 9 are 31 px (right edges 31,
      // 62, …) and tab 10 starts at 279 and is 38 px wide.
      digits = int(text.size());
      width = metrics.horizontalAdvance(QString(digits, u'8')) + 2 * kPadding;
    }
    x += width;
    right_[std::size_t(i)] = x;
  }
}

void PageTabs::setCurrentIndex(int index) {
  // Out-of-range indices are ignored, including the -1 that tabAt() gives for empty space. The
  // strip scrolls before the signal goes out.
  if (index < 0 || index >= count() || index == current_) return;
  current_ = index;
  makeVisible(index);
  update();
  emit currentChanged(index);
}

QRect PageTabs::tabRect(int index) const {
  if (index < 0 || index >= count()) return {};
  // A tab starts where the previous one ended; subtracting offset_ turns positions along the strip
  // into positions in the widget.
  const int left = index == 0 ? 0 : right_[std::size_t(index - 1)];
  return QRect(left - offset_, 0, right_[std::size_t(index)] - left, tabHeight());
}

int PageTabs::tabAt(const QPoint& position) const {
  if (position.x() < 0 || position.x() >= stripWidth() || position.y() < 0 || position.y() >= height())
    return -1;
  // upper_bound finds the first right edge beyond the point, which is the tab holding it. With
  // edges 31 and 62, a point at 31 falls in index 1. Points past the last tab give -1.
  const auto found = std::upper_bound(right_.begin(), right_.end(), position.x() + offset_);
  return found == right_.end() ? -1 : int(found - right_.begin());
}

int PageTabs::tabHeight() const { return fontMetrics().height() + 14; }

QSize PageTabs::sizeHint() const { return {right_.empty() ? 0 : right_.back(), tabHeight()}; }

QSize PageTabs::minimumSizeHint() const { return {0, tabHeight()}; }

// When scrolls_ is set, the two square arrow buttons, each tabHeight() wide, take the right end of
// the widget.
int PageTabs::stripWidth() const { return scrolls_ ? width() - 2 * tabHeight() : width(); }

void PageTabs::scrollBy(int pixels) {
  const int total = right_.empty() ? 0 : right_.back();
  // The largest offset puts the last tab's right edge at the strip's right edge; a row shorter
  // than the strip keeps offset 0.
  offset_ = std::clamp(offset_ + pixels, 0, std::max(0, total - stripWidth()));
  update();
}

void PageTabs::makeVisible(int index) {
  const QRect tab = tabRect(index);
  // Scrolls only as far as needed to bring the tab inside the strip; a tab already in view leaves
  // offset_ as it is.
  if (tab.left() < 0)
    scrollBy(tab.left());
  else if (tab.right() >= stripWidth())
    scrollBy(tab.right() - stripWidth() + 1);
}

void PageTabs::relayout() {
  const int total = right_.empty() ? 0 : right_.back();
  // scrolls_ must be set before scrollBy() and makeVisible() run, since stripWidth() depends on
  // it. The test uses the full width, so a row that fits without the buttons shows none.
  scrolls_ = total > width();
  const int side = tabHeight();
  left_->setGeometry(width() - 2 * side, 0, side, side);
  rightButton_->setGeometry(width() - side, 0, side, side);
  left_->setVisible(scrolls_);
  rightButton_->setVisible(scrolls_);
  // Clamps offset_ to the new strip width, for instance after the widget grew.
  scrollBy(0);
  if (current_ >= 0) makeVisible(current_);
  updateGeometry();
  update();
}

void PageTabs::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  relayout();
}

void PageTabs::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    measure();
    relayout();
  }
}

void PageTabs::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setClipRect(0, 0, stripWidth(), height());
  // The tab at the strip's left edge is the first one drawn; -1, when no tab is there, starts from
  // 0.
  const int first = tabAt(QPoint(0, 0));
  for (int i = std::max(first, 0); i < count(); ++i) {
    const QRect rect = tabRect(i);
    // Tabs run in order, so the first one that begins past the strip ends the loop.
    if (rect.left() >= stripWidth()) break;
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedSouth;
    option.rect = rect;
    option.text = tabText(i);
    option.position = count() == 1       ? QStyleOptionTab::OnlyOneTab
                      : i == 0           ? QStyleOptionTab::Beginning
                      : i == count() - 1 ? QStyleOptionTab::End
                                         : QStyleOptionTab::Middle;
    if (i == current_) option.state |= QStyle::State_Selected;
    painter.drawControl(QStyle::CE_TabBarTab, option);
  }
}

void PageTabs::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // A press on empty space gives -1, which setCurrentIndex() ignores.
  setCurrentIndex(tabAt(event->position().toPoint()));
}

void PageTabs::wheelEvent(QWheelEvent* event) {
  const QPoint steps = event->angleDelta();
  // Horizontal wheel movement is used before vertical. A notch of 120 scrolls 60 pixels, and
  // turning the wheel down (a negative delta) moves towards later pages.
  scrollBy(-(steps.x() ? steps.x() : steps.y()) / 2);
  event->accept();
}

} // namespace platform

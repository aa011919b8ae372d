#pragma once

#include <QWidget>

#include <vector>

class QToolButton;

// A strip of tabs along the bottom of a preview, one per page, labelled with the page
// numbers from 1. Only the tabs in view are measured and painted, so that a document of
// thousands of pages gets its tabs at once (a tab bar lays out all its tabs again for
// every tab added). Arrow buttons scroll the strip when the tabs do not fit.
namespace platform {

class PageTabs : public QWidget {
  Q_OBJECT
public:
  explicit PageTabs(QWidget* parent = nullptr);

  int count() const { return int(right_.size()); }
  // One tab per page; the current tab stays when it still exists, else the last one is.
  void setCount(int pages);
  QString tabText(int index) const { return QString::number(index + 1); }
  // -1 when there is no tab.
  int currentIndex() const { return current_; }
  void setCurrentIndex(int index);
  // The tab under `position` (in the strip's coordinates); -1 when none is.
  int tabAt(const QPoint& position) const;
  // Where tab `index` is drawn now, in the strip's coordinates.
  QRect tabRect(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

signals:
  void currentChanged(int index);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  int tabHeight() const;
  int stripWidth() const; // the room for tabs, left of the arrow buttons
  void measure();         // the right edges of every tab, from the font's digit widths
  void scrollBy(int pixels);
  void makeVisible(int index);
  void relayout();
  std::vector<int> right_; // right edge of each tab, from the strip's start
  int current_ = -1;
  int offset_ = 0;       // pixels scrolled
  bool scrolls_ = false; // the tabs do not fit: the arrow buttons show
  QToolButton *left_, *rightButton_;
};

} // namespace platform

/*
 * Shows the current page of a PageDocument inside a scroll area. A PageView child, sized by
 * relayout() to the page at the current zoom plus a margin, paints that page through renderPage().
 * Every change of zoom, zoom mode, page or document goes through relayout(), which in a fitted
 * mode first works out zoom_ from the viewport. Only page and document changes emit changed().
 */
#include "platform/windows/PrintPreview.h"

#include "platform/PageRenderer.h"

#include <QPainter>
#include <QScrollBar>

namespace platform {

int clampZoom(int percent) { return std::clamp(percent, kMinZoom, kMaxZoom); }

namespace {

constexpr int kMargin = 12;

class PageView : public QWidget {
public:
  PageView(PrintPreview& preview) : QWidget(&preview), preview_(preview) {}

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // currentPage() counts from 1 and is 0 with no page, so index -1 paints nothing but the
    // background.
    const int index = preview_.currentPage() - 1;
    if (index < 0) return;
    const QRect paper = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The grey shadow, offset 3 px down and right, is drawn first so the white paper covers all
    // but its edge.
    painter.fillRect(paper.translated(3, 3), QColor(0x60, 0x60, 0x60));
    painter.fillRect(paper, Qt::white);
    renderPage(preview_.document(), index, painter, paper);
  }

private:
  PrintPreview& preview_;
};

} // namespace

PrintPreview::PrintPreview(PageDocument& document, QWidget* parent)
    : QScrollArea(parent), document_(document), page_(new PageView(*this)) {
  setBackgroundRole(QPalette::Dark);
  QPalette silver = palette();
  silver.setColor(QPalette::Dark, QColor(0xC0, 0xC0, 0xC0));
  setPalette(silver);
  setAlignment(Qt::AlignCenter);
  setWidget(page_);
  documentChanged();
}

void PrintPreview::setZoom(int percent) {
  mode_ = ZoomMode::Free;
  zoom_ = clampZoom(percent);
  relayout();
}

void PrintPreview::setZoomMode(ZoomMode mode) {
  mode_ = mode;
  relayout();
}

void PrintPreview::setCurrentPage(int page) {
  // Out-of-range pages clamp to the first or last page; an empty document always gives 0.
  page = document_.pageCount() ? std::clamp(page, 1, document_.pageCount()) : 0;
  if (page == current_) return;
  current_ = page;
  relayout();
  emit changed();
}

void PrintPreview::documentChanged() {
  current_ = document_.pageCount() ? 1 : 0;
  relayout();
  emit changed();
}

void PrintPreview::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // A Free zoom does not depend on the viewport, so only the fitted modes need working out again.
  if (mode_ != ZoomMode::Free) relayout();
}

void PrintPreview::relayout() {
  // With no page, the document's own page size still sizes the widget.
  const QSize units = current_ ? document_.page(current_ - 1).size : document_.pageSize();
  // Screen pixels per page unit at 100 %.
  const double perUnit = logicalDpiX() / 2540.0;
  const QSize room = viewport()->size() - QSize(2 * kMargin, 2 * kMargin);
  const double width = units.width() * perUnit, height = units.height() * perUnit;
  switch (mode_) {
  case ZoomMode::Free: break;
  case ZoomMode::PageWidth: zoom_ = clampZoom(int(room.width() / width * 100)); break;
  case ZoomMode::PageHeight: zoom_ = clampZoom(int(room.height() / height * 100)); break;
  case ZoomMode::WholePage:
    zoom_ = clampZoom(int(std::min(room.width() / width, room.height() / height) * 100));
    break;
  }
  // The page widget is the scaled page plus kMargin on each side, matching the inset that PageView
  // paints in.
  page_->resize(int(width * zoom_ / 100) + 2 * kMargin, int(height * zoom_ / 100) + 2 * kMargin);
  page_->update();
}

} // namespace platform

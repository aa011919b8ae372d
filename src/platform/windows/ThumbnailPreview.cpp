/*
 * Serves the thumbnails of the preview's document through a list model: each row answers its page
 * number as text and a picture of the page, drawn the first time the view asks for it and then
 * kept in a cache of up to 200 pages. The view lays those rows out as one column of icons.
 * Selecting a row moves the preview to that page, and a page change in the preview selects and
 * scrolls to the matching row. After the document changes, documentChanged must be called so that
 * the model resets and stale pictures are dropped.
 */
#include "platform/windows/ThumbnailPreview.h"

#include "platform/PageRenderer.h"
#include "platform/windows/PrintPreview.h"

#include <QAbstractListModel>
#include <QCache>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

constexpr int kThumbWidth = 96;

class ThumbnailModel : public QAbstractListModel {
public:
  explicit ThumbnailModel(PageDocument& document, QObject* parent)
      : QAbstractListModel(parent), doc_(document) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : doc_.pageCount(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return QString::number(index.row() + 1);
    if (role != Qt::DecorationRole) return {};
    // A cache hit is returned as is, without drawing the page again or counting it in rendered_.
    if (QPixmap* cached = cache_.object(index.row())) return *cached;
    const QSize units = doc_.page(index.row()).size;
    // The height follows the page's own proportions using integer arithmetic, so a 210 x 297 page
    // gives 96 x 135 (96 * 297 / 210 = 135.77, truncated).
    const QSize size(kThumbWidth, kThumbWidth * units.height() / units.width());
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    renderPage(doc_, index.row(), painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.setPen(Qt::darkGray);
    // The frame is drawn one pixel inside the picture, so its right and bottom edges stay visible.
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    painter.end();
    // The cache owns the copy and counts each entry at cost 1, so at most 200 pages are kept; an
    // evicted page is drawn again, and counted again, when it comes back into view.
    cache_.insert(index.row(), new QPixmap(pixmap));
    ++rendered_;
    return pixmap;
  }
  void reset() {
    beginResetModel();
    cache_.clear();
    rendered_ = 0;
    endResetModel();
  }
  int rendered() const { return rendered_; }

private:
  PageDocument& doc_;
  mutable QCache<int, QPixmap> cache_{200};
  mutable int rendered_ = 0;
};

} // namespace

ThumbnailPreview::ThumbnailPreview(PrintPreview& preview, QWidget* parent)
    : QListView(parent), preview_(preview) {
  setModel(new ThumbnailModel(preview.document(), this));
  setViewMode(QListView::IconMode);
  setFlow(QListView::TopToBottom);
  setWrapping(false);
  setMovement(QListView::Static);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  // Icons are sized for the A4 portrait ratio (96 x 135), whatever the pages' real size is.
  setIconSize(QSize(kThumbWidth, kThumbWidth * 297 / 210));
  setSpacing(6);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setBackgroundRole(QPalette::Dark);
  // A click or a key (arrows, Page Up and Down, Home, End) shows the page it selects.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& index) {
    // Rows count from 0 and preview pages from 1.
    if (index.isValid()) preview_.setCurrentPage(index.row() + 1);
  });
  connect(&preview_, &PrintPreview::changed, this, [this] {
    const QModelIndex index = model()->index(preview_.currentPage() - 1, 0);
    // Comparing with the current index first ends the round trip: setCurrentIndex fires
    // currentChanged, which sets the same page again, and the next changed signal then finds the
    // row already selected.
    if (index.isValid() && currentIndex() != index) {
      setCurrentIndex(index);
      scrollTo(index);
    }
  });
}

void ThumbnailPreview::documentChanged() { static_cast<ThumbnailModel*>(model())->reset(); }

int ThumbnailPreview::renderedCount() const { return static_cast<ThumbnailModel*>(model())->rendered(); }

} // namespace platform

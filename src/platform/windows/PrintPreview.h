#pragma once

#include "platform/PageDocument.h"

#include <QScrollArea>

// The preview of a page document: one page at a time on a silver background, zoomed
// between 30 % and 159 %, or fitted to the width, the height or the whole page.
namespace platform {

enum class ZoomMode { Free, PageWidth, PageHeight, WholePage };
inline constexpr int kMinZoom = 30, kMaxZoom = 159;
int clampZoom(int percent);

class PrintPreview : public QScrollArea {
  Q_OBJECT
public:
  explicit PrintPreview(PageDocument& document, QWidget* parent = nullptr);

  PageDocument& document() { return document_; }
  int zoom() const { return zoom_; }
  ZoomMode zoomMode() const { return mode_; }
  void setZoom(int percent);
  void setZoomMode(ZoomMode mode);
  // From 1; 0 when there is no page.
  int currentPage() const { return current_; }
  void setCurrentPage(int page);
  // Call after the document changed: shows its first page again.
  void documentChanged();

signals:
  // The pages or the current page changed.
  void changed();

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void relayout();
  PageDocument& document_;
  QWidget* page_;
  int zoom_ = 100;
  ZoomMode mode_ = ZoomMode::Free;
  int current_ = 0;
};

} // namespace platform

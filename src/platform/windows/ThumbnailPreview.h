#pragma once

#include <QListView>

// The pages of a preview as small pictures in a column, drawn only when they come into
// view, so that a document of thousands of pages opens at once. The page a click or a key
// selects is shown.
namespace platform {

class PrintPreview;

class ThumbnailPreview : public QListView {
  Q_OBJECT
public:
  explicit ThumbnailPreview(PrintPreview& preview, QWidget* parent = nullptr);
  // Call after the document changed.
  void documentChanged();
  // How many pages have been drawn so far (the rest wait until they are seen).
  int renderedCount() const;

private:
  PrintPreview& preview_;
};

} // namespace platform

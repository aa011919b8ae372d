#pragma once

#include "platform/PageCanvas.h"
#include "platform/PrinterSetup.h"

#include <optional>
#include <vector>

// The document of the print preview: pages in hundredths of a millimetre with the
// rules the layouts rely on. Beginning a document takes the current printer's paper
// and orientation and opens the first page; beginning again while it is open does
// nothing; paper and orientation changes while it is open are ignored.
namespace platform {

class PageDocument {
public:
  explicit PageDocument(PrinterSetup& printer = PrinterSetup::current());
  PageDocument(const PageDocument&) = delete;
  PageDocument& operator=(const PageDocument&) = delete;

  // False (and nothing changes) when a document is already open.
  bool beginDoc();
  // The same on `portraitPaper` rather than the printer's, for layouts bound to one paper.
  bool beginDoc(QSize portraitPaper);
  // On the printer's paper, for layouts drawn in A4 geometry: each page is drawn on an A4
  // frame (oriented as the page), fitted onto paper it does not fit (`Page::toPaper`).
  bool beginDocOnA4();
  void newPage();
  void endDoc();
  bool isOpen() const { return open_; }
  // Closes any open document and discards every page.
  void clear();

  // The preview's own paper and orientation; ignored while a document is open.
  void setOrientation(Orientation orientation);
  void setPaper(QSize portraitSize);
  Orientation orientation() const { return orientation_; }
  // The oriented page size in units.
  QSize pageSize() const;

  int pageCount() const { return int(pages_.size()); }
  // The bar codes left out of the document so far: their cards had no free room for them.
  int codesLeftOut() const { return codesLeftOut_; }
  const Page& page(int index) const { return pages_[index]; }
  const PageStyle& style(int index) const { return styles_[index]; }
  const QImage& image(int index) const { return images_[index]; }
  PageCanvas& canvas() { return canvas_; }
  PrinterSetup& printer() { return printer_; }

private:
  friend class PageCanvas;
  struct PendingCode {
    std::size_t op;
    QRect card;
  };
  // The places found for the codes of the last page that had codes, and what they were
  // found for: the page's ink less its codes, the printed area and each code's wanted
  // rectangle, card and module.
  struct CodePlaces {
    struct Code {
      QRect wanted, card;
      int module;
      bool operator==(const Code&) const = default;
    };
    struct Key {
      std::vector<QRect> ink;
      QRect area;
      std::vector<Code> codes;
      bool operator==(const Key&) const = default;
    };
    struct Place {
      QRect rect;
      bool turned;
    };
    Key key;
    std::vector<std::optional<Place>> places; // none: no room
  };
  bool begin(QSize portraitPaper, QSize portraitFrame);
  QSize orientedFrame() const;
  // Fits the last page drawn on an A4 frame onto its paper so that its ink, codes aside,
  // keeps off the paper's unprinted edge (`Page::inkOverEdge`); its codes are then placed
  // inside that fit.
  void keepInkOffTheEdge();
  // Settles the bar codes of the last page, before it is closed.
  void placeCodes();
  int styleIndex(const PageStyle& style);
  PrinterSetup& printer_;
  QSize paper_ = kA4;
  QSize frame_; // portrait; empty: the paper
  int edge_ = kUnprintedEdge;
  Orientation orientation_ = Orientation::Portrait;
  bool open_ = false;
  std::vector<Page> pages_;
  std::vector<PageStyle> styles_;
  std::vector<QImage> images_;
  std::vector<PendingCode> pendingCodes_;
  CodePlaces placed_;
  int codesLeftOut_ = 0;
  PageCanvas canvas_{*this};
};

} // namespace platform

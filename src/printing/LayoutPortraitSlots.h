#pragma once

#include "platform/PageDocument.h"
#include "printing/CardLayouts.h"

#include <algorithm>

namespace printing::cardlayout {

// `count` items drawn `perPage` to a portrait page, in order: `drawSlot(canvas, i, slot)`
// draws item i into slot (0 to perPage - 1) of its page, and `endPage(canvas, items)`
// finishes each page with the count of items on it, before the next page begins and at the
// end (a page of no item when there is none). The progress tells the page before each item;
// the document ends however the drawing ends.
template <typename DrawSlot, typename EndPage>
void layoutPortraitSlots(platform::PageDocument& doc, int count, int perPage,
                         const CardLayoutContext& context, DrawSlot drawSlot, EndPage endPage) {
  doc.printer().setOrientation(platform::Orientation::Portrait);
  doc.setOrientation(platform::Orientation::Portrait);
  doc.beginDocOnA4();
  DocumentGuard guard{doc};
  const int pages = pageCount(std::max(count, 0), perPage);
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i % perPage == 0) {
      endPage(doc.canvas(), perPage);
      doc.newPage();
    }
    reportProgress(context, i / perPage + 1, pages, i / perPage + 1, pages);
    drawSlot(doc.canvas(), i, i % perPage);
  }
  endPage(doc.canvas(), count > 0 ? (count - 1) % perPage + 1 : 0);
}

// The same with nothing to finish a page.
template <typename DrawSlot>
void layoutPortraitSlots(platform::PageDocument& doc, int count, int perPage,
                         const CardLayoutContext& context, DrawSlot drawSlot) {
  layoutPortraitSlots(doc, count, perPage, context, drawSlot, [](platform::PageCanvas&, int) {});
}

} // namespace printing::cardlayout

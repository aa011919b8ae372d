#pragma once

#include "platform/PageDocument.h"
#include "printing/CardLayouts.h"

#include <algorithm>

namespace printing::cardlayout {

// `count` items drawn `perPage` to a portrait page, in order: `drawSlot(canvas, i, slot)`
// draws item i into slot (0 to perPage - 1) of its page. The progress tells the page
// before each item; the document ends however the drawing ends.
template <typename DrawSlot>
void layoutPortraitSlots(platform::PageDocument& doc, int count, int perPage,
                         const CardLayoutContext& context, DrawSlot drawSlot) {
  doc.printer().setOrientation(platform::Orientation::Portrait);
  doc.setOrientation(platform::Orientation::Portrait);
  doc.beginDocOnA4();
  DocumentGuard guard{doc};
  const int pages = pageCount(std::max(count, 0), perPage);
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i % perPage == 0) doc.newPage();
    reportProgress(context, i / perPage + 1, pages, i / perPage + 1, pages);
    drawSlot(doc.canvas(), i, i % perPage);
  }
}

} // namespace printing::cardlayout

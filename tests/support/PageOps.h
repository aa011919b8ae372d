#pragma once

#include "platform/PageDocument.h"

#include <QString>

#include <vector>

// Reading back the operations recorded on a page, for layout tests.
inline std::vector<platform::PageOp> ops(const platform::PageDocument& doc, int page,
                                         platform::PageOp::Kind kind) {
  std::vector<platform::PageOp> out;
  for (const platform::PageOp& op : doc.page(page).ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}

// The text-in-rectangle operation that writes `text` on the page, or nullptr.
inline const platform::PageOp* textOp(const platform::PageDocument& doc, int page, const QString& text) {
  for (const platform::PageOp& op : doc.page(page).ops)
    if (op.kind == platform::PageOp::TextInRect && op.text == text) return &op;
  return nullptr;
}

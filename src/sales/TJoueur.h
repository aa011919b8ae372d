#pragma once

#include "platform/Record.h"
#include "sales/Holder.h"

// The players-base record: one pre-registered participant (428 bytes). Record n holds
// player n; a deleted player keeps its slot, emptied, with its hidden flag set.
namespace sales::tjoueur {

enum Field {
  ID,
  FirstHolderField, // then the rest of games::holderFields, in its order
  Reserve1 = FirstHolderField + int(games::holderFields.size()),
  Reserve2,
  Reserve3,
  Reserve4,
  Reserve5,
  Reserve6,
  Reserve7,
  Reserve8,
  Reserve9,
  Reserve10,
  Hidden,
  Padding
};

const platform::RecordLayout& layout();
// The field of the holder's field `row` of games::holderFields.
constexpr int holderField(std::size_t row) { return FirstHolderField + int(row); }

// A record with every reserved text empty.
platform::Record make(qint32 id, const Holder& holder, bool hidden = false);
Holder holder(const platform::Record& record);
bool hidden(const platform::Record& record); // the flag byte: anything but 0 hides

} // namespace sales::tjoueur

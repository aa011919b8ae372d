#pragma once

#include "games/AddressFields.h"
#include "platform/Record.h"
#include "sales/Holder.h"

// The players-base record: one pre-registered participant (428 bytes). Record n holds
// player n; a deleted player keeps its slot, emptied, with its hidden flag set.
namespace sales::tjoueur {

// The holder's fields are those games::holderFields names (tjoueur::holderField).
enum Field {
  ID,
  Reserve1 = ID + 1 + games::kAddressFieldCount, // after a person's seven texts (games/AddressFields.h)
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
int holderField(std::size_t row);

// A record with every reserved text empty.
platform::Record make(qint32 id, const Holder& holder, bool hidden = false);
Holder holder(const platform::Record& record);
bool hidden(const platform::Record& record); // the flag byte: anything but 0 hides

} // namespace sales::tjoueur

#pragma once

#include "platform/Record.h"
#include "sales/Holder.h"

// The players-base record: one pre-registered participant (428 bytes). Record n holds
// player n; a deleted player keeps its slot, emptied, with its hidden flag set.
namespace sales::tjoueur {

// The holder's fields are those games::holderFields names.
enum Field {
  ID,
  Nom,
  Prenom,
  Adres1,
  Adres2,
  CP,
  Ville,
  Tel,
  Reserve1,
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

#pragma once

#include "platform/webdesk/WebDeskRecords.h"
#include "webdesk/listings/ListingItems.h"

#include <vector>

// The lists the listing browsers hand to the program: records of the library's heap, released
// only by FreeNemovitosti and FreeCars.

// The entries as a list of records (one null slot more than the entries).
TNemovitostRaw** HandOverNemovitosti(const std::vector<TNemovitostItem>& items);
TCarRaw** HandOverCars(const std::vector<TCarItem>& items);

extern "C" {
webdesk_abi::FreeNemovitosti FreeNemovitosti;
webdesk_abi::FreeCars FreeCars;
}

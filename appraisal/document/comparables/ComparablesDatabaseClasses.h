#pragma once

#include "core/data/KXDataClass.h"

// The records the comparables database and the Valuo service exchange with the comparison: a
// card of the database ("DC_DPN_ITEM"), the criteria of a database search with its results
// ("DC_DPN_SEARCH") and the criteria of a Valuo search with its offers ("DC_VALUO"). The items a
// card shares with a comparable have the comparable's names and types, so that copying the
// items of equal name and type carries them either way.
extern TKXDataClass DC_DPN_ITEM;
extern TKXDataClass DC_DPN_SEARCH;
extern TKXDataClass DC_VALUO;

// Declares and registers the three classes after the market-data records and the address
// record; a further call does nothing.
void RegisterComparablesDatabaseClasses();

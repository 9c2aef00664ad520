#pragma once

#include "core/data/KXDataClass.h"

// The records that the market-data services leave in a comparable ("DataValuo" and "DataCemap"
// of a comparable building or parcel): a picture of a Valuo offer, the offer itself, and the
// CeMap record. They hold the items that the comparison and the land valuation read and write;
// the services' own clients come later.
extern TKXDataClass DC_VALUO_IMAGE;
extern TKXDataClass DC_VALUO_DETAIL;
extern TKXDataClass DC_CEMAP_DETAIL;

// Declares and registers the three classes in the order above; a further call does nothing.
void RegisterMarketDataClasses();

#pragma once

#include <cstdint>
#include <memory>

class TKXDataClassObject;
class TKXDataObject;
class TKXList;

// A land record rebuilt from its parcel takes over what the appraiser gave the earlier record of
// the same parcel ("Index"): the unit prices, the marks, a share typed by hand and a split of the
// parcel into two rows ("KindOfPart" 1 and 2).

// A copy of the first record with the "Index" (with "KindOfPart" 2 when secondPart is set),
// owned by the caller; null when there is none.
std::unique_ptr<TKXDataClassObject> CopyLandRecordByIndex(TKXList* records, std::uint32_t index, bool secondPart);

// Takes the values over from the earlier record of the same "Index" and prices the record;
// returns the second part of a parcel the user split, to follow the record, or null.
std::unique_ptr<TKXDataClassObject> CarryOverLandRecord(TKXDataObject& record, TKXList* earlier);

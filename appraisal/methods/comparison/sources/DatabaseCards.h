#pragma once

#include "core/time/KXDateTime.h"

#include <cstdint>

class TKXDataObject;
struct ComparableAppraisal;
struct SelItem;

// Cards of the comparables database ("DC_DPN_ITEM") made for its card editor: one of the
// appraised property itself, and one of a comparable of the market comparison.

// The number of files a photo-documentation page of the kind holds (its first files).
int PhotoPageFileCount(std::uint8_t kind);

// Parts of a card of the appraised property that the cards of the other methods share: the
// rich text of the source's item, the location from the title deeds (with the house number of
// the building or unit of the appraisal's object), the title photo and the photos of the
// photo-documentation attachments into "Foto 1" to "Foto 6", and "Vymera pozemku", the area of
// the land method's parcels that are not built up.
void CardCopyRichText(TKXDataObject& card, const char* item, TKXDataObject& source, const char* sourceItem);
void CardLocation(TKXDataObject& card, const ComparableAppraisal& appraisal);
void CardPhotos(TKXDataObject& card, TKXDataObject& data);
void CardLand(TKXDataObject& card, TKXDataObject& land);

// Fills the card of the appraised property from the method's data and the appraisal; the floor
// texts come from the table (null when there is none), "Datum zaznamu" is the date given.
void FillAppraisedPropertyCard(TKXDataObject& card, const ComparableAppraisal& appraisal, TKXDataObject& method,
                               const SelItem* floorItems, const TKXDateTime& today);

// Fills the card of the comparable: its own items, and for a Valuo comparable those of its
// offer; the appraisal gives the property type and, for another comparable, the date.
void FillComparableCard(TKXDataObject& card, TKXDataObject& comparable, const ComparableAppraisal& appraisal);

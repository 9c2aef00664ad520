#pragma once

class TKXDataObject;
class TKXDateTime;
struct ComparableAppraisal;

// The card of the valued land for the comparables database ("DC_DPN_ITEM"), before the user
// stores it: the method's like-named items, the findings, the location, prices and photos of
// the appraisal, the area of the land's parcels that are not built up and the description.
// "Datum zaznamu" is the date given.
void FillLandCard(TKXDataObject& card, const ComparableAppraisal& appraisal, TKXDataObject& method,
                  const TKXDateTime& today);

// The card of a comparable parcel offered to the comparables database: the comparable's
// like-named items, the appraisal's findings and location, and its price, area and parcel
// number. "Datum zaznamu" is the date given.
void FillComparableParcelCard(TKXDataObject& card, TKXDataObject& comparable, const ComparableAppraisal& appraisal,
                              const TKXDateTime& today);
// What the card window chose (the database identifier, location, photos) back into the
// comparable: every like-named item.
void TakeBackComparableParcelCard(TKXDataObject& comparable, TKXDataObject& card);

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

#pragma once

#include <cstdint>
#include <functional>

class TComparableServices;
class TKXDataObject;
struct ComparableAppraisal;
struct ListingTextFont;
struct TNemovitostRaw;

// Comparable parcels ("Porov_pozemky") from outside the appraisal: the comparables database,
// the Valuo market-data service and the web listings. Their records are outside input; the
// pictures go through the same checks as those of the market comparison. The parcel that
// locates the appraisal for Valuo is ValuoParcelId and LocateValuoCriteria.

// The database criteria ("DC_DPN_SEARCH") for land, from the appraisal and the land method.
void FillDatabaseParcelCriteria(TKXDataObject& criteria, const ComparableAppraisal& appraisal,
                                TKXDataObject& method);
// Appends a comparable parcel made from the database result; its main photo is reduced to 3 cm
// at the resolution (dpi).
TKXDataObject& AppendDatabaseParcel(TKXDataObject& method, TKXDataObject& result, bool localStore,
                                    TComparableServices& services, std::uint16_t dpi);
// Appends a comparable parcel for every result of "Seznam" marked "Vyber", clearing the marks,
// and empties the result list without freeing the results. Returns the number appended.
int ImportDatabaseParcels(TKXDataObject& method, TKXDataObject& criteria, bool localStore,
                          TComparableServices& services, std::uint16_t dpi);

// The Valuo criteria ("DC_VALUO") for land of the method's total area.
void FillValuoParcelCriteria(TKXDataObject& criteria, TKXDataObject& method);
// Appends a comparable parcel that keeps the offer in "DataValuo", with at most seven pictures
// and the main photo from the first; step receives the progress texts.
TKXDataObject& AppendValuoParcel(TKXDataObject& method, TKXDataObject& offer, TComparableServices& services,
                                 std::uint16_t dpi, const std::function<void(const char*)>& step);
// Appends a comparable parcel for every offer of "Nemovitosti" marked "Vyber", clearing the
// marks. Returns the number appended.
int ImportValuoParcels(TKXDataObject& method, TKXDataObject& criteria, TComparableServices& services,
                       std::uint16_t dpi, const std::function<void(const char*)>& step);

// Appends a comparable parcel made from the listing's offer; its description takes the font.
TKXDataObject& AppendListingParcel(TKXDataObject& method, const TNemovitostRaw& offer, const ListingTextFont& font);
// Appends one for every offer of the null-terminated array (none for null); returns how many.
int ImportListingParcels(TKXDataObject& method, TNemovitostRaw* const* offers, const ListingTextFont& font);

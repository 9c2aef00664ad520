#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <functional>

class TComparableServices;
class TKXDataObject;
class TKXList;
struct ComparableAppraisal;

// Comparables from the Valuo market-data service: the criteria prefilled from the appraisal,
// the appraised property located from the first parcel of its title deeds, and the offers the
// user picked turned into comparables that keep the offer in "DataValuo".

// The largest picture of an offer the import keeps (bytes).
inline constexpr std::size_t kValuoPictureLimit = 20 * 1024 * 1024;

void FillValuoCriteria(TKXDataObject& criteria, const ComparableAppraisal& appraisal, TKXDataObject& method);

// The identifier of the parcel that locates the property: of the first title deed that has
// one, the first parcel with an identifier, replaced by the first such parcel under each of
// its units' buildings in turn (the last wins). Empty when there is none.
AnsiString ValuoParcelId(TKXDataObject* deeds);

// Writes "GPS lat" and "GPS lon" of the criteria for the parcel (empty without one). Returns
// the locating service's message when it failed, for the user; the criteria then keep their
// coordinates.
AnsiString LocateValuoCriteria(TKXDataObject& criteria, const AnsiString& parcelId, TComparableServices& services);

// The number of offers marked "Vyber".
int MarkedValuoOffers(TKXList* offers);

// Brings the offer's pictures ("Fotografie") into shape for keeping: at most seven keep their
// files (downloaded from https addresses when missing, reduced to 640 x 480), the others and
// those that fail lose them.
void ValuoPictures(TKXDataObject& record, TComparableServices& services);
// The comparable's "Main foto" from the offer's first picture at the resolution (dpi), under the
// picture's name; nothing without one.
void ValuoMainPhoto(TKXDataObject& comparable, TKXDataObject& record, std::uint16_t dpi);

// Appends to the method's "Seznam" a comparable made from the offer, with at most seven of its
// pictures (downloaded from https addresses when missing, reduced to 640 x 480) and its main
// photo from the first of them at the resolution (dpi).
TKXDataObject& AppendValuoComparable(TKXDataObject& method, TKXDataObject& offer, TComparableServices& services,
                                     std::uint16_t dpi, const std::function<void(const char*)>& step);

// Appends a comparable for every offer of the criteria marked "Vyber", in list order, clearing
// the marks; step receives the progress texts. Returns the number appended.
int ImportValuoSelection(TKXDataObject& method, TKXDataObject& criteria, TComparableServices& services,
                         std::uint16_t dpi, const std::function<void(const char*)>& step);

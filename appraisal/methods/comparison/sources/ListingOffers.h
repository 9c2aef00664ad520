#pragma once

#include "platform/rtl/text/AnsiString.h"

struct TNemovitostRaw;
class TKXDataObject;

// Comparables from the offers the user picked in WebDesk's listing browser. The offers are the
// library's records: everything in them is read as outside input.

// Where the offers come from: the listing browser, or a test's stand-in.
class TListingOfferSource {
 public:
  virtual ~TListingOfferSource() = default;
  // The picked offers as a null-terminated array, or null; gallery offers the download of the
  // listings' galleries.
  virtual TNemovitostRaw** GetOffers(bool gallery) = 0;
  virtual void FreeOffers(TNemovitostRaw** offers) = 0;
};

// The source of this installation: the listing browser until another is installed (the
// installed one stays the caller's; null brings back the browser).
TListingOfferSource& ListingOfferSource();
void InstallListingOfferSource(TListingOfferSource* source);

// The largest main photo or gallery picture (bytes) and gallery an offer may carry; beyond
// them the photo or gallery counts as none.
inline constexpr int kListingPictureLimit = 50 * 1024 * 1024;
inline constexpr int kListingGalleryLimit = 500;

// The font the description of an offer takes in the comparable.
struct ListingTextFont {
  AnsiString name;
  int halfPoints;
};

// The offer's text, empty for none.
AnsiString ListingText(const char* text);
// The offer's main photo into "Main foto" and its gallery into "FotoSeznam", under bare safe
// names; a picture beyond kListingPictureLimit, or a gallery beyond kListingGalleryLimit, counts
// as none.
void ListingPhotos(TKXDataObject& comparable, const TNemovitostRaw& offer);

// Appends to the method's "Seznam" a comparable made from the offer.
TKXDataObject& AppendListingComparable(TKXDataObject& method, const TNemovitostRaw& offer, const ListingTextFont& font);

// Appends a comparable for every offer of the null-terminated array (none for a null array);
// returns the number appended.
int ImportListingOffers(TKXDataObject& method, TNemovitostRaw* const* offers, const ListingTextFont& font);

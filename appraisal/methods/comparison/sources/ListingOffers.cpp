/*
 * Turns the offers picked in the listing browser into comparables of the method. The caller gets
 * the array from the installed source, passes it to ImportListingOffers and then gives it back to
 * the same source, since the import frees nothing. Each offer becomes one record in "Seznam", with
 * its texts, areas, price, energy class, coefficients and pictures. Sizes, counts and codes in an
 * offer are checked against fixed ranges before use, and a value outside them is left out without
 * stopping the import.
 */
#include "appraisal/methods/comparison/sources/ListingOffers.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/FileNameText.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"
#include "platform/webdesk/WebDesk.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/rtf/PlainTextRtf.h"

namespace {

// The listing browser: the library hands out the array and takes it back.
class WebDeskListingOffers final : public TListingOfferSource {
 public:
  TNemovitostRaw** GetOffers(bool gallery) override {
    TNemovitostRaw** offers = nullptr;
    EdgeGetNemovitosti(offers, gallery, false);
    return offers;
  }
  void FreeOffers(TNemovitostRaw** offers) override { EdgeFreeNemovitosti(offers); }
};

WebDeskListingOffers webDeskListingOffers;
// Not owned: an installed source has to live until another one, or null, is installed.
TListingOfferSource* installedListingOffers = &webDeskListingOffers;

// The energy classes the comparable knows: 0 none, 1 to 7 the classes A to G.
constexpr std::int32_t kListingLastEnergyClass = 7;

// The size is signed, so zero and negative values are refused before callers cast it to an
// unsigned type, where -1 would become a huge length.
bool ListingBytes(const void* bytes, std::int32_t size) {
  return bytes && size > 0 && size <= kListingPictureLimit;
}

}  // namespace

AnsiString ListingText(const char* text) { return text ? AnsiString(text) : AnsiString(); }

void ListingPhotos(TKXDataObject& comparable, const TNemovitostRaw& offer) {
  if (ListingBytes(offer.Foto, offer.FotoSize))
    PutPhotoBytes(*comparable.GetFile("Main foto"), BareFileName(ListingText(offer.FotoNazev), kOfferPhotoName),
                  offer.Foto, std::size_t(offer.FotoSize));
  // A gallery above the limit is dropped whole, not cut to the first 500 pictures; the main photo
  // set above stays.
  if (!offer.Galerie || offer.GalerieCount <= 0 || offer.GalerieCount > kListingGalleryLimit) return;
  for (std::int32_t i = 0; i < offer.GalerieCount; ++i) {
    const TFotoConvertItem& picture = offer.Galerie[i];
    // Checked before the record is appended, so an unusable picture leaves no blank entry in
    // "FotoSeznam".
    if (!ListingBytes(picture.Data, picture.Size)) continue;
    TKXDataObject& entry = *AppendListRecord(&comparable, "FotoSeznam");
    PutPhotoBytes(*entry.GetFile("Foto"), BareFileName(ListingText(picture.FileName), kOfferPhotoName), picture.Data,
                  std::size_t(picture.Size));
  }
}

TListingOfferSource& ListingOfferSource() { return *installedListingOffers; }

void InstallListingOfferSource(TListingOfferSource* source) {
  installedListingOffers = source ? source : &webDeskListingOffers;
}

TKXDataObject& AppendListingComparable(TKXDataObject& method, const TNemovitostRaw& offer, const ListingTextFont& font) {
  TKXDataObject& comparable = *AppendListRecord(&method, "Seznam");
  comparable.SetString("Nazev", ListingText(offer.Nazev));
  comparable.SetString("Lokalita", ListingText(offer.Lokalita));
  comparable.SetString("Realitni portal", ListingText(offer.Zdroj));
  if (TWPRtfStorage* description = comparable.GetRichText("Popis"))
    description->GetRtfText()->SetRtf(PlainTextRtf(ListingText(offer.Popis), font.name.c_str(), font.halfPoints));
  comparable.SetDouble("Plocha", offer.UzitnaPlocha);
  comparable.SetDouble("Zastavena plocha", offer.ZastavenaPlocha);
  comparable.SetDouble("Vymera", offer.PlochaPozemku);
  comparable.SetDouble("Cena", offer.Cena);
  // The range is tested before the cast, which would turn -1 into 4294967295. Outside 0 to 7 the
  // item is not set.
  if (offer.PENB >= 0 && offer.PENB <= kListingLastEnergyClass)
    comparable.SetDword("Energeticky prukaz", std::uint32_t(offer.PENB));
  if (TKXList* definitions = method.GetList("Koeficienty")) comparable.GetList("Koeficienty")->Assign(definitions);
  ListingPhotos(comparable, offer);
  return comparable;
}

// The null entry is the only end mark, so an array without it would be read past its end. The
// offers are only read here.
int ImportListingOffers(TKXDataObject& method, TNemovitostRaw* const* offers, const ListingTextFont& font) {
  int added = 0;
  for (; offers && *offers; ++offers, ++added) AppendListingComparable(method, **offers, font);
  return added;
}

// Offers as WebDesk's listing browser hands them over, built from the input and turned into
// comparables. The input holds up to three offers; each is, in order: four texts (name,
// locality, source, description), the price, the three areas, the main photo's size, its name,
// the energy class, the gallery's count, then the main photo's bytes and per gallery picture
// its name, size and bytes. A text is a length byte (255: null) and that many bytes; a number
// is 4 bytes little-endian, negative and oversized ones included. Sizes that the record states
// but the input cannot fill are cut to what is left, as a real record holds what it states.
// Every offer becomes one comparable of the market comparison and one comparable parcel of the
// land valuation, the gallery gives at most its count of photos, and every file name it leaves
// is bare.
#include "FuzzInput.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/methods/comparison/LandComparisonClasses.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/sources/ListingOffers.h"
#include "appraisal/methods/land/ComparableParcelSources.h"
#include "platform/webdesk/WebDeskRecords.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace listingoffersfuzz {

class ListingReader {
 public:
  explicit ListingReader(std::string_view bytes) : bytes_(bytes) {}

  char* Text() {
    const std::uint8_t length = Byte();
    if (length == 255) return nullptr;
    return Keep(Take(length));
  }

  std::int32_t Number() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(Byte()) << (8 * i);
    return std::int32_t(value);
  }

  // The bytes a record states it holds: null for none, else at most what the input has left.
  void* Bytes(std::int32_t& size) {
    if (size <= 0 || size > kListingPictureLimit) return size != 0 ? Keep(std::string_view()) : nullptr;
    const std::string_view taken = Take(std::size_t(size));
    size = std::int32_t(taken.size());
    return Keep(taken);
  }

 private:
  std::uint8_t Byte() { return bytes_.empty() ? 0 : std::uint8_t(Take(1)[0]); }

  std::string_view Take(std::size_t count) {
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(taken.size());
    return taken;
  }

  char* Keep(std::string_view text) { return kept_.emplace_back(text).data(); }

  std::string_view bytes_;
  std::deque<std::string> kept_;
};

void CheckBare(const TKXFile* file) {
  if (file && file->FileName().find_first_of("/\\") != std::string::npos) Broken("a file name kept its folder");
}

void CheckComparables(TKXList* comparables, const std::vector<TNemovitostRaw>& offers) {
  for (std::size_t i = 0; i < offers.size(); ++i) {
    auto* comparable = dynamic_cast<TKXDataObject*>(comparables->GetItem(std::uint16_t(i)));
    CheckBare(comparable->GetFile("Main foto"));
    TKXList* photos = comparable->GetList("FotoSeznam");
    const std::int32_t stated = offers[i].GalerieCount;
    if (photos->GetCount() > (stated > 0 ? stated : 0)) Broken("more gallery photos than the offer holds");
    for (std::uint16_t p = 0; p < photos->GetCount(); ++p)
      CheckBare(dynamic_cast<TKXDataObject*>(photos->GetItem(p))->GetFile("Foto"));
  }
}

TAXARO_FUZZ_ENTRY(listing_offers) {
  std::string_view bytes = BytesOf(data, size);
  const int count = TakeSelector(bytes) % 4;
  ListingReader reader(bytes);
  std::vector<TNemovitostRaw> offers(static_cast<std::size_t>(count));
  std::vector<std::vector<TFotoConvertItem>> galleries(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TNemovitostRaw& offer = offers[std::size_t(i)];
    offer.Nazev = reader.Text();
    offer.Lokalita = reader.Text();
    offer.Zdroj = reader.Text();
    offer.Popis = reader.Text();
    offer.Cena = reader.Number();
    offer.ZastavenaPlocha = reader.Number();
    offer.UzitnaPlocha = reader.Number();
    offer.PlochaPozemku = reader.Number();
    offer.FotoSize = reader.Number();
    offer.FotoNazev = reader.Text();
    offer.PENB = reader.Number();
    offer.GalerieCount = reader.Number();
    offer.Foto = reader.Bytes(offer.FotoSize);
    std::vector<TFotoConvertItem>& gallery = galleries[std::size_t(i)];
    if (offer.GalerieCount > 0 && offer.GalerieCount <= kListingGalleryLimit) {
      gallery.resize(std::size_t(offer.GalerieCount));
      for (TFotoConvertItem& picture : gallery) {
        picture.FileName = reader.Text();
        picture.Size = reader.Number();
        picture.Data = reader.Bytes(picture.Size);
      }
    }
    offer.Galerie = gallery.empty() ? nullptr : gallery.data();
  }
  std::vector<TNemovitostRaw*> list;
  for (TNemovitostRaw& offer : offers) list.push_back(&offer);
  list.push_back(nullptr);

  TKXDataClassObject method(&DC_POROVNAVACI_TRH);
  if (ImportListingOffers(method, list.data(), ListingTextFont{"Arial", 18}) != count) Broken("an offer was lost");
  CheckComparables(method.GetList("Seznam"), offers);

  TKXDataClassObject land(&DC_POZEMKY_PM);
  if (ImportListingParcels(land, list.data(), ListingTextFont{"Arial", 18}) != count) Broken("an offer was lost");
  CheckComparables(land.GetList("Porov_pozemky"), offers);
  return 0;
}

}  // namespace listingoffersfuzz

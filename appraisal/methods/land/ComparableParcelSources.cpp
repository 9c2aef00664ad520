/*
 * Turns results of the comparables database, Valuo and web listings into comparable parcels in the
 * method's "Porov_pozemky" list. The criteria functions prepare a search with the land type and
 * the method's total area; the import functions afterwards run through the results and call the
 * matching append function for each one taken. An append function creates the list record first,
 * then fills in texts, price, area and pictures, and returns a reference to it. Database and
 * listing parcels get their unit prices through a shared helper, Valuo parcels by a calculation of
 * their own.
 */
#include "appraisal/methods/land/ComparableParcelSources.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"
#include "appraisal/methods/comparison/sources/DatabaseComparables.h"
#include "appraisal/methods/comparison/sources/ListingOffers.h"
#include "appraisal/methods/comparison/sources/ValuoComparables.h"
#include "appraisal/methods/land/ComparableParcels.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/rtf/PlainTextRtf.h"

#include <cmath>
#include <memory>

namespace {

// The database and Valuo know land as these property types.
constexpr std::uint32_t kDatabaseLandType = 4;
// The two services number land differently, so these constants cannot stand in for each other.
constexpr std::uint32_t kValuoLandType = 2;

TKXDataObject& NewComparableParcel(TKXDataObject& method) { return *AppendListRecord(&method, "Porov_pozemky"); }

// Price and area give the unit price and the adjusted one when both have values and the area is
// above 0.
void ParcelSourcePrices(TKXDataObject& comparable, double price, double area) {
  // Price and area must both be in the record before the last call, which works out the unit
  // prices from them.
  comparable.SetDouble("Realiz_cena", price);
  comparable.SetDouble("Vymera", area);
  ComparablePriceOrAreaChanged(comparable);
}

void ParcelSourceDescription(TKXDataObject& comparable, const AnsiString& text, const char* font, int halfPoints) {
  // A record without a "Popis" rich text simply gets no description.
  if (TWPRtfStorage* description = comparable.GetRichText("Popis"))
    description->GetRtfText()->SetRtf(PlainTextRtf(text, font, halfPoints));
}

}  // namespace

void FillDatabaseParcelCriteria(TKXDataObject& criteria, const ComparableAppraisal& appraisal,
                                TKXDataObject& method) {
  // The general fill runs first, so that the land type and the area set below have the last word.
  FillDatabaseCriteria(criteria, appraisal, method);
  criteria.SetDword("Typ nemovitosti", kDatabaseLandType);
  criteria.SetDouble("PPlocha", method.GetDouble("Plocha celkem"));
}

TKXDataObject& AppendDatabaseParcel(TKXDataObject& method, TKXDataObject& result, bool localStore,
                                    TComparableServices& services, std::uint16_t dpi) {
  TKXDataObject& comparable = NewComparableParcel(method);
  comparable.SetBool("IsDPN", true);
  // Declared outside the Assign call so that a record handed over to it stays alive while it is
  // being copied.
  std::unique_ptr<TKXDataObject> loaded;
  comparable.Assign(&DatabaseSourceRecord(result, localStore, services, loaded));
  // Set after Assign, so the result's own values replace those taken from the source record.
  comparable.SetString("NazevOkresu", result.GetString("NazevOkresu"));
  comparable.SetString("NazevObce", result.GetString("NazevObce"));
  comparable.SetDword("NemovitostId", result.GetDword("NemovitostId"));
  comparable.SetString("PC", result.GetString("Parcelni cislo"));
  comparable.SetString("Nazev", result.GetString("Nemovitost.Nazev"));
  const double purchase = result.GetDouble("Kupni cena");
  // A purchase price of at least 1 wins; otherwise the usual price is taken. A purchase price of 0
  // or NaN with a usual price of 850000 gives 850000.
  ParcelSourcePrices(comparable, !std::isnan(purchase) && purchase >= 1 ? purchase : result.GetDouble("Obvykla cena"),
                     result.GetDouble("Vymera pozemku"));
  const TKXFile* photo = result.GetFile("Main foto");
  // A result may come without a photo, as a null or an empty file; the comparable's own photo is
  // then not touched.
  if (photo && !photo->IsEmpty()) ReduceMainPhoto(*photo, *comparable.GetFile("Main foto"), dpi);
  return comparable;
}

int ImportDatabaseParcels(TKXDataObject& method, TKXDataObject& criteria, bool localStore,
                          TComparableServices& services, std::uint16_t dpi) {
  return TakeChosenDatabaseResults(criteria, [&](TKXDataObject& result) {
    AppendDatabaseParcel(method, result, localStore, services, dpi);
  });
}

void FillValuoParcelCriteria(TKXDataObject& criteria, TKXDataObject& method) {
  criteria.SetDword("Typ nemovitosti", kValuoLandType);
  criteria.SetDword("Druh objektu", 0);
  criteria.SetDouble("Plocha pozemku", method.GetDouble("Plocha celkem"));
}

TKXDataObject& AppendValuoParcel(TKXDataObject& method, TKXDataObject& offer, TComparableServices& services,
                                 std::uint16_t dpi, const std::function<void(const char*)>& step) {
  TKXDataObject& comparable = NewComparableParcel(method);
  // Created when the new record has none, so the reference taken below has an object to refer to.
  if (!comparable.GetDataObject("DataValuo")) comparable.CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
  TKXDataObject& record = *comparable.GetDataObject("DataValuo");
  // The offer is assigned before the name, "IsFlat" and "DruhValuo" are written, as assigning it
  // later could replace them. Those changes go to the record and not to the offer.
  record.Assign(&offer);
  comparable.SetBool("IsValuo", true);
  comparable.SetString("Realitni portal", "Valuo");
  const AnsiString address = offer.GetString("Adresa");
  comparable.SetString("Nazev", address);
  record.SetString("Nazev", address);
  record.SetBool("IsFlat", false);
  // A kind without a text gives null, and "DruhValuo" is then left as assigned.
  if (const char* kind = ValuoKindText(kValuoLandType, offer.GetDword("Druh objektu")))
    record.SetString("DruhValuo", kind);
  const double area = offer.GetDouble("Plocha pozemku");
  const double price = offer.GetDouble("Cena");
  comparable.SetDouble("Vymera", area);
  comparable.SetDouble("Realiz_cena", price);
  // The limit of 0.5 keeps a zero or tiny area out of the division. A price of 1200000 for 800
  // gives 1500 in both fields, so the adjusted unit price starts out equal to the realised one.
  if (!std::isnan(price) && !std::isnan(area) && std::fabs(area) > 0.5) {
    comparable.SetDouble("Realiz_jedn_cena", RoundHalfUp(price / area));
    comparable.SetDouble("Uprav_jedn_cena", RoundHalfUp(price / area));
  }
  ParcelSourceDescription(comparable, offer.GetString("Popis"), "Arial", 18);
  // The callback is called without a test, here and in the import loop; an empty std::function
  // would throw.
  step("Stahují se fotografie k nemovitosti..."_cp);
  // The pictures have to be fetched first, since the main photo is made from the first of them.
  ValuoPictures(record, services);
  ValuoMainPhoto(comparable, record, dpi);
  return comparable;
}

int ImportValuoParcels(TKXDataObject& method, TKXDataObject& criteria, TComparableServices& services,
                       std::uint16_t dpi, const std::function<void(const char*)>& step) {
  TKXList* offers = criteria.GetList("Nemovitosti");
  int added = 0;
  // A missing list ends the loop at once, and the function returns 0.
  for (std::uint16_t i = 0; offers && i < offers->GetCount(); ++i) {
    auto* offer = dynamic_cast<TKXDataObject*>(offers->GetItem(i));
    // Items that are no data object fail the cast and are skipped, like the unmarked ones.
    if (!offer || !offer->GetBool("Vyber")) continue;
    // Clearing the mark keeps a second import from the same criteria from adding the offer again.
    offer->SetBool("Vyber", false);
    step("Získávají se údaje o nemovitosti..."_cp);
    AppendValuoParcel(method, *offer, services, dpi, step);
    ++added;
  }
  return added;
}

TKXDataObject& AppendListingParcel(TKXDataObject& method, const TNemovitostRaw& offer, const ListingTextFont& font) {
  TKXDataObject& comparable = NewComparableParcel(method);
  comparable.SetString("Nazev", ListingText(offer.Nazev) + ", " + ListingText(offer.Lokalita));
  comparable.SetString("Realitni portal", ListingText(offer.Zdroj));
  ParcelSourceDescription(comparable, ListingText(offer.Popis), font.name.c_str(), font.halfPoints);
  // The listing's numbers have their own empty marker. It is turned into KX_NaN so that the price
  // calculation sees a missing value and not an amount; the area is treated the same way.
  const double price = is_NaN(offer.Cena) ? KX_NaN : double(offer.Cena);
  ParcelSourcePrices(comparable, price, is_NaN(offer.PlochaPozemku) ? KX_NaN : double(offer.PlochaPozemku));
  ListingPhotos(comparable, offer);
  return comparable;
}

int ImportListingParcels(TKXDataObject& method, TNemovitostRaw* const* offers, const ListingTextFont& font) {
  int added = 0;
  // The array pointer is tested before it is dereferenced. The closing null is the only end mark,
  // so an array without one would be read past its end.
  for (; offers && *offers; ++offers, ++added) AppendListingParcel(method, **offers, font);
  return added;
}

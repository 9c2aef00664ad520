/*
 * Prefills a search in the Valuo service from the appraisal, finds the position of the appraised
 * parcel for it, and turns the marked offers into comparables. Each comparable holds a copy of its
 * offer in "DataValuo", beside its own items derived from that offer. The pictures of the copy are
 * downloaded, checked and reduced first, and the main photo is then made from the first of them.
 * Progress is reported through the step callback, which has to be callable.
 */
#include "appraisal/methods/comparison/sources/ValuoComparables.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/FileNameText.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/methods/comparison/market/ComparableCoefficients.h"
#include "appraisal/methods/comparison/sources/ComparableAppraisal.h"
#include "appraisal/methods/comparison/sources/ComparablePhotos.h"
#include "appraisal/methods/comparison/sources/ComparableSourceCodes.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/rtf/PlainTextRtf.h"

#include <cmath>
#include <strings.h>

namespace {

// The offers keep at most this many pictures.
constexpr std::uint16_t kValuoPictures = 7;

// Null for an entry that is not a data object. The list itself must not be null and the index must
// lie within it.
TKXDataObject* ValuoRecordAt(TKXList* list, std::uint16_t i) { return dynamic_cast<TKXDataObject*>(list->GetItem(i)); }

// The first record of the list whose "Id" is not empty; empty when none.
AnsiString ValuoFirstParcelId(TKXList* parcels) {
  if (!parcels) return {};
  for (std::uint16_t i = 0; i < parcels->GetCount(); ++i)
    if (TKXDataObject* parcel = ValuoRecordAt(parcels, i); parcel && !parcel->GetString("Id").IsEmpty())
      return parcel->GetString("Id");
  return {};
}

// The deed's own parcels give only a starting value; a parcel under a building of one of its units
// replaces it, and the last such building wins. With own parcel 11 and two buildings on parcels 22
// and 33, the answer is 33.
AnsiString ValuoDeedParcelId(TKXDataObject& deed) {
  AnsiString id = ValuoFirstParcelId(deed.GetList("Pozemky"));
  TKXList* units = deed.GetList("Jednotky");
  for (std::uint16_t u = 0; units && u < units->GetCount(); ++u) {
    TKXDataObject* unit = ValuoRecordAt(units, u);
    TKXList* buildings = unit ? unit->GetList("Budovy") : nullptr;
    for (std::uint16_t b = 0; buildings && b < buildings->GetCount(); ++b) {
      TKXDataObject* building = ValuoRecordAt(buildings, b);
      if (AnsiString under = building ? ValuoFirstParcelId(building->GetList("NaPozemcich")) : AnsiString();
          !under.empty())
        id = under;
    }
  }
  return id;
}

// A null text leaves the item as it was copied from the offer.
void ValuoSetText(TKXDataObject& record, const char* item, const char* text) {
  if (text) record.SetString(item, text);
}

// Pictures come from addresses in the service's records: only https ones are asked for.
bool ValuoSecureAddress(const AnsiString& url) { return url.size() > 8 && strncasecmp(url.c_str(), "https://", 8) == 0; }

// Brings one picture of the offer into shape; false when it is to be dropped.
bool ValuoPreparePicture(TKXFile& image, const AnsiString& url, TComparableServices& services) {
  // A picture already delivered with the offer is not downloaded again, only renamed. For a
  // missing one the address is tested first, so the service is never asked for an address that is
  // refused.
  if (image.IsEmpty()) {
    if (!ValuoSecureAddress(url) || !services.DownloadImage(image, url)) return false;
    image.ChangeName(kOfferPhotoName);
  } else {
    image.ChangeName(BareFileName(image.FileName(), kOfferPhotoName));
  }
  // Applies to delivered and downloaded pictures alike, and comes before the reduction so that an
  // oversized one is not processed at all.
  TMemoryStream* bytes = image.GetFile();
  if (!bytes || bytes->GetSize() > std::int64_t(kValuoPictureLimit)) return false;
  return ReduceOfferPicture(image);
}

}  // namespace

// Dropped pictures are emptied but their records stay in the list, so the others keep their
// positions, which the database card later uses to choose the slot.
void ValuoPictures(TKXDataObject& record, TComparableServices& services) {
  TKXList* pictures = record.GetList("Fotografie");
  for (std::uint16_t i = 0; pictures && i < pictures->GetCount(); ++i) {
    TKXDataObject* picture = ValuoRecordAt(pictures, i);
    TKXFile* image = picture ? picture->GetFile("Image") : nullptr;
    if (!image) continue;
    // The limit counts positions, not usable pictures: an empty one among the first seven is not
    // made up for by the eighth.
    if (i >= kValuoPictures) {
      image->Clear();
      continue;
    }
    const AnsiString url = picture->GetString("URL");
    if (image->IsEmpty() && url.empty()) continue;
    if (!ValuoPreparePicture(*image, url, services)) image->Clear();
  }
}

// Has to run after ValuoPictures, which fills the first picture when the offer brought only its
// address. If that picture was dropped there is no main photo; the second one is not tried.
void ValuoMainPhoto(TKXDataObject& comparable, TKXDataObject& record, std::uint16_t dpi) {
  TKXList* pictures = record.GetList("Fotografie");
  TKXDataObject* first = pictures && pictures->GetCount() ? ValuoRecordAt(pictures, 0) : nullptr;
  const TKXFile* image = first ? first->GetFile("Image") : nullptr;
  if (!image || image->IsEmpty()) return;
  TKXFile& photo = *comparable.GetFile("Main foto");
  // The name is carried over only when the reduction succeeded.
  if (ReduceMainPhoto(*image, photo, dpi)) photo.ChangeName(image->FileName());
}

void FillValuoCriteria(TKXDataObject& criteria, const ComparableAppraisal& appraisal, TKXDataObject& method) {
  TKXDataObject& data = *appraisal.appraisal;
  const std::uint32_t type = ValuoPropertyTypeOf(appraisal.group);
  criteria.SetDword("Typ nemovitosti", type);
  // The kind of a house follows from the appraisal alone. The kind of a flat needs the object, so
  // it is set further down, and stays unset without one.
  if (type == 1) criteria.SetDword("Druh objektu", ValuoHouseKind(appraisal.group, appraisal.propertyType));
  criteria.SetDouble("Uzitna plocha", method.GetDouble("Plocha"));
  criteria.SetDouble("Plocha pozemku", method.GetDouble("Vymera"));
  std::uint32_t code = 0;
  // A unit is judged by its own state, not by the building's. The code is used only after a true
  // answer; without one the criterion is left alone.
  if (ValuoStateCode(data.GetByte(appraisal.IsUnit() ? "Nalez.Technicky stav J" : "Nalez.Technicky stav"), code))
    criteria.SetDword("Technicky stav", code);
  if (TKXDataObject* objects = appraisal.objects) {
    if (ValuoConstructionCode(objects->GetDword("Konstrukcni charakteristika"), code))
      criteria.SetDword("Konstrukce", code);
    if (appraisal.IsUnit()) criteria.SetDword("Druh objektu", ValuoFlatKind(objects->GetDword("Typ bytu")));
  }
}

// Takes the first deed, in list order, that yields an identifier; deeds without one are passed
// over.
AnsiString ValuoParcelId(TKXDataObject* deeds) {
  TKXList* list = deeds ? deeds->GetList("Listy vlastnictvi") : nullptr;
  for (std::uint16_t i = 0; list && i < list->GetCount(); ++i)
    if (TKXDataObject* deed = ValuoRecordAt(list, i))
      if (AnsiString id = ValuoDeedParcelId(*deed); !id.empty()) return id;
  return {};
}

// Tries two ways to a position: the parcel's plane coordinates put through the transformation,
// then a direct lookup by identifier. The returned text is a message from the failed lookup. An
// empty text does not prove that a position was found, since it also comes back when no lookup
// service is available.
AnsiString LocateValuoCriteria(TKXDataObject& criteria, const AnsiString& parcelId, TComparableServices& services) {
  // Both coordinates are emptied so that the position of an earlier parcel does not remain in the
  // criteria.
  if (parcelId.empty()) {
    criteria.SetDouble("GPS lat", KX_NaN);
    criteria.SetDouble("GPS lon", KX_NaN);
    return {};
  }
  ParcelJtsk jtsk;
  if (services.Has(ComparableService::ParcelInfo))
    if (const auto answer = services.GetParcelaInfo(parcelId)) jtsk = *answer;
  // The sign is turned and the value divided by a hundred: -104300000 becomes 1043000. An x of 0
  // counts as no coordinates and leads on to the lookup below.
  const double x = jtsk.x * -0.01;
  const double y = jtsk.y * -0.01;
  if (x != 0 && services.Has(ComparableService::Krovak)) {
    // The transformation takes y before x.
    const GeoPosition position = services.KrovakTransform(y, x);
    criteria.SetDouble("GPS lat", position.latitude);
    criteria.SetDouble("GPS lon", position.longitude);
    return {};
  }
  if (!services.Has(ComparableService::CadastreLocate)) return {};
  AnsiString message;
  const auto position = services.LocateParcelaGPS(parcelId, message);
  if (!position) return message;
  criteria.SetDouble("GPS lat", position->latitude);
  criteria.SetDouble("GPS lon", position->longitude);
  return {};
}

// Uses the same test as ImportValuoSelection but leaves the marks set, so it gives the number to
// be imported only when called before the import, which clears them.
int MarkedValuoOffers(TKXList* offers) {
  int marked = 0;
  for (std::uint16_t i = 0; offers && i < offers->GetCount(); ++i)
    if (TKXDataObject* offer = ValuoRecordAt(offers, i); offer && offer->GetBool("Vyber")) ++marked;
  return marked;
}

TKXDataObject& AppendValuoComparable(TKXDataObject& method, TKXDataObject& offer, TComparableServices& services,
                                     std::uint16_t dpi, const std::function<void(const char*)>& step) {
  TKXDataObject& comparable = *AppendListRecord(&method, "Seznam");
  // The nested record is created only if the new comparable does not have it yet; the line below
  // relies on its being there.
  if (!comparable.GetDataObject("DataValuo")) comparable.CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
  TKXDataObject& record = *comparable.GetDataObject("DataValuo");
  // Comes before the items set on the record below, so that the copy of the offer does not
  // overwrite them.
  record.Assign(&offer);
  comparable.SetBool("IsValuo", true);
  const AnsiString address = offer.GetString("Adresa");
  comparable.SetString("Nazev", address);
  record.SetString("Nazev", address);
  comparable.SetString("Lokalita", address);
  const std::uint32_t type = offer.GetDword("Typ nemovitosti");
  // Other type codes, the empty one included, leave "IsFlat" as it was copied.
  if (type <= 2) record.SetBool("IsFlat", ValuoIsFlat(type));
  ValuoSetText(record, "DruhValuo", ValuoKindText(type, offer.GetDword("Druh objektu")));
  ValuoSetText(record, "KonstrukceValuo", ValuoConstructionText(offer.GetDword("Konstrukce")));
  ValuoSetText(record, "TechStavValuo", ValuoStateText(offer.GetDword("Technicky stav")));
  const double area = offer.GetDouble("Uzitna plocha");
  const double price = offer.GetDouble("Cena");
  comparable.SetDouble("Plocha", area);
  comparable.SetDouble("Vymera", offer.GetDouble("Plocha pozemku"));
  comparable.SetDouble("Cena", price);
  // Price per unit of area: 4 500 000 for an area of 72 gives 62 500. An empty price or area gives
  // no unit price, nor does an area of 0.5 or less in size, which also rules out a division by
  // zero.
  if (!is_NaN(price) && !is_NaN(area) && std::fabs(area) > 0.5) {
    comparable.SetDouble("JCena", RoundHalfUp(price / area));
    comparable.SetDouble("UCena", RoundHalfUp(price / area));
  }
  // The size is in half points, so 18 means 9 points.
  if (TWPRtfStorage* description = comparable.GetRichText("Popis"))
    description->GetRtfText()->SetRtf(PlainTextRtf(offer.GetString("Popis"), "Arial", 18));
  comparable.SetDouble("GPSLat", offer.GetDouble("GPS lat"));
  comparable.SetDouble("GPSLon", offer.GetDouble("GPS lon"));
  AppendFreshCoefficients(method, comparable);
  // Reported before the pictures are fetched, as the downloads may take a while.
  step("Stahují se fotografie k nemovitosti..."_cp);
  ValuoPictures(record, services);
  ValuoMainPhoto(comparable, record, dpi);
  return comparable;
}

int ImportValuoSelection(TKXDataObject& method, TKXDataObject& criteria, TComparableServices& services,
                         std::uint16_t dpi, const std::function<void(const char*)>& step) {
  TKXList* offers = criteria.GetList("Nemovitosti");
  int added = 0;
  for (std::uint16_t i = 0; offers && i < offers->GetCount(); ++i) {
    TKXDataObject* offer = ValuoRecordAt(offers, i);
    if (!offer || !offer->GetBool("Vyber")) continue;
    // Cleared before the offer is copied, so the copy in "DataValuo" is unmarked too and a
    // repeated import does not add the offer again. Unlike the database import, the offers stay in
    // their list.
    offer->SetBool("Vyber", false);
    step("Získávají se údaje o nemovitosti..."_cp);
    AppendValuoComparable(method, *offer, services, dpi, step);
    ++added;
  }
  return added;
}

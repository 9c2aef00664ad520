/*
 * Builds the parcel records, the building rights and the references that tie buildings and rights
 * to parcels. AddHbParcel stores the export number in the title-deed parcel's "Idx" and
 * NewHbParcelReference later reads it there, so the parcels must be added before rights and links.
 * Areas and prices come from the land valuation's rows, summed by parcel index, and not from the
 * title deed. Finished records are released into the caller's list.
 */
#include "services/banks/csob/mortgage/xml/HbParcels.h"

#include "services/banks/csob/mortgage/xml/HbCodeTables.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbRecordValues.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/search/ParcelFinders.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The empty price: a new record's prices are 0, which the bank would read as a price.
constexpr double kHbNoPrice = std::numeric_limits<double>::quiet_NaN();

// The sums of the land valuation's rows of one parcel.
struct HbLandValueSums {
  double area = 0.0;
  // Area times unit price, summed over the rows; divided by the summed area it gives the weighted
  // average price.
  double current = 0.0;
  double future = 0.0;
};

// Rows are matched by the parcel's "Index", not by the export number "Idx". Without the land
// valuation or its list all sums stay 0, which AddHbParcel turns into area 0 and empty prices.
HbLandValueSums SumHbLandValues(TKXReview& appraisal, std::uint32_t parcelIndex, bool withFuture) {
  HbLandValueSums sums;
  TKXDataObject* land = appraisal.FindMethodData("SG_POZEMKY", false);
  // GetList is reached just when the item is a list; otherwise rows stays null and the loop ends
  // at once.
  TKXList* rows = land && land->TestData("Pozemky") == dtList ? land->GetList("Pozemky") : nullptr;
  for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i) {
    auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i));
    if (!row || row->GetDword("Index") != parcelIndex) continue;
    const double area = row->GetDouble("Rozloha");
    // A row without an area must not reach the sums: a single NaN would make the whole total NaN.
    if (is_NaN(area)) continue;
    sums.area += area;
    // A row without a price adds its area but no value, so it lowers the average.
    if (const double price = row->GetDouble("Jednotkova cena"); !is_NaN(price)) sums.current += area * price;
    if (const double price = row->GetDouble("Jednotkova cena B"); withFuture && !is_NaN(price)) sums.future += area * price;
  }
  return sums;
}

// A null parcel gives a reference with neither number nor flag set. The number is the parcel's
// "Idx", so it holds the export number just when AddHbParcel has already run for that parcel.
std::unique_ptr<TKXDataClassObject> NewHbParcelReference(TKXDataObject* parcel) {
  auto reference = std::make_unique<TKXDataClassObject>(&DC_XHBPozemekRef);
  if (parcel) {
    reference->SetDword("Id", parcel->GetDword("Idx"));
    reference->SetString("SoucastiStavba", parcel->GetBool("StavbaJeSoucasti") ? "A" : "");
  }
  return reference;
}

}  // namespace

void AddHbParcel(TKXReview& appraisal, TKXList& parcels, TKXDataObject& parcel, std::uint32_t deedNumber,
                 std::uint32_t parcelNumber) {
  // For state class 1 there is no future price: the future sum is not taken and "CenaB" stays
  // empty.
  const bool existingOnly = BuildingStateClass(appraisal.GetRootData().GetDword("Titulni strana.Typ stavby")) == 1;
  parcel.SetDword("Idx", parcelNumber);
  auto record = std::make_unique<TKXDataClassObject>(&DC_XHBPozemek);
  record->SetDword("Idx", parcelNumber);
  record->SetDword("IdxLV", deedNumber);
  // Only a parcel entered by hand may be identified by an auxiliary text.
  const std::uint8_t byCadastre = parcel.GetBool("IsManual") ? parcel.GetByte("IsPomocnaIdent") : 1;
  // The value runs against the field's name: 1 means the cadastral number and 0 the auxiliary
  // text, as hbParcelIdentifications expects.
  record->SetByte("IsPomocnaIdent", byCadastre);
  if (byCadastre != 0) {
    for (const char* item : {"PCKmen", "PCPoddeleni", "PCDil"}) record->SetString(item, parcel.GetString(item));
  } else {
    record->SetString("PomocnaIdent", parcel.GetString("PomocnaIdent"));
  }
  for (const char* item : {"Id", "IdStavba", "IdPravoStavby"}) record->SetString(item, parcel.GetString(item));
  record->SetDword("Kod KU", parcel.GetDword("Kod KU"));
  SetHbCode(*record, "TypParcelyCode", parcel.GetDword("TypParcelyCode"), kHbParcelTypeCodes);
  const HbLandValueSums sums = SumHbLandValues(appraisal, parcel.GetDword("Index"), !existingOnly);
  // The fraction is cut off, not rounded: 512.9 is exported as 512, while the prices below still
  // divide by 512.9.
  record->SetDword("Vymera", std::uint32_t(std::trunc(sums.area)));
  // Below half a square metre an average price would mean nothing.
  const bool priced = sums.area > 0.5;
  // Rows of 300 at 1000 and 100 at 2000 give the sum 500000, the area 400 and the price 1250. An
  // area of 0.5 or less gives the empty price, which also keeps a zero area out of the division.
  record->SetDouble("CenaS", priced ? RoundHalfUp(sums.current / sums.area) : kHbNoPrice);
  record->SetDouble("CenaB", priced && !existingOnly ? RoundHalfUp(sums.future / sums.area) : kHbNoPrice);
  SetHbCode(*record, "DruhPozemkuCode", parcel.GetDword("DruhPozemkuCode"), kHbLandKindCodes);
  SetHbCode(*record, "ZpusobVyuzitiCode", parcel.GetDword("ZpusobVyuzitiCode"), kHbParcelUseCodes);
  SetHbCode(*record, "UrceniVymeryCode", parcel.GetDword("UrceniVymeryCode"), kHbAreaMethodCodes);
  record->SetDword("Puvod", parcel.GetDword("Původ"_cp));
  SetHbCode(*record, "PuvodParcelyCode", parcel.GetDword("PuvodParcelyCode"), kHbParcelOriginCodes);
  SetHbCode(*record, "CislovaniCode", parcel.GetDword("CislovaniCode"), kHbNumberingCodes);
  record->SetString("Ocenovano", HbYesNo(parcel.GetBool("IsUsed")));
  parcels.Insert(record.release());
}

void AddHbBuildingRight(TKXReview&, TKXDataObject& titleDeeds, TKXDataObject& deed, TKXList& rights,
                        TKXDataObject& right, std::uint32_t deedNumber) {
  auto record = std::make_unique<TKXDataClassObject>(&DC_XHBPravoStavby);
  record->SetDword("IdxLV", deedNumber);
  record->SetString("Id", right.GetString("Id"));
  record->SetString("PlatnostDo", right.GetString("Konec platnosti"));
  // A null list of purposes, or of parcels below, counts as an empty one; the right itself is
  // still added.
  TKXList* purposes = right.GetList("Ucel prava stavby");
  for (std::uint16_t i = 0; purposes && i < purposes->GetCount(); ++i) {
    auto* purpose = dynamic_cast<TKXDataObject*>(purposes->GetItem(i));
    if (!purpose) continue;
    auto row = std::make_unique<TKXDataClassObject>(&DC_XHBUcelPS);
    row->SetString("Ucel", purpose->GetString("Nazev"));
    record->GetList("Ucely")->Insert(row.release());
  }
  TKXList* burdened = right.GetList("Pozemky");
  for (std::uint16_t i = 0; burdened && i < burdened->GetCount(); ++i) {
    auto* number = dynamic_cast<TKXDataObject*>(burdened->GetItem(i));
    if (!number) continue;
    // The cadastral area comes from the right's own title deed, since just the two number parts
    // are read from the entry.
    TKXDataObject* parcel = FindParcelByNumber(&titleDeeds, deed.GetDword("KU code"), number->GetString("PCKmen").c_str(),
                                               number->GetString("PCPoddeleni").c_str());
    // Inserted even when the lookup failed, so the right keeps one reference for each burdened
    // entry read.
    record->GetList("Pozemky")->Insert(NewHbParcelReference(parcel).release());
  }
  rights.Insert(record.release());
}

// In contrast to building rights, a link whose parcel is not found is left out. Links are not
// compared with each other, so a building and parcel linked twice give two references.
void AddHbParcelLinks(TKXReview&, TKXDataObject& titleDeeds, std::uint32_t buildingIndex, TKXList& references) {
  TKXList* links = titleDeeds.TestData("Vazby") == dtList ? titleDeeds.GetList("Vazby") : nullptr;
  for (std::uint16_t i = 0; links && i < links->GetCount(); ++i) {
    auto* link = dynamic_cast<TKXDataObject*>(links->GetItem(i));
    if (!link || link->GetDword("IdxStavba") != buildingIndex) continue;
    AnsiString message;
    if (TKXDataObject* parcel = FindParcelByIndex(&titleDeeds, link->GetDword("IdxParcela"), message))
      references.Insert(NewHbParcelReference(parcel).release());
  }
}

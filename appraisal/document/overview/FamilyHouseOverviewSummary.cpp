/*
 * Builds the "Souhrn" rows of a house development and sums them into totals.
 * ComputeDevelopmentSummary sets the old rows aside, gives each house a row with its method, land
 * and market values, goes through the parcels, and then writes the totals to the development and
 * the recapitulation. Houses must come before parcels, because valuing a house writes prices into
 * its parcels, which the parcel pass then adds up. A Summary passed from step to step carries the
 * appraisal, the old rows that supply the coefficients, and the running totals. NaN stands for a
 * value that is not known.
 */
#include "appraisal/document/overview/FamilyHouseOverview.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"

#include <cmath>
#include <memory>

namespace {

// Land is sold without value-added tax: its share of a price is taken out at the full rate.
constexpr double kLandFactor = 0.82644628099173556;
// Applies to a house whose type is not found; a type that is found supplies its own "SazbaDPH".
constexpr double kHouseVatRate = 15.0;
// Only recorded in the parcel's row: such a parcel's values with and without tax are the same
// figure.
constexpr double kSeparateParcelVatRate = 21.0;

// To a multiple of 10000 by dividing by it, the quotient taken as a double.
double RoundByTenThousandStep(double value) { return RoundHalfUp(value / 10000) * 10000; }

// A value the methods could not give stays out of every total.
void AddIfNumber(double& sum, double value) {
  // A single NaN added would leave the sum NaN whatever came after it.
  if (!std::isnan(value)) sum += value;
}

// Running sums of one computation, all starting at zero. The quoted names are the row items they
// add up or the development items they end in.
struct Totals {
  double costValues = 0;         // VEHC
  // Cost values weighted by the percentage of completion.
  double currentCostValues = 0;  // VHSC
  double comparisonValues = 0;   // POHC
  double yieldValues = 0;        // VYHC
  double buildingsCurrent = 0;   // "OC Stavba SS"
  double buildingsFinished = 0;  // "OC Stavba BS"
  // Land of the houses only, after the land coefficient and rounding to 10000; parcels without a
  // house do not enter it.
  double land = 0;               // "Celkem pozemky"
  // This sum and the next three collect market values: the current and the finished state, each
  // with and without tax.
  double current = 0;
  double currentNet = 0;
  double finished = 0;
  double finishedNet = 0;
  double area = 0;        // VymeraC
  double landPrices = 0;  // PozemkyC
  // House parcels add their unrounded "OC Pozemek", parcels without a house their market value
  // rounded to 10000.
  double landValues = 0;  // OCPC
};

// Refers to the appraisal and the old rows without owning them, so both must outlive it; only the
// totals are its own.
struct Summary {
  const TDevelopmentAppraisal& appraisal;
  TKXList& oldRows;
  Totals totals;
};

// A missing record gives NaN, so callers can treat it just like a value that is not known.
double ValueOf(TKXDataObject* record, const char* item) { return record ? record->GetDouble(item) : KX_NaN; }

// Returns null for an unknown type; otherwise the record remains part of "TypyRD".
TKXDataObject* FindType(TKXDataObject& develop, std::uint32_t typeIndex) {
  TKXList& types = *develop.GetList("TypyRD");
  for (std::uint16_t i = 0; i < types.GetCount(); ++i)
    if (RecordAt(types, i).GetDword("Index") == typeIndex) return &RecordAt(types, i);
  return nullptr;
}

// An unknown unit price would spoil every land total, so it counts as no price.
double UnitLandPrice(const TDevelopmentAppraisal& appraisal) {
  // Without a land method the price is 0, and parcels still get their rows, areas and numbers.
  const TDevelopmentMethodView* land = FindSectionMethod(appraisal.objects, "SG_POZEMKY");
  const double price = land ? ValueOf(land->data, "UJC") : 0.0;
  return std::isnan(price) ? 0.0 : price;
}

// The row takes the class of the "Souhrn" list, so it has the items the list expects. It belongs
// to the caller until it is released into that list.
std::unique_ptr<TKXDataObject> NewSummaryRow(TKXDataObject& develop) {
  return std::make_unique<TKXDataClassObject>(develop.GetListClass("Souhrn"));
}

// The cost, comparison and yield values of the house's type; returns the comparison value (0
// without a comparison method).
double ValueByMethods(Summary& summary, TKXDataObject& row, std::uint32_t typeIndex) {
  TKXDataObject& develop = summary.appraisal.develop;
  const auto& objects = summary.appraisal.objects;
  Totals& totals = summary.totals;
  const TDevelopmentMethodView* cost = FindHouseTypeMethod(develop, objects, "SG_OBJEKTY", typeIndex);
  const double costValue = cost ? ValueOf(cost->results, "VHS") : KX_NaN;
  row.SetDouble("VEH", costValue);
  // Completion is a percentage: 3000000 at 40 adds 1200000. It is read from the row, so
  // SummariseHouse has to set "Rozestavenost" before calling this.
  if (!std::isnan(costValue)) {
    totals.costValues += costValue;
    totals.currentCostValues += row.GetDouble("Rozestavenost") * costValue * 0.01;
  }
  const TDevelopmentMethodView* comparison = FindHouseTypeMethod(develop, objects, "SG_POROVNANI", typeIndex);
  const double comparisonValue = comparison ? ValueOf(comparison->data, "Porovnavaci hodnota") : KX_NaN;
  row.SetDouble("POH", comparisonValue);
  AddIfNumber(totals.comparisonValues, comparisonValue);
  const TDevelopmentMethodView* yield = FindHouseTypeMethod(develop, objects, "SG_VYNOSY", typeIndex);
  const double yieldValue = yield ? ValueOf(yield->data, "Cena") : KX_NaN;
  row.SetDouble("VYH", yieldValue);
  AddIfNumber(totals.yieldValues, yieldValue);
  // A comparison method without a value passes NaN on, whereas a missing method counts as 0.
  return comparison ? comparisonValue : 0.0;
}

// Values the house's own parcels; returns the land value (0 when the house has none).
double ValueHouseLand(Summary& summary, TKXDataObject& row, TKXDataObject& house) {
  const double landCoefficient = row.GetDouble("Koeficient Pozemek");
  const double unitPrice = UnitLandPrice(summary.appraisal);
  AnsiString numbers;
  double area = 0;
  // Besides adding up the area and the numbers, this call writes price, coefficient and value into
  // each parcel, where SummariseParcels later reads them.
  const std::int64_t first = AssignHouseParcels(*summary.appraisal.develop.GetList("Pozemky"), house.GetDword("Index"),
                                                house.GetString("Nazev"), numbers, area, unitPrice, landCoefficient);
  if (first < 0) return 0.0;
  row.SetDword("Index Pozemek", std::uint32_t(first));
  row.SetString("PC", numbers);
  row.SetDouble("Vymera", area);
  // Rounded once over the whole area, so it can differ from the sum of the parcel prices: two
  // parcels of 10.5 at a unit price of 1 give 21 here, but 11 each in the parcels.
  const double price = RoundHalfUp(area * unitPrice);
  row.SetDouble("Cena pozemku", price);
  // A price of 1234567 with coefficient 1.1 is 1358023.7 and becomes 1360000.
  const double land = RoundByTenThousandStep(price * landCoefficient);
  row.SetDouble("OC Pozemek", land);
  AddIfNumber(summary.totals.land, land);
  return land;
}

// What SummariseHouse hands to whichever of the two market valuations below applies.
struct HouseValues {
  double building;  // finished, with its coefficient
  double land;
  // A percentage, multiplied by 0.01 where it is used.
  double completion;
  double coefficient;
  // One plus the rate: 15 percent gives 1.15, and dividing by it takes the tax out.
  double vatFactor;
};

// The market values when the house's value excludes its land.
void ValueWithSeparateLand(Totals& totals, TKXDataObject& row, const HouseValues& house) {
  // Land of unknown value counts as 0, so the building can still be valued.
  const double land = std::isnan(house.land) ? 0.0 : house.land;
  double value = house.building + land;
  if (std::isnan(value)) value = 0.0;
  row.SetDouble("OC", value);
  const double finished = RoundByTenThousandStep(value * house.coefficient);
  row.SetDouble("OCB", finished);
  AddIfNumber(totals.finished, finished);
  // The ratio carries the coefficient and the rounding over to the value without tax. Building
  // 2000000, land 500000 and coefficient 0.9 give 2250000 and a ratio of 0.9; with a tax factor of
  // 1.15 the net value is (413223.14 + 1739130.43) * 0.9, rounded to 1937118.
  double ratio = value != 0 ? finished / value : 0.0;
  const double finishedNet = RoundHalfUp((land * kLandFactor + house.building / house.vatFactor) * ratio);
  row.SetDouble("OCB bez DPH", finishedNet);
  AddIfNumber(totals.finishedNet, finishedNet);
  // Completion scales the building only; land counts in full. At 50 percent the same house is
  // worth 1000000 + 500000 before the coefficient.
  const double built = house.completion * 0.01 * house.building;
  const double currentValue = built + land;
  const double current = RoundByTenThousandStep(currentValue * house.coefficient);
  row.SetDouble("OCS", current);
  // A currentValue of 0 also makes current 0, so this test prevents a division by zero; the ratio
  // of the finished state then stays in use.
  if (current != 0) ratio = current / currentValue;
  AddIfNumber(totals.current, current);
  const double currentNet = RoundHalfUp((land * kLandFactor + built / house.vatFactor) * ratio);
  row.SetDouble("OCS bez DPH", currentNet);
  AddIfNumber(totals.currentNet, currentNet);
}

// The market values when the comparison value of the house includes its land.
void ValueWithIncludedLand(Totals& totals, TKXDataObject& row, const HouseValues& house) {
  // Here building already contains the land, so nothing is added to it.
  const double value = house.building;
  row.SetDouble("OC", value);
  const double finished = RoundByTenThousandStep(value * house.coefficient);
  row.SetDouble("OCB", finished);
  double ratio = value != 0 ? finished / value : 0.0;
  AddIfNumber(totals.finished, finished);
  // The land is split out because the two parts are taxed differently: of 2500000 with land of
  // 500000, only 2000000 is divided by the tax factor.
  const double finishedNet =
      RoundHalfUp((house.land * kLandFactor + (value - house.land) / house.vatFactor) * ratio);
  row.SetDouble("OCB bez DPH", finishedNet);
  AddIfNumber(totals.finishedNet, finishedNet);
  // The land is taken out before completion is applied and added back in full: 2500000 with land
  // of 500000 at 50 percent gives 1000000 + 500000.
  const double built = house.completion * 0.01 * (value - house.land);
  const double currentValue = built + house.land;
  const double current = RoundByTenThousandStep(currentValue * house.coefficient);
  row.SetDouble("OCS", current);
  if (current != 0) ratio = current / currentValue;
  AddIfNumber(totals.current, current);
  const double currentNet = RoundHalfUp((house.land * kLandFactor + built / house.vatFactor) * ratio);
  row.SetDouble("OCS bez DPH", currentNet);
  AddIfNumber(totals.currentNet, currentNet);
}

// Fills and inserts the row of one house. Coefficients and completion go in first, because
// ValueByMethods and ValueHouseLand read them back from the row.
void SummariseHouse(Summary& summary, TKXDataObject& house) {
  TKXDataObject& develop = summary.appraisal.develop;
  std::unique_ptr<TKXDataObject> row = NewSummaryRow(develop);
  const std::uint32_t index = house.GetDword("Index");
  const std::uint32_t typeIndex = house.GetDword("Ref TypRD");
  CopySummaryCoefficients(*row, summary.oldRows, index, "Index Stavba");
  double vatRate = kHouseVatRate;
  // The type's name goes to the house as well as to the row. With an unknown type neither name nor
  // rate is written, and the default rate is used for the calculation.
  if (TKXDataObject* type = FindType(develop, typeIndex)) {
    house.SetString("TypRD txt", type->GetString("Nazev"));
    row->SetString("TypRD txt", type->GetString("Nazev"));
    vatRate = type->GetDouble("SazbaDPH");
    row->SetDouble("SazbaDPH", vatRate);
  }
  row->SetDword("Index Stavba", index);
  row->SetString("Nazev", house.GetString("Nazev"));
  row->SetDouble("Rozestavenost", house.GetDouble("Rozestavenost"));
  const double comparisonValue = ValueByMethods(summary, *row, typeIndex);
  const double land = ValueHouseLand(summary, *row, house);

  const double buildingCoefficient = row->GetDouble("Koeficient Stavba");
  const double completion = row->GetDouble("Rozestavenost");
  const double building = RoundByTenThousandStep(buildingCoefficient * comparisonValue);
  row->SetDouble("OC Stavba BS", building);
  AddIfNumber(summary.totals.buildingsFinished, building);
  // Starts from the unrounded product so that rounding happens once: 1226000 at 50 percent with
  // coefficient 1 gives 610000, while half of the rounded 1230000 would end at 620000.
  const double buildingNow = RoundByTenThousandStep(completion * 0.01 * buildingCoefficient * comparisonValue);
  row->SetDouble("OC Stavba SS", buildingNow);
  AddIfNumber(summary.totals.buildingsCurrent, buildingNow);

  const HouseValues values{building, land, completion, row->GetDouble("Koeficient"), (vatRate + 100) * 0.01};
  if (develop.GetBool("Pozemky samostatne"))
    ValueWithSeparateLand(summary.totals, *row, values);
  else
    ValueWithIncludedLand(summary.totals, *row, values);
  // release gives up the row's ownership, so the row must not be used by this function afterwards.
  develop.GetList("Souhrn")->Insert(row.release());
}

// Gives a parcel that belongs to no house a row of its own, with the building items unknown and
// completion at 100.
void SummariseSeparateParcel(Summary& summary, TKXDataObject& parcel) {
  TKXDataObject& develop = summary.appraisal.develop;
  Totals& totals = summary.totals;
  std::unique_ptr<TKXDataObject> row = NewSummaryRow(develop);
  row->SetDword("Index Stavba", kEmptyDword);
  // Matched by parcel, since rows of this kind all carry the same empty house index.
  CopySummaryCoefficients(*row, summary.oldRows, parcel.GetDword("Index"), "Index Pozemek");
  row->SetString("Nazev", "None");
  row->SetDouble("SazbaDPH", kSeparateParcelVatRate);
  row->SetDouble("Rozestavenost", 100.0);
  for (const char* noBuilding : {"VEH", "POH", "VYH", "Koeficient Stavba", "OC Stavba SS", "OC Stavba BS"})
    row->SetDouble(noBuilding, KX_NaN);
  row->SetDword("Index Pozemek", parcel.GetDword("Index"));
  row->SetString("PC", parcel.GetString("PC"));
  const double area = parcel.GetDouble("Vymera");
  const double price = RoundHalfUp(area * UnitLandPrice(summary.appraisal));
  row->SetDouble("Vymera", area);
  row->SetDouble("Cena pozemku", price);
  // Left unrounded, so that rounding to 10000 happens only once, after the overall coefficient: a
  // price of 234500 with both coefficients at 1 stays 234500 here and becomes 230000 as market
  // value.
  const double value = row->GetDouble("Koeficient Pozemek") * price;
  row->SetDouble("OC Pozemek", value);
  row->SetDouble("OC", value);
  AddIfNumber(totals.area, area);
  const double marketValue = RoundByTenThousandStep(row->GetDouble("Koeficient") * value);
  AddIfNumber(totals.landValues, marketValue);
  // One figure serves the current and the finished state, with and without tax, as there is no
  // building to complete or tax.
  for (const char* item : {"OCS", "OCB", "OCS bez DPH", "OCB bez DPH"}) row->SetDouble(item, marketValue);
  for (double* sum : {&totals.current, &totals.finished, &totals.currentNet, &totals.finishedNet})
    AddIfNumber(*sum, marketValue);
  develop.GetList("Souhrn")->Insert(row.release());
}

void SummariseParcels(Summary& summary) {
  TKXList& parcels = *summary.appraisal.develop.GetList("Pozemky");
  Totals& totals = summary.totals;
  for (std::uint16_t i = 0; i < parcels.GetCount(); ++i) {
    TKXDataObject& parcel = RecordAt(parcels, i);
    // An empty reference marks a parcel without a house; it gets its own row, which also adds its
    // area and value to the totals.
    if (parcel.GetDword("Ref Stavba") == kEmptyDword) {
      SummariseSeparateParcel(summary, parcel);
      continue;
    }
    // These items were filled by AssignHouseParcels while the houses were summarised.
    AddIfNumber(totals.landValues, parcel.GetDouble("OC Pozemek"));
    AddIfNumber(totals.area, parcel.GetDouble("Vymera"));
    AddIfNumber(totals.landPrices, parcel.GetDouble("Cena pozemku"));
  }
}

void WriteOverviewTotals(TKXDataObject& develop, const Totals& totals) {
  develop.SetDouble("VEHC", totals.costValues);
  develop.SetDouble("VHSC", totals.currentCostValues);
  develop.SetDouble("POHC", totals.comparisonValues);
  develop.SetDouble("VYHC", totals.yieldValues);
  develop.SetDouble("OCS SS", totals.buildingsCurrent);
  develop.SetDouble("OCS BS", totals.buildingsFinished);
  develop.SetDouble("VymeraC", totals.area);
  develop.SetDouble("PozemkyC", totals.landPrices);
  develop.SetDouble("OCPC", totals.landValues);
  // The building sums are stored a second time under these names, so a change to one pair must be
  // made to the other.
  develop.SetDouble("Celkem stavby SS", totals.buildingsCurrent);
  develop.SetDouble("Celkem stavby BS", totals.buildingsFinished);
  develop.SetDouble("Celkem pozemky", totals.land);
  develop.SetDouble("Celkem OCS", totals.current);
  develop.SetDouble("Celkem OCS bez DPH", totals.currentNet);
  develop.SetDouble("Celkem OCB", totals.finished);
  develop.SetDouble("Celkem OCB bez DPH", totals.finishedNet);
}

void WriteRecapitulation(TKXDataObject& recapitulation, const Totals& totals) {
  // The SS items use cost weighted by completion, the BS items the full cost; the land is the same
  // in both.
  recapitulation.SetDouble("Vecna celkem SS", totals.currentCostValues + totals.landValues);
  recapitulation.SetDouble("Vecna stav SS", totals.currentCostValues);
  recapitulation.SetDouble("Vecna poz SS", totals.landValues);
  recapitulation.SetDouble("Vecna celkem BS", totals.costValues + totals.landValues);
  recapitulation.SetDouble("Vecna stav BS", totals.costValues);
  recapitulation.SetDouble("Vecna poz BS", totals.landValues);
  recapitulation.SetDouble("Porovnavaci BS", totals.comparisonValues);
  recapitulation.SetDouble("Reprodukcni stavby SS", totals.costValues);
  recapitulation.SetDouble("Reprodukcni stavby BS", totals.costValues);
  recapitulation.SetDouble("Vynosova BS", totals.yieldValues);
  // Set explicitly to unknown, so no figure from an earlier computation remains in these items.
  for (const char* unknown :
       {"Vecna prisl SS", "Vecna prisl BS", "Porovnavaci SS", "Reprodukcni SS", "Reprodukcni BS",
        "Reprodukcni ostatni SS", "Reprodukcni ostatni BS", "Reprodukcni poj SS", "Reprodukcni poj BS",
        "Reprodukcni ost poj SS", "Reprodukcni ost poj BS", "Vynosova SS"})
    recapitulation.SetDouble(unknown, KX_NaN);
  recapitulation.SetDouble("Summa OCS", totals.current);
  recapitulation.SetDouble("Summa OCS bez DPH", totals.currentNet);
  recapitulation.SetDouble("Summa OCB", totals.finished);
  recapitulation.SetDouble("Summa OCB bez DPH", totals.finishedNet);
}

}  // namespace

// Values the parcels of one house and returns the index of the first in list order, or -1 if there
// is none. It appends to numbers and adds to area, so the caller passes them in empty and zero.
std::int64_t AssignHouseParcels(TKXList& parcels, std::uint32_t houseIndex, const AnsiString& houseName,
                                AnsiString& numbers, double& area, double unitPrice, double landCoefficient) {
  // Wider than a parcel index, so -1 cannot be mistaken for one.
  std::int64_t first = -1;
  for (std::uint16_t i = 0; i < parcels.GetCount(); ++i) {
    TKXDataObject& parcel = RecordAt(parcels, i);
    if (parcel.GetDword("Ref Stavba") != houseIndex) continue;
    if (first < 0) first = parcel.GetDword("Index");
    parcel.SetString("Stavba", houseName);
    const double parcelArea = parcel.GetDouble("Vymera");
    area += parcelArea;
    // The separator goes only between entries: 12/1 and 12/2 become "12/1, 12/2".
    if (!numbers.empty()) numbers += ", ";
    numbers += AnsiString(parcel.GetString("PC"));
    const double price = RoundHalfUp(parcelArea * unitPrice);
    parcel.SetDouble("Cena pozemku", price);
    parcel.SetDouble("Koeficient Pozemek", landCoefficient);
    // Not rounded to 10000, unlike the land value in the house's row.
    parcel.SetDouble("OC Pozemek", price * landCoefficient);
  }
  return first;
}

double ComputeDevelopmentSummary(const TDevelopmentAppraisal& appraisal) {
  TKXDataObject& develop = appraisal.develop;
  TKXList oldRows;
  // The previous rows are held here while new ones are built, because their coefficients are
  // looked up for each house and each separate parcel.
  oldRows.ExtractFrom(develop.GetList("Souhrn"), false);
  Summary summary{appraisal, oldRows, {}};
  TKXList& houses = *develop.GetList("Domy");
  for (std::uint16_t i = 0; i < houses.GetCount(); ++i) SummariseHouse(summary, RecordAt(houses, i));
  SummariseParcels(summary);
  WriteOverviewTotals(develop, summary.totals);
  WriteRecapitulation(appraisal.recapitulation, summary.totals);
  // The sum of "OC Stavba SS" over the houses: buildings at their present completion, without
  // land.
  return summary.totals.buildingsCurrent;
}

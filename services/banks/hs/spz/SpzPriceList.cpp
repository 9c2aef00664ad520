/*
 * Writes the price-list part of an SPZ text: a head of averages and coefficients, then numbered
 * rows of flats under "pr_bj_" and of non-residential units under "pr_nbj_". WriteSpzPriceList
 * picks the source by property type: the valued objects of a set of units, the rows of the unit
 * overview, or nothing, which leaves the list blank. Values from either source are gathered in a
 * TSpzPriceRow and pass through one row writer, so keys and their order stay the same. The
 * overview's path and two of its columns come from SpzUnitOverview, so an export that needs others
 * has to set them before writing.
 */
#include "services/banks/hs/spz/SpzEntries.h"
#include "services/banks/hs/spz/SpzObjects.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/hs/spz/SpzWriteState.h"
#include "services/banks/hs/spz/SpzWriter.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostRounding.h"

namespace {

// A lower bound for either group of rows, not a limit: seven flats are written as seven rows.
constexpr int kSpzMinimumRows = 5;

// One row of the price list; a blank row has every value empty.
struct TSpzPriceRow {
  AnsiString building;
  AnsiString number;
  AnsiString type;
  // A number the source does not set stays KX_NaN, which keeps "not stated" apart from a stated 0.
  double floorArea = KX_NaN;
  double balcony = KX_NaN;
  double cellar = KX_NaN;
  double garden = KX_NaN;
  double area = KX_NaN;
  double costValue = KX_NaN;
  double usualPrice = KX_NaN;
};

// Writes the full set of keys for row n, blank or not. "terasa", "garaz" and "podil" have no field
// in the row and go out empty from both sources.
void WriteSpzPriceRow(TStream& stream, const AnsiString& prefix, const TSpzPriceRow& row, int n) {
  // The joined key is a temporary that lives until the end of the call it is passed to, so its
  // c_str() must not be stored.
  const auto key = [&prefix](const char* suffix) { return prefix + suffix; };
  WriteSpzText(stream, key("dom").c_str(), row.building, n);
  WriteSpzText(stream, key("cislo").c_str(), row.number, n);
  WriteSpzText(stream, key("typ").c_str(), row.type, n);
  WriteSpzNumber(stream, key("pp").c_str(), row.floorArea, 0, n);
  WriteSpzNumber(stream, key("balkon").c_str(), row.balcony, 0, n);
  WriteSpzNumber(stream, key("terasa").c_str(), KX_NaN, 0, n);
  WriteSpzNumber(stream, key("sklad").c_str(), row.cellar, 0, n);
  WriteSpzNumber(stream, key("garaz").c_str(), KX_NaN, 0, n);
  WriteSpzNumber(stream, key("zahrada").c_str(), row.garden, 0, n);
  WriteSpzNumber(stream, key("plocha").c_str(), row.area, 0, n);
  WriteSpzNumber(stream, key("podil").c_str(), KX_NaN, 0, n);
  WriteSpzNumber(stream, key("cena").c_str(), row.costValue, 0, n);
  WriteSpzNumber(stream, key("ocena").c_str(), row.usualPrice, 0, n);
}

// Blank rows after the written ones, up to row 5.
void WriteSpzBlankRows(TStream& stream, const char* prefix, int written) {
  // Numbering goes on from the written rows: after 3 the loop adds 4 and 5, after 5 or more it
  // adds none.
  for (int n = written + 1; n <= kSpzMinimumRows; ++n) WriteSpzPriceRow(stream, prefix, TSpzPriceRow(), n);
}

void WriteSpzPriceHead(TSpzWriteState& s, bool attached, double flats, double nonResidential, double garages,
                       double balcony, double cellar, double garage) {
  // The garage average and the balcony coefficient fill two keys apiece, the second being
  // "pr_avg_gr_statie" and "pr_koef_terasa".
  WriteSpzBool(s.stream, "chk_priloha", attached);
  WriteSpzLiteral(s.stream, "pr_budova", "");
  WriteSpzNumber(s.stream, "pr_avg_bj", flats);
  WriteSpzNumber(s.stream, "pr_avg_nbj", nonResidential);
  WriteSpzNumber(s.stream, "pr_avg_garaz", garages);
  WriteSpzNumber(s.stream, "pr_avg_gr_statie", garages);
  WriteSpzNumber(s.stream, "pr_spol_pod", KX_NaN);
  WriteSpzNumber(s.stream, "pr_koef_balkon", balcony);
  WriteSpzNumber(s.stream, "pr_koef_terasa", balcony);
  WriteSpzNumber(s.stream, "pr_koef_sklad", cellar);
  WriteSpzNumber(s.stream, "pr_koef_garaz", garage);
  WriteSpzNumber(s.stream, "pr_koef_zahrada", KX_NaN);
}

void WriteSpzObjectRows(TSpzWriteState& s) {
  // No average is worked out for a set of units: the head gets 0 for all three, with fixed
  // coefficients of 0.5 for balcony and cellar.
  WriteSpzPriceHead(s, true, 0.0, 0.0, 0.0, 0.5, 0.5, 0.0);
  // Testing the type first turns a missing "Objects" bundle into null; the loop then does not run
  // and five blank rows follow.
  TKXList* objects = s.appraisal.TestData("Objects") == dtBundle ? s.appraisal.GetBundle("Objects") : nullptr;
  TKXDataObject* recapitulation = s.appraisal.GetDataObject("Rekapitulace");
  int written = 0;
  for (std::uint16_t i = 0; objects && i < objects->GetCount(); ++i) {
    auto* object = dynamic_cast<TKXObject*>(objects->GetItem(i));
    // An object that is not a used unit, or has no method, is skipped without taking a row number,
    // so the numbers stay consecutive.
    TKXMethod* first = object && IsSpzUnitObject(*object) ? SpzFirstMethod(*object) : nullptr;
    if (!first) continue;
    TKXDataObject& method = first->GetData();
    TSpzPriceRow row;
    row.building = method.GetString("Cislo vchodu");
    row.number = method.GetString("Cislo jednotky");
    row.floorArea = method.GetDouble("Podlahova plocha");
    row.garden = method.GetDouble("Predzahradka vymera");
    row.area = method.GetDouble("Zapocitatelna plocha");
    row.costValue = method.GetDouble("Vecna hodnota");
    // Matched by the object's "Name"; without a recapitulation or a part of that name the price is
    // 0, not empty.
    row.usualPrice =
        recapitulation ? SsPartUsualPrice(*recapitulation, object->GetData().GetString("Name").c_str()) : 0.0;
    WriteSpzPriceRow(s.stream, "pr_bj_", row, ++written);
  }
  WriteSpzBlankRows(s.stream, "pr_bj_", written);
  WriteSpzBlankRows(s.stream, "pr_nbj_", 0);
}

// A missing overview and an item that is not a list both give null, which the row loop treats as
// no rows.
TKXList* SpzOverviewList(TKXDataObject* overview, const char* name) {
  return overview && overview->TestData(name) == dtList ? overview->GetList(name) : nullptr;
}

template <typename Visit>
void ForEachSpzOverviewRow(TKXList* rows, Visit&& visit) {
  for (std::uint16_t i = 0; rows && i < rows->GetCount(); ++i)
    if (auto* row = dynamic_cast<TKXDataObject*>(rows->GetItem(i))) visit(*row);
}

// The usual price per square metre over the rows whose area and price are filled in; for the
// garages, with no area worth the name, the usual price per garage.
double SpzAveragePrice(TKXList* rows, const char* areaItem, const char* priceItem, bool perRowFallback) {
  // Totals are divided once, so larger units weigh more: 50 m2 for 2,000,000 and 100 m2 for
  // 3,400,000 give 5,400,000 / 150 = 36,000, not the mean of 40,000 and 34,000.
  double areas = 0.0;
  double prices = 0.0;
  int counted = 0;
  ForEachSpzOverviewRow(rows, [&](TKXDataObject& row) {
    const double area = row.GetDouble(areaItem);
    const double price = row.GetDouble(priceItem);
    // A row lacking either value is left out of both sums; a price without its area would push the
    // average up.
    if (is_NaN(area) || is_NaN(price)) return;
    areas += area;
    prices += price;
    ++counted;
  });
  // A total area of 1 or less counts as none. Garages of area 0 priced 200,000 and 300,000 then
  // give 500,000 / 2 = 250,000, while lists without the fallback give 0.
  if (areas > 1.0) return RoundTo2Decimals(prices / areas);
  return perRowFallback && counted > 0 ? RoundTo2Decimals(prices / counted) : 0.0;
}

// Takes the number of rows already under the prefix and returns the new total, so a second list
// can continue the numbering.
int WriteSpzOverviewRows(TSpzWriteState& s, TKXList* rows, const char* prefix, int written) {
  const TSpzUnitOverview& columns = SpzUnitOverview();
  ForEachSpzOverviewRow(rows, [&](TKXDataObject& source) {
    TSpzPriceRow row;
    row.building = source.GetString("Objekt");
    row.number = source.GetString("Cislo");
    row.type = row.building;
    row.floorArea = source.GetDouble("Plocha");
    row.balcony = source.GetDouble("Plocha balkon");
    row.cellar = source.GetDouble("Plocha sklep");
    row.garden = source.GetDouble("Plocha zahrada");
    row.area = source.GetDouble("Upravena plocha");
    row.costValue = source.GetDouble(columns.costValueColumn.c_str());
    row.usualPrice = source.GetDouble(columns.usualPriceColumn.c_str());
    WriteSpzPriceRow(s.stream, prefix, row, ++written);
  });
  return written;
}

// Works without an overview too: the averages are 0, the coefficients empty and both groups blank.
void WriteSpzOverviewPriceList(TSpzWriteState& s) {
  const TSpzUnitOverview& columns = SpzUnitOverview();
  TKXDataObject* overview = s.appraisal.GetDataObject(columns.path.c_str());
  TKXList* flats = SpzOverviewList(overview, "Byty");
  TKXList* nonResidential = SpzOverviewList(overview, "Nebyty");
  TKXList* garages = SpzOverviewList(overview, "Garaze");
  const char* price = columns.usualPriceColumn.c_str();
  const auto coefficient = [overview](const char* item) { return overview ? overview->GetDouble(item) : KX_NaN; };
  WriteSpzPriceHead(s, true, SpzAveragePrice(flats, "Upravena plocha", price, false),
                    SpzAveragePrice(nonResidential, "Upravena plocha", price, false),
                    SpzAveragePrice(garages, "Plocha", price, true), coefficient("Koef byt balkon"),
                    coefficient("Koef byt sklep"), coefficient("Koef garaz"));
  // The argument is evaluated first, so the rows reach the stream before their padding.
  WriteSpzBlankRows(s.stream, "pr_bj_", WriteSpzOverviewRows(s, flats, "pr_bj_", 0));
  const int written = WriteSpzOverviewRows(s, nonResidential, "pr_nbj_", 0);
  // Garages continue the non-residential numbering: two units and two garages give rows 1 to 4,
  // and row 5 is blank.
  WriteSpzBlankRows(s.stream, "pr_nbj_", WriteSpzOverviewRows(s, garages, "pr_nbj_", written));
}

}  // namespace

void WriteSpzPriceList(TSpzWriteState& state) {
  // Tested first, so types 83 and 85 take their rows from the objects whatever their group.
  if (state.IsSetOfUnits()) {
    WriteSpzObjectRows(state);
  } else if (state.group == 7 || state.group == 9 || state.IsDevelopment()) {
    WriteSpzOverviewPriceList(state);
  } else {
    // Other types still get the head and five blank rows in both groups, marked as not attached.
    WriteSpzPriceHead(state, false, KX_NaN, KX_NaN, KX_NaN, KX_NaN, KX_NaN, KX_NaN);
    WriteSpzBlankRows(state.stream, "pr_bj_", 0);
    WriteSpzBlankRows(state.stream, "pr_nbj_", 0);
  }
}

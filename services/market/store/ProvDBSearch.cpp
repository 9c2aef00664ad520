/*
 * Turns the filled-in search criteria into SQL conditions joined by AND, with the values to bind
 * kept beside them. DefaultSearchChoice proposes the ticks, and BuildSearchQuery then walks the
 * ticked criteria and appends to one DpnSearchQuery. The placeholders are positional, so each
 * condition has to push its values at once and in the order of its question marks. Column names
 * are fixed in the code and criteria values travel as parameters.
 */
#include "services/market/store/ProvDBSearch.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "services/market/store/ProvDBRecord.h"
#include "platform/rtl/text/Cp1250.h"

#include <algorithm>
#include <cmath>

namespace {

// Both zero and the empty value of a Dword count as not filled.
bool DpnFilled(std::uint32_t value) { return value != 0 && value != kEmptyDword; }

void AddCondition(DpnSearchQuery& query, const char* condition) {
  if (!query.where.empty()) query.where += " AND ";
  query.where += condition;
}

void AddEqual(DpnSearchQuery& query, const char* column, std::int64_t value) {
  AddCondition(query, (AnsiString(column) + " = ?").c_str());
  query.values.emplace_back(value);
}

// The area within the tolerance either way; an empty or zero area of the criteria asks nothing.
void AddArea(DpnSearchQuery& query, const char* column, double area, double tolerance) {
  // The column tests nothing for an area that is NaN, zero or negative, even when its tick is set.
  if (std::isnan(area) || area <= 0) return;
  AddCondition(query, (AnsiString(column) + " BETWEEN ? AND ?").c_str());
  // A tolerance of 25 gives a share of 0.25, so an area of 80 asks for 60 to 100. A negative
  // tolerance counts as 0, which keeps the lower bound from passing the upper one.
  const double share = std::max(tolerance, 0.0) / 100;
  query.values.emplace_back(area * (1 - share));
  query.values.emplace_back(area * (1 + share));
}

}  // namespace

DpnSearchChoice DefaultSearchChoice(const TKXDataObject& criteria_) {
  auto& criteria = const_cast<TKXDataObject&>(criteria_);
  DpnSearchChoice choice;
  choice.type = DpnFilled(criteria.GetDword("Typ nemovitosti"));
  const std::uint8_t region = criteria.GetByte("Region"), district = criteria.GetByte("Okres");
  choice.region = region != 0 && region != kEmptyByte;
  choice.district = district != 0 && district != kEmptyByte;
  choice.municipality = DpnFilled(criteria.GetDword("Obec"));
  choice.cadastralArea = DpnFilled(criteria.GetDword("KU"));
  return choice;
}

DpnSearchQuery BuildSearchQuery(const TKXDataObject& criteria_, const DpnSearchChoice& choice) {
  auto& criteria = const_cast<TKXDataObject&>(criteria_);
  DpnSearchQuery query;
  // The eight equality conditions from here depend on the tick alone; an empty item that is ticked
  // is compared with its empty value.
  if (choice.type) AddEqual(query, "typ", criteria.GetDword("Typ nemovitosti"));
  if (choice.region) AddEqual(query, "region", criteria.GetByte("Region"));
  if (choice.district) AddEqual(query, "okres", criteria.GetByte("Okres"));
  if (choice.municipality) AddEqual(query, "obec", criteria.GetDword("Obec"));
  if (choice.cadastralArea) AddEqual(query, "ku", criteria.GetDword("KU"));
  if (choice.construction) AddEqual(query, "konstrukce", criteria.GetDword("Konstrukce"));
  if (choice.kind) AddEqual(query, "druh", criteria.GetDword("Druh nemovitosti"));
  if (choice.count) AddEqual(query, "pocet", criteria.GetDword("Pocet"));
  const std::int32_t state = criteria.GetInt32("Stav");
  if (choice.state && state != -1 && state != kEmptyInt32) AddEqual(query, "stav", state);
  const AnsiString street = ProvDBFoldedText(criteria.GetString("Ulice").c_str());
  if (choice.street && !street.empty()) {
    // This finds the text anywhere in the street, and a percent sign in it is an ordinary
    // character, unlike with LIKE.
    AddCondition(query, "instr(ulice_hledani, ?) > 0");
    query.values.emplace_back(cp1250::ToUtf8(street));
  }
  const std::uint32_t connections = criteria.GetDword("Pripojky");
  if (choice.connections && DpnFilled(connections)) {
    // The mask is bound twice because a card must have all the bits asked for: a criterion of 5
    // finds cards with 5 or 7, not one with 4.
    AddCondition(query, "(pripojky & ?) = ?");
    query.values.emplace_back(std::int64_t(connections));
    query.values.emplace_back(std::int64_t(connections));
  }
  if (choice.usableArea) AddArea(query, "uzitna_plocha", criteria.GetDouble("UPlocha"), choice.tolerance);
  if (choice.builtArea) AddArea(query, "zastavena_plocha", criteria.GetDouble("ZPlocha"), choice.tolerance);
  if (choice.plotArea) AddArea(query, "plocha_pozemku", criteria.GetDouble("PPlocha"), choice.tolerance);
  return query;
}

/*
 * Keeps the rows of a unit overview in step with their type lists and builds the choice tables
 * shown for them. Rows refer to a type by its "Id", not by pointer, with kEmptyWord meaning no
 * type; so deleting a type has to clear the rows that name it, and editing types refills the empty
 * ones. Flats and non-residential units draw "Idx jednotka" from one shared counter, which lets
 * the garage owner table identify both by a single number. TOverviewChoices fills its rows first
 * and links the texts to them last.
 */
#include "appraisal/methods/cost/areas/UnitOverviewRows.h"

#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/RecordWalk.h"
#include "appraisal/document/cost/CostRounding.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cmath>

namespace {

double OverviewValueOrZero(TKXDataObject& record, const char* item) {
  const double value = record.GetDouble(item);
  return std::isnan(value) ? 0.0 : value;
}

// The first type serves as the default for new and typeless rows; a missing or empty list gives
// null, which callers must handle.
TKXDataObject* FirstOverviewType(TKXList* types) {
  if (!types || types->GetCount() == 0) return nullptr;
  return static_cast<TKXDataObject*>(types->GetItem(0)->GetInternalData());
}

// The walk runs on to the end of the list, but the first match is kept should an id occur twice.
TKXDataObject* OverviewTypeById(TKXList* types, std::uint16_t id) {
  TKXDataObject* found = nullptr;
  ForEachRecord(types, [&](TKXDataObject* type) {
    if (!found && type->GetWord("Id") == id) found = type;
  });
  return found;
}

struct OverviewCoefficientNames {
  const char* floor;
  const char* cellar;
  const char* balcony;
};

}  // namespace

const char* OverviewUnitListName(OverviewUnitKind kind) {
  switch (kind) {
    case OverviewUnitKind::Flats: return "Byty";
    case OverviewUnitKind::NonResidential: return "Nebyty";
    default: return "Garaze";
  }
}

const char* OverviewTypeListName(OverviewUnitKind kind) {
  switch (kind) {
    case OverviewUnitKind::Flats: return "Typy bytu";
    case OverviewUnitKind::NonResidential: return "Typy nebytu";
    default: return "Typy garazi";
  }
}

void RecomputeOverviewRowAreas(TKXDataObject& row) {
  const double floor = OverviewValueOrZero(row, "Plocha");
  const double balcony = OverviewValueOrZero(row, "Plocha balkon");
  const double cellar = OverviewValueOrZero(row, "Plocha sklep");
  row.SetDouble("Upravena plocha", floor + balcony + cellar);
  // With floor 60, balcony 30 and cellar 4 the balcony counts min(15, 12) = 12, so the counted
  // area is 60 + 12 + 2 = 74, while "Upravena plocha" is the full 94.
  const double balconyShare = std::min(0.5 * balcony, 0.2 * floor);
  row.SetDouble("Zapocitatelna plocha",
                RoundTo2Decimals(floor) + RoundTo2Decimals(balconyShare) + RoundTo2Decimals(0.5 * cellar));
}

void ApplyFlatTypeCoefficient(TKXDataObject& row, TKXList* flatTypes) {
  if (TKXDataObject* type = OverviewTypeById(flatTypes, row.GetWord("Typ prostoru")))
    row.SetDouble("Koef typu", type->GetDouble("Koeficient"));
}

// Writes the same "Upravena plocha" that RecomputeOverviewRowAreas fills with a plain sum, so the
// later call decides the value. Coefficients 1, 0.5 (cellar) and 0.5 (balcony) on areas 60, 4 and
// 10 give 60 + 2 + 5 = 67, each part rounded on its own.
void RecomputeWeightedAreas(TKXDataObject& overview, OverviewUnitKind kind) {
  const OverviewCoefficientNames names = kind == OverviewUnitKind::Flats
                                             ? OverviewCoefficientNames{"Koef byt", "Koef byt sklep", "Koef byt balkon"}
                                             : OverviewCoefficientNames{"Koef nebyt", "Koef nebyt sklep", "Koef nebyt balkon"};
  const double floor = OverviewValueOrZero(overview, names.floor);
  const double cellar = OverviewValueOrZero(overview, names.cellar);
  const double balcony = OverviewValueOrZero(overview, names.balcony);
  ForEachRecord(overview.GetList(OverviewUnitListName(kind)), [&](TKXDataObject* row) {
    row->SetDouble("Upravena plocha", RoundTo2Decimals(floor * OverviewValueOrZero(*row, "Plocha")) +
                                          RoundTo2Decimals(cellar * OverviewValueOrZero(*row, "Plocha sklep")) +
                                          RoundTo2Decimals(balcony * OverviewValueOrZero(*row, "Plocha balkon")));
  });
}

void PrepareNewOverviewRow(TKXDataObject& overview, OverviewUnitKind kind, TKXDataObject& row) {
  if (kind != OverviewUnitKind::Garages) {
    // The counter is stored back at once and is not lowered when a row is deleted, so a garage
    // pointing at a deleted unit does not come to point at a newer one.
    const std::uint32_t index = overview.GetDword("Base index") + 1;
    overview.SetDword("Base index", index);
    row.SetDword("Idx jednotka", index);
  }
  TKXDataObject* first = FirstOverviewType(overview.GetList(OverviewTypeListName(kind)));
  if (!first) {
    // A row left without a type here gets one from ApplyEditedOverviewTypes once the list has an
    // entry.
    row.SetWord("Typ prostoru", kEmptyWord);
    return;
  }
  row.SetWord("Typ prostoru", first->GetWord("Id"));
  // Non-residential units copy the coefficient here as flats do, but only flats have it refreshed
  // after types are edited.
  if (kind != OverviewUnitKind::Garages) row.SetDouble("Koef typu", first->GetDouble("Koeficient"));
}

void NumberNewOverviewType(TKXList& types, TKXDataObject& type) {
  // Starting at 0 gives the first type of an empty list the id 1. Ids 1, 2 and 5 lead to 6: gaps
  // are not filled.
  std::uint16_t largest = 0;
  ForEachRecord(&types, [&](TKXDataObject* each) { largest = std::max(largest, each->GetWord("Id")); });
  type.SetWord("Id", std::uint16_t(largest + 1));
}

void ForgetDeletedOverviewType(TKXDataObject& overview, OverviewUnitKind kind, std::uint16_t typeId) {
  ForEachRecord(overview.GetList(OverviewUnitListName(kind)), [&](TKXDataObject* row) {
    // Only the reference is cleared; a coefficient copied earlier into "Koef typu" stays in the
    // row.
    if (row->GetWord("Typ prostoru") == typeId) row->SetWord("Typ prostoru", kEmptyWord);
  });
}

void ApplyEditedOverviewTypes(TKXDataObject& overview, OverviewUnitKind kind) {
  TKXList* types = overview.GetList(OverviewTypeListName(kind));
  TKXDataObject* first = FirstOverviewType(types);
  ForEachRecord(overview.GetList(OverviewUnitListName(kind)), [&](TKXDataObject* row) {
    // With no types left there is nothing to assign, and the rows stay unchanged.
    if (!first) return;
    // Must come before the coefficient is taken, so that a flat without a type gets the first
    // type's coefficient in the same pass.
    if (row->GetWord("Typ prostoru") == kEmptyWord) row->SetWord("Typ prostoru", first->GetWord("Id"));
    if (kind == OverviewUnitKind::Flats) ApplyFlatTypeCoefficient(*row, types);
  });
}

// The row's text stays null for now: a growing texts_ may move its strings, and a pointer taken
// here could dangle. Both vectors grow together, so row i belongs to text i.
void TOverviewChoices::Add(std::uint32_t id, std::string text) {
  items_.push_back(PlainSelItem(id, nullptr));
  texts_.push_back(std::move(text));
}

// Ends each rebuild, once. Count() relies on the end row being there, and the loop runs over the
// texts so that the end row gets none.
void TOverviewChoices::Finish() {
  items_.push_back(kSelItemEndRow);
  // The texts are in place now; vectors no longer move them.
  for (std::size_t i = 0; i < texts_.size(); ++i) items_[i].text = texts_[i].c_str();
}

// Clearing frees the old texts and rows, so a pointer taken from Items() earlier must be fetched
// again after any rebuild.
void TOverviewChoices::RebuildTypes(TKXList* types) {
  items_.clear();
  texts_.clear();
  ForEachRecord(types, [&](TKXDataObject* type) { Add(type->GetWord("Id"), type->GetString("Nazev").c_str()); });
  Finish();
}

void TOverviewChoices::RebuildGarageOwners(TKXDataObject& overview) {
  items_.clear();
  texts_.clear();
  // Id 0 stands for a garage without an owner.
  Add(0, "žádný"_cp);
  const std::pair<const char*, const char*> kinds[] = {{"Byty", "byt č. "_cp}, {"Nebyty", "nebytový prostor č. "_cp}};
  for (const auto& [list, prefix] : kinds) {
    ForEachRecord(overview.GetList(list), [&](TKXDataObject* unit) {
      // A flat numbered 12 in building A reads "byt č. 12, objekt A"; without a building the part
      // from the comma on is left out.
      std::string text = std::string(prefix) + unit->GetString("Cislo").c_str();
      const std::string building = unit->GetString("Objekt").c_str();
      if (!building.empty()) text += ", objekt " + building;
      Add(unit->GetDword("Idx jednotka"), std::move(text));
    });
  }
  Finish();
}

void TOverviewChoices::RebuildRecords(TKXList* records, const char* idItem, const char* textItem) {
  items_.clear();
  texts_.clear();
  ForEachRecord(records, [&](TKXDataObject* record) {
    Add(record->GetDword(idItem), record->GetString(textItem).c_str());
  });
  Finish();
}

void CopyOverviewState(TKXDataObject* current, TKXDataObject* future, bool intoFuture) {
  // Assign overwrites the target record, so the direction flag decides which of the two states is
  // lost.
  if (!current || !future) return;
  if (intoFuture)
    future->Assign(current);
  else
    current->Assign(future);
}

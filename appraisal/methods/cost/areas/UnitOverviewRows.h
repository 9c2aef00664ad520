#pragma once

#include "core/classes/KXBasic.h"

#include <cstdint>
#include <string>
#include <vector>

class TKXDataObject;
class TKXList;

// The unit overview of a developer project ("Prehled jednotek", DC_PREHLED_JEDNOTEK): its three
// unit lists, the types of each kind and the areas derived from them.
enum class OverviewUnitKind : std::uint8_t { Flats, NonResidential, Garages };

// The list of units and the list of types of the kind ("Byty"/"Typy bytu" ...).
const char* OverviewUnitListName(OverviewUnitKind kind);
const char* OverviewTypeListName(OverviewUnitKind kind);

// "Upravena plocha" as the plain sum of floor, balcony and cellar areas, and "Zapocitatelna
// plocha", where the balcony counts half but at most one fifth of the floor area and the
// cellar half. Empty areas count as 0.
void RecomputeOverviewRowAreas(TKXDataObject& row);

// A flat takes the "Koeficient" of its type as "Koef typu"; a type that is not in the list
// leaves it as it was.
void ApplyFlatTypeCoefficient(TKXDataObject& row, TKXList* flatTypes);

// "Upravena plocha" of every flat (or non-residential unit) weighted by the overview's three
// coefficients of that kind; an empty coefficient or area counts as 0.
void RecomputeWeightedAreas(TKXDataObject& overview, OverviewUnitKind kind);

// A new row of the kind: flats and non-residential units get the next "Base index" as their
// "Idx jednotka", every kind the first type of its list (flats also its coefficient).
void PrepareNewOverviewRow(TKXDataObject& overview, OverviewUnitKind kind, TKXDataObject& row);

// A type added to the list gets the largest "Id" of the list + 1.
void NumberNewOverviewType(TKXList& types, TKXDataObject& type);
// The units of the kind that used the deleted type's id lose their type.
void ForgetDeletedOverviewType(TKXDataObject& overview, OverviewUnitKind kind, std::uint16_t typeId);
// After a type was edited: units without a type get the first type; flats take their type's
// coefficient again (a flat that had no type the first type's).
void ApplyEditedOverviewTypes(TKXDataObject& overview, OverviewUnitKind kind);

// A choice table that owns its texts, ended by the end row.
class TOverviewChoices {
 public:
  TOverviewChoices() { Finish(); }
  TOverviewChoices(const TOverviewChoices&) = delete;
  TOverviewChoices& operator=(const TOverviewChoices&) = delete;

  const SelItem* Items() const { return items_.data(); }
  // The rows before the end row.
  std::size_t Count() const { return items_.size() - 1; }
  // One row per type of the list: its "Id" and "Nazev".
  void RebuildTypes(TKXList* types);
  // The owner of a garage: "žádný", then every flat and every non-residential unit by its
  // "Idx jednotka", with its number and building.
  void RebuildGarageOwners(TKXDataObject& overview);
  // One row per record of the list: its Dword idItem and its String textItem.
  void RebuildRecords(TKXList* records, const char* idItem, const char* textItem);

 private:
  void Add(std::uint32_t id, std::string text);
  void Finish();

  std::vector<SelItem> items_;
  std::vector<std::string> texts_;
};

// The copy between the states of a frame: into the future state from the current one or into
// the current state from the future one. Nothing happens unless both records exist.
void CopyOverviewState(TKXDataObject* current, TKXDataObject* future, bool intoFuture);

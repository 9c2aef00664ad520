#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXList;

// The overview of flats, non-residential units and garages that reports print, with its
// totals, and the yield method's coefficient tables of the HS edition.

// The "Nazev" of the first type whose "Id" is the id; empty when none has it.
AnsiString FlatTypeName(TKXList* types, std::uint16_t id);

// "Prehled jednotek": the kind flags from the low byte of "Typ seznamu jednotek" (the
// overview's own wording: "IsPrehledAny" for kind 0), each unit's type text and the sums of the
// three groups, written into the overview itself and made afresh on every call. The areas
// carry an empty value into their sum; the prices skip it.
void FillUnitOverviewTotals(TKXDataObject& overview);

// "Prehled jednotek BD": the kind flags ("IsPrehledAny" for any kind but 0) and the totals of
// the listed units of the kind ("Jednotky" typed in, "Jednotky KN" from the cadastre): counted
// areas to hundredths, prices to whole crowns, entries without a number skipped.
void FillBuildingUnitOverviewTotals(TKXDataObject& overview);

// "VynosByty", "VynosNebyty", "VynosGaraze" when a unit of the group is "Present", and
// "IsVynos" when any is.
void FillUnitYieldFlags(TKXDataObject& overview, TKXDataObject& record);

// The yield method's coefficient lists as the template finds them; null for a missing one.
struct CoefficientLists {
  TKXList* size = nullptr;
  TKXList* floor = nullptr;
  TKXList* orientation = nullptr;
};

// The three lists side by side into the record's table ("KoeficientyByty" or
// "KoeficientyNebyty"), one row per entry of the longest list; nothing when a list is missing.
void FillCoefficientTable(const CoefficientLists& lists, TKXDataObject& record, const char* table);

#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class ChoiceTable;
class TKXDataObject;

// What the unit dialog ("LV - Jednotka") changes in its unit record (DC_LV_JEDNOTKA) as the
// user edits it. The dialog refreshes its controls afterwards.

// The unit's kinds of share ("TypPodiluCode").
inline constexpr std::uint32_t kShareOnHouseAndLand = 1;
inline constexpr std::uint32_t kShareOnHouseOnly = 2;

// A unit not kept by hand loses what the cadastre supplied (use and kind of unit) and its
// verified mark; true then. A manual unit keeps them; false. The building stays: the user chose
// it, and the next verification looks the unit up in it.
bool ResetUnitVerification(TKXDataObject& unit);
// Forgets the unit's cadastre identifiers "Id", "IdLV", "IdStavba" and "IdParcela".
void ClearUnitIdentifiers(TKXDataObject& unit);
// The unit is taken out of manual entry: its number "CP" is the first of its building parts.
void TakeUnitNumberFromParts(TKXDataObject& unit);

// The user chose the building the unit stands in: "StavbaIdx", its text "Stavba" when the
// choices hold it, and from a verified building of the deeds in use its cadastre identifier
// and part of town.
void ChooseUnitBuilding(TKXDataObject* identification, TKXDataObject& unit, std::uint32_t building,
                        const ChoiceTable& buildings);

// The house share's numerator (or denominator) changed: with "dtto" and a share on house and
// land the land share follows it.
void UnitHouseShareChanged(TKXDataObject& unit, bool numerator);
// With "dtto" the land share is the house share.
void UnitDittoChanged(TKXDataObject& unit);
// A share only on the house has no land share; a share on both that the user chose starts
// from the house share.
void UnitShareKindChanged(TKXDataObject& unit, std::uint32_t kind, bool byUser);

// Why the typed entrance number is refused, or null: at most four characters, not "0".
const char* EntranceNumberRefusal(const char* text);
// Why a typed share number is refused, or null: it must be at least 1.
const char* UnitShareRefusal(std::int64_t value);

// Why a registered unit may not be closed (a share above 1/1, the house's first), or null.
const char* UnitCloseRefusal(TKXDataObject& unit);
// "CPAll" on closing: "CP", or the building parts joined by "," when there are parts and the
// number is empty or the unit is not verified.
void FinishUnitEditing(TKXDataObject& unit);

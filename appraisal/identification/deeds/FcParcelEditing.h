#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

class TKXDataObject;
class TKXDateTime;

// The rules of the functional unit's parcel dialog over a parcel (DC_LV_POZEMEK) of the
// identification's future state, without its window.

// "ParcelniCislo" from "PCKmen" and "PCPoddeleni": "St. " before a building parcel's number
// ("CislovaniCode" 0), "/" and the subdivision when there is one.
void FcParcelNumberChanged(TKXDataObject& parcel);
// "TypAPuvodParcely": "TypParcely", for a parcel of the simplified evidence ("TypParcelyCode" 1)
// followed by " (EN)", " (PK)" or " (GP)" after its "PuvodParcelyCode" 0, 1 or 2.
void FcParcelTypeChanged(TKXDataObject& parcel);

// The geometric plan's number: empty, or only digits, "-" and "/".
AnsiString FcPlanNumberRefusal(const char* text);
// The plan's date: empty, or a date from 1.1.2000 to today; the parser's own message for a text
// that is no date.
AnsiString FcPlanDateRefusal(const char* text, const TKXDateTime& today);

// The close checks of the parcel dialog in mode 0 (read from the cadastre: the share alone) or
// 1; empty when the parcel passes.
AnsiString FcParcelCloseCheck(TKXDataObject& parcel, std::uint8_t mode);

// Takes the building out of the parcel: no longer its part, removed from the future state, and
// every link of the future state's parcels, units and building rights to it emptied.
void RemoveFcParcelBuilding(TKXDataObject& identification, TKXDataObject& parcel);

// Appends to the parcel's "Puvodni pozemky" a reference to the current state's parcel of that
// "Index", named by number and deed; false when the current state holds no such parcel.
bool AddFcSourceParcel(TKXDataObject& identification, TKXDataObject& parcel, std::uint32_t index);
// Deletes the first source parcel row of that "Index".
void DeleteFcSourceParcel(TKXDataObject& parcel, std::uint32_t index);

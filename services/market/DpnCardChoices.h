#pragma once

#include "core/classes/KXBasic.h"
#include "platform/rtl/text/AnsiString.h"

class TKXDataObject;

// What the card of the comparables database ("DC_DPN_ITEM") offers for its coded items, and the
// rule a card must meet to be stored. The tables end with kSelItemEndRow.

extern const SelItem DpnPropertyTypeItems[];  // "Typ nemovitosti" 1-9
extern const SelItem DpnConstructionItems[];  // "Konstrukce" 0-5
extern const SelItem DpnStateItems[];         // "Technicky stav", "Technicky stav jednotky" 0-4
extern const SelItem DpnHeatingItems[];       // "Vytapeni" 0-6
extern const SelItem DpnPriceSourceItems[];   // "Zdroj ceny" 0-2
extern const SelItem DpnDealItems[];          // "Typ obchodu" 0-1
// Bit masks: "Pripojky", "Okoli nemovitosti" (the findings' "Druh polohy") and "Druh dopravy".
extern const SelItem DpnConnectionBits[];
extern const SelItem DpnSurroundingBits[];
extern const SelItem DpnTransportBits[];

// The type of a parcel: its card has no building.
inline constexpr std::uint32_t kDpnParcelType = 4;

// The text of the row with the id; null when the table has none.
const char* DpnChoiceText(const SelItem* table, std::uint32_t id);

// Why the card cannot be stored: it needs a type and a purchase or usual price of at least 1;
// empty when it can.
AnsiString DpnCardRefusal(TKXDataObject& card);

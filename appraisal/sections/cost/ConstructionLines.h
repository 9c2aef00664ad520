#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TKXDataObject;
class TKXList;
class TKXReview;

// The construction lines of the cost assessment ("Posouzeni nakladu"): the client's budget as a
// table of constructions, filled by hand, from a template or from the cost method, and the
// choices the page offers for them.

// Empties "Manualni Vybaveni" and fills it with the 27 usual constructions of a budget.
void PrefillConstructionLines(TKXDataObject& assessment);

// Replaces "Manualni Vybaveni" by the constructions of the main buildings' cost method (the
// future state's for a reconstruction, class 3); false, changing nothing, without that method.
bool TransferConstructionLines(TKXReview& review, TKXDataObject& assessment, std::uint8_t buildingClass);

// Fills an empty "Automaticke Vybaveni" with the constructions of the future state's cost
// method, followed by the land method's unfinished other structures with their completion.
void FillAutomaticConstructionLines(TKXReview& review, TKXDataObject& assessment);

// Numbers the lines 1, 2, ... in list order.
void RenumberConstructionLines(TKXList* lines);

// The lines the green-mortgage prices are taken from, by "Typ konstrukce": the automatic ones
// for 3, the manual ones for 4 and 6, none otherwise.
TKXList* PriceSourceLines(TKXDataObject& assessment);
// The caption of a line in the menu of prices: "Konstrukce (Cena Kč)".
AnsiString PriceMenuCaption(TKXDataObject& line);
// Copies the price of the source line into the green line; false when either is missing.
bool TakeGreenPrice(TKXDataObject& assessment, std::uint16_t greenLine, std::uint16_t sourceLine);

// A choice of the buildings the reconstruction costs belong to.
struct ValuedBuildingChoice {
  std::int32_t id;
  AnsiString text;
};
// The valued buildings of the state (future for class 3) by section (main buildings, other
// structures, accessories), each with the "IdxStavbaLV" of its first method, then the choice
// −1 "Neuvedeno" (or "Ve věcné hodnotě není uvedena žádná stavba" when there is no building).
// Objects without a method have nothing to offer and are left out.
std::vector<ValuedBuildingChoice> ValuedBuildingChoiceList(TKXReview& review, std::uint8_t buildingClass);

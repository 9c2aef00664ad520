#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <memory>

struct AppraisalCodes;
class TKXDataClass;
class TKXDataClassObject;
class TKXDataObject;
class TKXMethod;
class TKXReview;

// The long text of a heating code in the banks' heating table ("ústřední / etážové - plyn");
// empty for a code the table lacks.
AnsiString BankHeatingText(std::uint32_t heating);
// The text of a construction characteristic (1 to 6); empty for any other code.
AnsiString BankConstructionText(std::uint32_t construction);

// A title page's construction and heating texts (left unwritten for a code the tables lack),
// counts of units and parking places of the building's data, and the house types, layout and
// orientation of its results; suffix "" for the current state, " BS" for the future one.
void FillBankBuildingTexts(TKXDataObject& data, TKXDataObject& results, const char* suffix, TKXDataObject& record);

// One valued building of a bank's title page, of the item class: the cost method's data and
// results of the states the state class (1, 2 or 3) shows, their texts, the land area of the
// first land object (0 without one) and the degree of completion. For class 3 the future
// state comes from the first future building valued on the same building of the title deeds.
std::unique_ptr<TKXDataClassObject> BuildBankTitleItem(TKXReview& review, TKXMethod& method, std::uint8_t stateClass,
                                                       TKXDataClass& itemClass);

// The same with the label of the title deeds' unit the building is valued on ("CpCj", without
// deed number and cadastral area) and the unit's share in the common parts ("SPodil 1",
// "SPodil 2"); the three stay empty for a building on no unit of the deeds in use.
std::unique_ptr<TKXDataClassObject> BuildTitleBuildingItem(TKXReview& review, TKXMethod& method,
                                                           std::uint8_t stateClass, TKXDataClass& itemClass);

// Fills the record's "Items" with the first valued building and, for sets of buildings or
// units (property group 8), every further one; each headed by the property type's caption.
void FillBankTitleItems(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record);

// "PG", "PPC" and "ZPC": the garages, floor areas and counted areas of the buildings in the
// record's "Items", from each item's copies of its building's data and results; an empty
// figure adds nothing, and without items each is 0.
void FillBankBuildingTotals(TKXDataObject& record);

// A bank's own item of one valued building in the state class.
using TBankTitleItemFiller = std::unique_ptr<TKXDataClassObject> (*)(TKXReview& review, TKXMethod& method,
                                                                     std::uint8_t stateClass);
// The same with the items the bank's filler makes.
void FillBankTitleItems(TKXReview& review, const AppraisalCodes& codes, TKXDataObject& record,
                        TBankTitleItemFiller fill);

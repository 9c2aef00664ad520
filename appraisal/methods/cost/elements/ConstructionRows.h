#pragma once

#include "platform/rtl/text/Cp1250Literal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class TKXDataObject;
class TKXList;
class TKXString;

// The construction elements of a building valued by the cost method, kept as two lists of the
// method data: the element rows ("Vybaveni") with their volume shares and the analytic-wear rows
// ("Opotrebeni.Items") with their lifetimes. The frame edits them through these routines so that
// both lists stay numbered alike.

// Element kinds beyond the building kinds: shares from the RTS price system, or from the ÚRS
// price system (no rows are kept then).
inline constexpr std::uint32_t kElementKindRts = 201;
inline constexpr std::uint32_t kElementKindUrs = 202;

// The element list of a kind: the names (code page 1250) in element order and each one's share
// in tenths of a per cent (0 where the table has no figure).
struct ElementTable {
  std::vector<const char*> names;
  std::vector<std::uint16_t> shares;
};

// The kind the rows follow for the variant (0 catalogue, 1 price regulation), the building type
// "Typ", the price source (0 RTS, 1 ÚRS, 2 manual) and the share rule (0 by building type, 1 by
// the catalogue). None in the budget variant.
std::optional<std::uint32_t> ChooseElementKind(std::uint8_t variant, std::int32_t buildingType,
                                               std::uint8_t priceSource, std::uint8_t shareRule);

// The table of a kind: the RTS elements with the given shares for kind 201, nothing for 202, the
// elements and shares of the building type otherwise (nothing for an unknown type).
ElementTable ElementTableOf(std::uint32_t kind, std::int32_t buildingType, std::span<const std::uint16_t> rtsShares);

// The lists of the method data; null when the record lacks them.
TKXList* ElementRows(TKXDataObject* method);
TKXList* AnalyticRows(TKXDataObject* method);
// The element list the variant edits: the budget composition ("Skladba") in the budget variant,
// the element rows otherwise.
TKXList* VariantElementRows(TKXDataObject* method, std::uint8_t variant);

// Empties both lists and creates an element row and an analytic row per table element,
// numbered from 1.
void BuildConstructionRows(TKXDataObject* method, const ElementTable& table);
// Re-sets the shares of the rows the table covers; added elements keep theirs.
void RefreshConstructionShares(TKXDataObject* method, const ElementTable& table);
// Refreshes the shares when the kind is the stored one and both lists hold rows, rebuilds both
// lists and stores the kind otherwise. True when the lists were rebuilt.
bool UpdateConstructionRows(TKXDataObject* method, std::uint32_t kind, const ElementTable& table);

// Keeps the analytic list in step with an added, deleted or renamed element.
void InsertAnalyticRow(TKXDataObject* method, TKXDataObject* element);
void DeleteAnalyticRows(TKXDataObject* method, std::uint8_t number);
void RenameAnalyticRows(TKXDataObject* method, TKXDataObject* element);

// Appends an element the appraiser adds: marked as added and numbered after the last row.
TKXDataObject* AppendAddedElement(TKXDataObject* method);
// Marks an element the sheet has just put at the end of its list as added, numbered by the
// list's new row count.
void MarkAddedElement(TKXDataObject* element, std::uint16_t rowCount);
// Only added elements may be deleted.
bool CanDeleteElement(TKXDataObject* element);
// After an element was taken out of the list: the greater numbers move one lower, in both lists,
// and the element's analytic rows go.
void RenumberAfterElementDeletion(TKXDataObject* method, std::uint8_t number);
// The same for a list of the variant, with the analytic rows kept in step.
void RenumberAfterElementDeletion(TKXDataObject* method, TKXList* elements, std::uint8_t number);

// The question before a row is deleted (code page 1250).
TKXString DeleteRowQuestion(std::uint8_t number, const TKXString& name);

// A divided element: its analytic rows share the number. A row can be deleted only while another
// shares its number; its share then goes to the first remaining one.
bool CanDeleteAnalyticRow(TKXList* rows, std::uint16_t position);
void DeleteAnalyticRow(TKXList* rows, std::uint16_t position);
// The share of a part taken out of the list goes to the first remaining part of its element.
void PassOnDeletedShare(TKXList* rows, std::uint8_t number, double share);
// Halves the row's share into a copy right after it; false (nothing changed) below 1.001 %.
bool SplitAnalyticRow(TKXList* rows, std::uint16_t position);
// The picture index showing how the row belongs to a divided element.
int AnalyticRowPicture(TKXList* rows, std::uint16_t position);

// The recommended lifetime of the element ("dopor. živ."), e.g. "  30 -  80 let"; empty for an
// unknown type.
TKXString RecommendedLifetimeText(std::int32_t buildingType, std::uint8_t number);

enum class LifetimeChoice : std::uint8_t { minimum, mean, maximum };
// The total lifetime the choice takes from the range, never below a known age.
std::uint16_t ChosenTotalLifetime(std::uint8_t minimum, std::uint8_t maximum, LifetimeChoice choice,
                                  std::uint16_t age);
// Sets the chosen total lifetime of every analytic row and completes the row's wear.
void ApplyTotalLifetime(TKXDataObject* method, std::int32_t buildingType, LifetimeChoice choice);
// Sets the typed initial age of every analytic row and completes the row's wear; false, with
// nothing changed, when the text is not a whole number.
bool ApplyInitialAge(TKXDataObject* method, const TKXString& text);
inline constexpr const char* kInitialAgeRefusal = "Chybně zadané výchozí stáří."_cp;

// Completes an analytic row after its age, remaining or total lifetime or wear was edited.
void CompleteAnalyticRow(TKXDataObject* row, std::uint8_t editedField);

// The element sheet's columns whose edit changes other items of the row.
enum ElementColumn : std::uint8_t {
  kElementColumnManual = 6,
  kElementColumnSubstandard = 7,
  kElementColumnStandard = 8,
  kElementColumnAboveStandard = 9,
  kElementColumnMissing = 10,
  kElementColumnCompletion = 14,
  kElementColumnDemolition = 16,
};
// Keeps the row consistent after an edit of the column: at most one rating, a missing element
// neither rated nor priced by hand, and an element not complete or partly demolished marked as
// affected by reconstruction.
void ApplyElementEdit(TKXDataObject* element, std::uint8_t column);
// A description picked from the equipment catalogue; its class 3 marks a missing element,
// which then costs nothing.
inline constexpr std::uint16_t kDescriptionClassMissing = 3;
void ApplyDescriptionChoice(TKXDataObject* element, const TKXString& description, std::uint16_t descriptionClass);

// The completion of every element row and of the total, in per cent.
void SetCompletion(TKXDataObject* method, double completion);
void SetCompletion(TKXDataObject* method, TKXList* elements, double completion);
// The element summary: each row's name, with " - " and its description when it has one,
// separated by ", ".
TKXString ElementSummary(TKXDataObject* method);
TKXString ElementSummary(TKXList* elements);

// The share of an added element from its price and the sum of the list's prices (including it).
double DerivedShare(double price, double priceSum);
// The sum of "Cena" over a list's rows.
double SumOfPrices(TKXList* rows);
// The price typed in the dialog of an added element (already in its list): kept as its price
// as well, and with "Přepočíst podíl" set its share follows from the prices of the variant's list
// ("Vybaveni" in variant 0, "Skladba" in variant 2, none in variant 1).
void ApplyAddedElementPrice(TKXDataObject* method, std::uint8_t variant, TKXDataObject* element, double price);
// "Přepočíst podíl" was set: the share follows from the stored price.
void RederiveAddedElementShare(TKXDataObject* method, std::uint8_t variant, TKXDataObject* element);

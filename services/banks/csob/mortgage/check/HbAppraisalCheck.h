#pragma once

#include <cstdint>

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;
class TKXReview;

// The mortgage bank's check of an appraisal of its group, run after the check every bank
// requires. Errors stop the sending, warnings are the user's to accept. Each entry names the
// card that holds the item and carries the item's key for the window to focus. The only change
// it makes: for an appraisal without a future state the recapitulation's minimum usual price is
// emptied. The result is always 0.
int CheckHbAppraisal(TKXReview& review, TKXConsistList& list);

// The parts of the check; the card name (code page 1250) starts every message.
// The valuation of a unit: construction, orientation, layout and its area rows.
void CheckUnitCard(TKXDataObject& method, const char* card, TKXConsistList& list);
// One unit of the unit overview at its 1-based position in its list.
void CheckUnitOverviewRow(TKXDataObject& unit, const char* card, std::uint32_t position, TKXConsistList& list);
// The valuation of a building; withHouse adds a family house's apartments and its floors.
void CheckBuildingCard(TKXDataObject& method, const char* card, bool withHouse, TKXConsistList& list);
// The area rows of a unit (its list "Jednotky").
void CheckUnitAreaRows(TKXDataObject& unit, const char* card, TKXConsistList& list);
// The floors of a building (its list "Podlazi") with the rooms of each floor.
void CheckBuildingFloors(TKXDataObject& method, const char* card, TKXConsistList& list);

// CheckHbAppraisal as the mortgage bank's group registers it; an appraisal without its document
// is not checked.
void HbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <limits>

struct AppraisalCodes;
class TDataStack;
class TKXDataObject;
class TKXReview;

// The title pages of Air Bank ("TitulniAir") and Equa bank ("TitulniEQ"), one routine: the
// Oberbank page's steps with the property described in one sentence, the title deeds' numbers,
// the house, unit and parcel numbers over the listed objects, the usual price and the land price
// per m², and the risks that apply as rich text. Air Bank adds the appraiser's personal number
// at the bank; Equa bank numbers the appraisal with it and the year, and tells whether the page
// is made in 2022 or later. Nothing of the appraisal changes.

// The page into a record of the bank's title class; currentYear is the year the report is made.
void FillAirTitlePage(TKXReview& review, TKXDataObject& record);
void FillEqTitlePage(TKXReview& review, TKXDataObject& record, std::uint16_t currentYear);

// The report functions: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* TitulniAir(TDataStack& stack);
TKXDataObject* TitulniEQ(TDataStack& stack);

// The numbers and parcels gathered over the current state's objects, each list joined by ", ":
// the first building (every one for the group 12 and the sets 81 to 83) with its unit, the first
// land valuation (every one for the groups 8 and 12) with its parcels, other structures and the
// land prices per m² of the last one over 0.5 m².
struct TTitleObjectNumbers {
  AnsiString houseNumbers;  // "CPAll" of the buildings (of the first only for a set of units)
  AnsiString unitNumbers;   // "CisloStavby/CisloJednotky", a hand-entered unit's identifier before it
  AnsiString parcels;
  AnsiString structures;
  double landPrice = std::numeric_limits<double>::quiet_NaN();
  double futureLandPrice = std::numeric_limits<double>::quiet_NaN();
};

TTitleObjectNumbers WalkTitleObjectNumbers(TKXReview& review, const AppraisalCodes& codes);

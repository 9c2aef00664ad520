#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <limits>

struct AppraisalCodes;
class TDataStack;
class TKXDataObject;
class TKXReview;

class TKXDataClass;

// The title pages of the banks that print the property described in one sentence, one routine:
// the shared steps of the title pages with the title deeds' numbers, the house, unit and parcel
// numbers over the listed objects, the usual price and the land price per m², and the risks
// that apply as rich text. Nothing of the appraisal changes.

// What tells one bank's page from another's: its classes, its risk items, the bank's personal
// number that numbers the appraisal with the year (else the appraiser's personal number at the
// bank written as "Odhadce ICO"), and whether the page tells that it is made in 2022 or later.
struct TDescribedTitleLayout {
  TKXDataClass& pageClass;
  TKXDataClass& itemClass;
  const char* riskText;
  const char* riskFlag;
  const char* numberPersonalItem;
  const char* appraiserNumberItem;
  bool yearFlag;
};

// The page into a record of the bank's title class; currentYear is the year the report is made.
void FillDescribedTitlePage(const TDescribedTitleLayout& layout, TKXReview& review, TKXDataObject& record,
                            std::uint16_t currentYear);

// The report function: a new page of the appraisal on the stack, which the report run frees;
// null without an appraisal.
TKXDataObject* DescribedTitlePageData(const TDescribedTitleLayout& layout, TDataStack& stack);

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

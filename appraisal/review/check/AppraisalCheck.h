#pragma once

#include "appraisal/document/methodology/BankRegistry.h"

#include <array>
#include <cstdint>

class TKXConsistList;
class TKXDataObject;
class TKXReview;

// The check every bank requires of an appraisal before a report is made or the appraisal is
// sent: title page, risks, findings and energy certificate, title deeds, unit overview, land
// prices, cost method, recapitulation and the energy-certificate attachment; then the check of
// the appraisal's bank. It only adds findings (and may clear the deeds' validation flag).

// The first method of the first building object ("SG_OBJEKTY") of a state.
struct TCheckedBuilding {
  bool present = false;          // the state has a building object
  TKXDataObject* data = nullptr; // its first method's data; null when it has no method
  std::uint8_t variantIndex = 0; // that method's variant index
};

// What the check reads of the appraisal: the root record, the building of each state and the
// data of the first land method of the current state (null when there is none). The document
// is handed on to the banks' checks and may be null where no bank reads it.
struct TAppraisalCheckInput {
  TKXReview* review = nullptr;
  TKXDataObject& root;
  std::array<TCheckedBuilding, 2> buildings;
  TKXDataObject* landData = nullptr;
};

// The bank's own check the methodology code asks for: its bank entry's, else its group's bank's;
// null when none (BankRegistry.h).
TBankAppraisalCheck BankCheckOf(std::int16_t methodologyCode);

// Adds the findings of the appraisal to the list; the result is always 0.
int CheckGeneralAppraisal(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
// The same over the document's own records and objects.
int CheckGeneralAppraisal(TKXReview& review, TKXConsistList& list);

// Whether the cost method's building (unit) index leads to a building (unit) of the title
// deeds, active in the functional unit; otherwise adds the error naming the section's caption.
bool CheckBuildingOnLv(std::uint32_t index, TKXDataObject* identification, std::int16_t propertyType, bool futureLists,
                       const char* caption, TKXConsistList& list);

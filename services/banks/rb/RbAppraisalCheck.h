#pragma once

#include <cstdint>

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;

// The RB bank's check: that of most banks, with one error for each used and active building
// whose heating is missing from the cost method's extended heating list, before the usual
// price. The result is always 0.
int CheckRbAppraisal(TKXDataObject& root, TKXConsistList& list);

// Whether the heating code is one of the extended heating list of the RB methodologies.
bool IsRbHeating(std::uint32_t heating);

// CheckRbAppraisal as the RB bank registers it.
void RbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

#pragma once

class TKXConsistList;
class TKXDataObject;
struct TAppraisalCheckInput;

// zEvid's check (methodology group 6): the shared check of the simplified appraisal's banks
// with the bank's personal number "zEvid.Osobni cislo". It adds errors only; the result is always 0.
int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list);

// The check as the bank registers it.
void MbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

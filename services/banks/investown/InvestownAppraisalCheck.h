#pragma once

class TKXConsistList;
class TKXDataObject;
struct TAppraisalCheckInput;

// Investown's check (methodology group 106): the shared check of the simplified appraisal's banks
// with the bank's personal number "Investown.Osobni cislo". It adds errors only; the result is always 0.
int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list);

// The check as the bank registers it.
void InvestownBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

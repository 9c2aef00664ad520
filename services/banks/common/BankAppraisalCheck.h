#pragma once

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;

// The check that most banks ask of an appraisal beyond the general one: the purpose of the
// valuation, the orderer's town and postcode, and the usual price of the current state
// whenever a future state is valued as well. Adds errors only; the result is always 0.
int CheckBankAppraisal(TKXDataObject& root, TKXConsistList& list);
// The name the CKOM methodology and the building society's check know the same check by.
inline int CheckCkomAppraisal(TKXDataObject& root, TKXConsistList& list) { return CheckBankAppraisal(root, list); }

// The two halves of that check, for a bank that puts its own findings between them.
void CheckBankTitlePage(TKXDataObject& root, TKXConsistList& list);
void CheckBankUsualPrice(TKXDataObject& root, TKXConsistList& list);
// The title page's half in its two parts: the purpose of the valuation, and the orderer's
// town and postcode.
void CheckBankPurpose(TKXDataObject& root, TKXConsistList& list);
void CheckBankOrdererAddress(TKXDataObject& root, TKXConsistList& list);
// The bank's title page forms the appraisal number from the appraiser's personal number in the
// bank settings' item (such as "GE.Osobni cislo"): an error when that item is empty, unless
// the appraisal's kind ("Druh odhadu" 2 or 3) prints its number alone.
void CheckBankPersonalNumber(TKXDataObject& root, const char* personalNumberItem, TKXConsistList& list);

// The shared check as the banks without a check of their own register it, each with the
// personal number its title page puts in the appraisal number (Brandhof's that of its internal
// appraiser or MONETA's; none for the chamber of appraisers and the user's own methodology).
void BhBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
void LbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
void GeBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
void CredBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
void CkomBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

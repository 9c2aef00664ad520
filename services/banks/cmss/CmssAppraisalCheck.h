#pragma once

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;

// The building society's check of an appraisal (methodology 25): the title page, the orderer's
// address, the appraisal's yearly number, the five risks the society wants assessed, the usual
// price of the current state and the pre-application number. Adds errors only; the result is
// always 0.
int CheckCmssAppraisal(TKXDataObject& root, TKXConsistList& list);

// The check of an inspection protocol before it is filed: the appraisal number, the appraiser's
// personal number, the protocol's two dates in their order and its usual price. Adds errors
// only; the result is always 0.
int CheckCmssProtocol(TKXDataObject& root, TKXDataObject& protocol, TKXConsistList& list);

// CheckCmssAppraisal as the building society registers it.
void CmssBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

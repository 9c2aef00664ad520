#pragma once

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;

// The checks of Artesa (methodology group 107), Investown (106) and zEvid (6): each is the
// common bank check of the title page and the usual price, and the appraiser's personal number
// of the bank, without which the title page cannot form the appraisal number. They add errors
// only; the result is always 0.
int CheckArtesaAppraisal(TKXDataObject& root, TKXConsistList& list);
int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list);
int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list);

// The three as their banks register them.
void ArtesaBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
void InvestownBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);
void MbBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

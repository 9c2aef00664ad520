#pragma once

class TKXConsistList;
class TKXDataObject;
struct TAppraisalCheckInput;

// Artesa's check (methodology group 107): the shared check of the simplified appraisal's banks
// with the bank's personal number "Artesa.Osobni cislo". It adds errors only; the result is always 0.
int CheckArtesaAppraisal(TKXDataObject& root, TKXConsistList& list);

// The check as the bank registers it.
void ArtesaBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

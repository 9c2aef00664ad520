#pragma once

class TKXConsistList;
class TKXDataObject;

// zEvid's check (methodology group 6): the shared check of the simplified appraisal's banks
// with the bank's personal number "zEvid.Osobni cislo". It adds errors only; the result is always 0.
int CheckMbAppraisal(TKXDataObject& root, TKXConsistList& list);

// Installs it as the appraisal check's hook of its bank.
void InstallMbAppraisalCheck();

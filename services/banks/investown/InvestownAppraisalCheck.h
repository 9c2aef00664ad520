#pragma once

class TKXConsistList;
class TKXDataObject;

// Investown's check (methodology group 106): the shared check of the simplified appraisal's banks
// with the bank's personal number "Investown.Osobni cislo". It adds errors only; the result is always 0.
int CheckInvestownAppraisal(TKXDataObject& root, TKXConsistList& list);

// Installs it as the appraisal check's hook of its bank.
void InstallInvestownAppraisalCheck();

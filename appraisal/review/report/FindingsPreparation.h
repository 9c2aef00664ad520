#pragma once

struct AppraisalCodes;
struct TRecapAppraisal;
class TKXDataObject;

// The findings ("Nalez") and risks ("Rizika") that a report prints, brought up to date from the
// appraisal's other inputs.

// The location of the future state is that of the current one; a complex of buildings of the
// HS bank (methodology group 1, property group 12) takes its energy certificate from its
// buildings' certificates. For the HB bank (group 2) the reference energy of a certificate
// under the decree 148/2007 is emptied and the energy-demand text follows its code.
void PrepareFindings(TRecapAppraisal& appraisal, const AppraisalCodes& codes);

// The access-road risk from bit 4 of the findings' "Druh pristupu" and the lease risk from
// "Nemovitost pronajata".
void PrepareRisks(TKXDataObject& root);

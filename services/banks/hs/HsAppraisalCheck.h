#pragma once

class TKXConsistList;
struct TAppraisalCheckInput;
class TKXDataObject;
class TKXReview;

// The check of an appraisal of the Horácká spořitelna group (its bank, building society, Talvo
// bank and WSPK), run after the check every bank requires: the appraiser's settings, the
// climate hazards and their mitigation, the order, the finding's years, the title page, the
// costs, the cost valuation of each building in both states with its energy data, the yield
// methods' own checks, the wear against the building's state and the energy certificate among
// the attachments. Every rule is evaluated; errors stop the sending, warnings are the user's
// to accept. Nothing in the appraisal changes. The result is always 0.
int CheckHsAppraisal(TKXReview& review, TKXConsistList& list);

// A hazard ("FyzickaRizikaHS.<item>") whose level was changed from the provider's (a "Value"
// above 10) must give the reason and the description of the change; each missing one is an
// error on the risks card that names the hazard by its label.
void CheckRiskMitigation(TKXConsistList& list, const char* label, TKXDataObject& hazard);

// CheckHsAppraisal as the group registers it; an appraisal without its document is not checked.
void HsBankCheck(const TAppraisalCheckInput& appraisal, TKXConsistList& list);

#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The BH title page's report data (DC_TITULNI_BH_V): the property's identification, the valued
// buildings' counts and texts in both states, the orderer and contractor, the appraisal's
// number with the appraiser's prefix and the title deeds the report lists ("Export LV").
void FillBhTitlePage(TKXReview& review, TKXDataObject& record);

// The report function "TitulniBH": a new record of the appraisal on the stack; null without one.
TKXDataObject* BhTitleReportData(TDataStack& stack);

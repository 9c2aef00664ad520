#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The mortgage bank's title page ("TitulniHB", DC_TITULNI_HB_V): the property type and kind of
// valuation, the branch, owners and deeds, the use, risks and flood insurance, the building
// with its parcels and numbers, the land's unit prices, one item per valued building
// (DC_TITULNI_ITEM_HB_V), the parties, the attachments' pages and files, the location and
// saleability, and the kind of property.
void FillHbTitlePage(TKXReview& review, TKXDataObject& record);
// The report function: a new record of the appraisal on the stack; null without one.
TKXDataObject* HbTitleReportData(TDataStack& stack);

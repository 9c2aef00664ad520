#pragma once

class TKXDataObject;
struct AppraisalExportContext;

// The English summary "TOR" of the export object (DC_XML_ODHAD) from the appraisal's root
// record: the place by the first title deed, the asset type, the yields with the capitalization
// rate weighted by income, the main method, the market value, the land area that the export
// object already holds, the findings' tenancy and completion.
void BuildValuationSummary(TKXDataObject& target, TKXDataObject& root);

// The title photos and, for the HS group, the English summary: the last sections of the export.
void ExportTitlePhotosAndSummary(const AppraisalExportContext& context);

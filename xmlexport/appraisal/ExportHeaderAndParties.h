#pragma once

struct AppraisalExportContext;

// The first sections of the appraisal XML export: the appraiser (name, and the number the
// methodology's bank knows), the appraisal number, the property and valuation type with their
// texts, the purpose and the dates, then the client from the title page and the contractor from
// the program options, house numbers and postcodes as integers.
void ExportHeaderAndParties(const AppraisalExportContext& context);

#pragma once

class TKXDataObject;
struct AppraisalExportContext;

// The first sections of the appraisal XML export: the appraiser (name, and the number the
// methodology's bank knows), the appraisal number, the property and valuation type with their
// texts, the purpose and the dates, then the client from the title page and the contractor from
// the program options, house numbers and postcodes as integers.
void ExportHeaderAndParties(const AppraisalExportContext& context);

// The client ("Objednatel") from the title page's client and the contractor ("Zhotovitel") from
// the appraiser's options into the parties of an export object (DC_XML_OBJEDNATEL with its
// address), house numbers and postcodes as integers (-1 when the text is none).
void ExportClientAndContractor(TKXDataObject& titlePage, TKXDataObject& target);

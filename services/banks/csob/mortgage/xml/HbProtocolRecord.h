#pragma once

#include <cstdint>

class TKXDataObject;
class TKXReview;

// The export record of the mortgage bank's filing document for an inspection protocol
// (DC_XMLHBExportProtokol) and the header both of the bank's documents share.

// The bank's brand of the methodology: 21 "HB", 22 "CSOBHYPO", 23 "CSOBOST", 25 "CMSS"; empty for
// any other, which the export then refuses.
const char* HbBrandOf(std::int16_t methodology);

// The brand, the program's name and the four numbers of the running program's version.
void FillHbDocumentHeader(TKXDataObject& record, std::int16_t methodology);

// Fills the record from the appraisal and its protocol (a record of its protocol list): the
// document type by the user's role in the bank's options, the numbers of the protocol and the
// appraisal, the author, client and contacts, the dates, the yes/no answers as "1"/"0" and the
// costs rounded to whole crowns.
void FillHbProtocolRecord(TKXReview& appraisal, TKXDataObject& protocol, TKXDataObject& record);

#pragma once

class TDataStack;
class TKXDataObject;
class TKXReview;

// The mortgage bank's report functions of its protocols and supervision.

// The protocol's number as the bank prints it: the appraisal number up to its first "-", then
// "-P" and the number of the protocol being printed ("Cislo protokolu" on the stack), if any.
TKXDataObject* HbProtocolNumberReportData(TDataStack& stack);

// A protocol's identification of the property (DC_TITULNI_HB_V): the property type, and from the
// last protocol's own copy of the title deeds the owners, parcels and other structures, with the
// appraiser and the orderer. Without a protocol only the property type is filled.
void FillHbProtocolIdentification(TKXReview& review, TKXDataObject& record);
TKXDataObject* HbProtocolIdentificationReportData(TDataStack& stack);

// The supervision's printable texts and flags (DC_SUPERVIZE_HB_V) from the appraisal's
// supervision record, risks, cost assessment, findings and title deeds.
void FillHbSupervision(TKXReview& review, TKXDataObject& record);
// The report function: a new record of the appraisal on the stack; null without one.
TKXDataObject* HbSupervisionReportData(TDataStack& stack);

#pragma once

class TKXDataObject;

// Initial values of new appraisal records. Each also creates the sub-records of its DataObject
// items, so that they exist with their own defaults as soon as the record does.
namespace appraisalrecords {

void InitTitlePage(TKXDataObject* object);
void InitFindings(TKXDataObject* object);
void InitReportContext(TKXDataObject* object);
void InitHazard(TKXDataObject* object);
void InitHazardSet(TKXDataObject* object);
void InitRisks(TKXDataObject* object);
void InitRecapitulation(TKXDataObject* object);
void InitReportRecord(TKXDataObject* object);

// A new protocol and a new building of a protocol start with the program's default list of
// constructions; "Datum vyhotoveni P" of a new protocol is today's date.
void InitConstructionRow(TKXDataObject* object);
void InitProtocolBuilding(TKXDataObject* object);
void InitProtocol(TKXDataObject* object);

}  // namespace appraisalrecords

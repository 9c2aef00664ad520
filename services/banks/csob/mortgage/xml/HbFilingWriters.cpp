/*
 * Each writer fills one flat record and passes it, with the same tree root and the appraisal's
 * root data, to the bank exporter, whose result it returns. The services are fetched first, so
 * without them no record is built. The record stays alive in the writer until the export call has
 * ended.
 */
#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"

#include "services/banks/common/BankServices.h"
#include "services/banks/common/BankXmlExport.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbProtocolRecord.h"
#include "services/banks/csob/mortgage/xml/HbXsdTrees.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/review/model/Posudek.h"

bool WriteHbAppraisalXml(TKXReview& appraisal, TKXString xmlPath, TKXString pdfPath, TKXString certificatePath) {
  TBankServices* services = BankServices();
  if (!services) return false;
  std::unique_ptr<TKXDataClassObject> record = BuildHbAppraisalRecord(appraisal, pdfPath, certificatePath);
  // An appraisal that can't be described ends here, before the exporter is called with the path.
  if (!record) return false;
  return ExportBankXml(*services, HbPodaniXsdRoot(), *record, appraisal.GetRootData(), AnsiString(xmlPath.c_str()));
}

bool WriteHbProtocolXml(TKXReview& appraisal, TKXDataObject& protocol, TKXString xmlPath) {
  TBankServices* services = BankServices();
  if (!services) return false;
  TKXDataClassObject record(&DC_XMLHBExportProtokol);
  FillHbProtocolRecord(appraisal, protocol, record);
  return ExportBankXml(*services, HbPodaniXsdRoot(), record, appraisal.GetRootData(), AnsiString(xmlPath.c_str()));
}

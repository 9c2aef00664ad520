// The interbank data package: the archive's risk document, at most its limit in size, then the
// import of what it holds into a risk record, which either takes the whole document or leaves
// the record as it was.
#include "FuzzInput.h"

#include "appraisal/sections/risks/PhysicalRiskImport.h"
#include "appraisal/sections/risks/RiskPackage.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/files/Stream.h"

namespace riskpackagefuzz {

TAXARO_FUZZ_ENTRY(risk_package) {
  std::string json;
  TKXString error;
  if (!ReadRiskPackage(std::string(BytesOf(data, size)), json, error)) {
    if (error.IsEmpty()) Broken("a refused package without a message");
    return 0;
  }
  if (json.size() > kRiskPackageEntryLimit) Broken("a document above the limit");
  TMemoryStream stream;
  Fill(stream, json);
  TKXDataClassObject risks(&DC_RIZIKA);
  ImportPhysicalRisks(stream, risks, error);
  return 0;
}

}  // namespace riskpackagefuzz

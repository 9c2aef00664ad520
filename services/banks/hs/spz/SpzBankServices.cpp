// The SPZ exports that the banks' services offer unless a test stands in for them. They are
// defined beside the SPZ writer rather than with the rest of TBankServices, so that common/,
// which the SPZ writer uses, includes nothing of a bank's folder.
#include "services/banks/common/BankServices.h"
#include "services/banks/hs/spz/SpzExport.h"

bool TBankServices::ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter& archive) {
  return ::ExportSpzAppraisal(appraisal, fileName, &archive, true);
}

bool TBankServices::ExportSpzProtocol(TKXReview& appraisal, TKXDataObject& protocol, AnsiString& fileName,
                                      TZipWriter& archive) {
  return ::ExportSpzProtocol(appraisal, protocol, fileName, &archive, true);
}

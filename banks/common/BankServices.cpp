/*
 * Holds the one installed services object and gives the progress window a scope. TBankProgress
 * shows the window when constructed and hides it at the latest when destroyed, so an early return
 * cannot leave it open.
 */
#include "banks/common/BankServices.h"

#include "banks/spz/SpzExport.h"

#include <utility>

namespace {

TBankServices*& InstalledBankServices() {
  static TBankServices* services = nullptr;
  return services;
}

}  // namespace

// Returns the services installed before, so that a caller can put them back; the pointer is not
// owned here.
TBankServices* InstallBankServices(TBankServices* services) { return std::exchange(InstalledBankServices(), services); }

TBankServices* BankServices() { return InstalledBankServices(); }

bool TBankServices::ExportSpzAppraisal(TKXReview& appraisal, AnsiString& fileName, TZipWriter& archive) {
  // The leading colons reach the free function; the bare name would find this member instead.
  return ::ExportSpzAppraisal(appraisal, fileName, &archive, true);
}

bool TBankServices::ExportSpzProtocol(TKXReview& appraisal, TKXDataObject& protocol, AnsiString& fileName,
                                      TZipWriter& archive) {
  return ::ExportSpzProtocol(appraisal, protocol, fileName, &archive, true);
}

TBankProgress::TBankProgress(TBankServices& services, const AnsiString& text, const AnsiString& extendedText)
    : services_(services) {
  services_.ShowProgress(text, extendedText);
}

TBankProgress::~TBankProgress() { Hide(); }

void TBankProgress::Extended(const AnsiString& text) {
  if (shown_) services_.ExtendedProgress(text);
}

void TBankProgress::Hide() {
  // The flag is cleared first, so an explicit Hide followed by the destructor hides the window
  // once.
  if (!std::exchange(shown_, false)) return;
  services_.HideProgress();
}

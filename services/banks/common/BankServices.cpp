/*
 * Holds the one pointer through which deliveries reach the program's services, null until some are
 * installed. TBankProgress ties the progress window to a scope. AppraisalSavedForPdf closes that
 * window early when the appraisal has no folder.
 */
#include "services/banks/common/BankServices.h"

#include "services/banks/common/BankFileNames.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <utility>

namespace {

TBankServices*& InstalledBankServices() {
  // Not owned: the installer keeps the services alive until they are replaced.
  static TBankServices* services = nullptr;
  return services;
}

}  // namespace

TBankServices* InstallBankServices(TBankServices* services) { return std::exchange(InstalledBankServices(), services); }

TBankServices* BankServices() { return InstalledBankServices(); }

TBankProgress::TBankProgress(TBankServices& services, const AnsiString& text, const AnsiString& extendedText)
    : services_(services) {
  services_.ShowProgress(text, extendedText);
}

TBankProgress::~TBankProgress() { Hide(); }

void TBankProgress::Extended(const AnsiString& text) {
  if (shown_) services_.ExtendedProgress(text);
}

void TBankProgress::Hide() {
  // The flag drops first, so the destructor does not hide the window again.
  if (!std::exchange(shown_, false)) return;
  services_.HideProgress();
}

bool AppraisalSavedForPdf(TBankProgress& progress, TKXReview& appraisal) {
  if (!AppraisalFolder(appraisal).empty()) return true;
  progress.Hide();
  ShowMessageBox("Nelze vytvořit výstup ve formátu PDF. Odhad není uložen."_cp, "Chyba", MB_OK | MB_ICONERROR);
  return false;
}

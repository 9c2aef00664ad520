/*
 * Hands a bank's mail or folder to the services and turns failures into message boxes. Both forms
 * of SendBankMail end in the one with the failure's first line, which cleans the subject before
 * sending.
 */
#include "services/banks/common/BankMail.h"

#include "services/banks/common/BankServices.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>

AnsiString OneLineSubject(const AnsiString& subject) {
  AnsiString line = subject;
  // Nothing takes the place of a dropped break: "A\r\nB" becomes "AB".
  line.erase(std::remove_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }), line.end());
  return line;
}

bool SendBankMail(TBankServices& services, const TBankMail& mail) {
  return SendBankMail(services, mail, "Odeslání e-mailové zprávy se nezdařilo, z důvodů omezení daných systémem."_cp);
}

AnsiString PlainMailFailureLead() { return "Odeslání e-mailové zprávy se nezdařilo."_cp; }

bool SendBankMail(TBankServices& services, const TBankMail& mail, const AnsiString& failureLead) {
  // The subject is changed in a copy; the caller's mail stays as it was.
  TBankMail sent = mail;
  sent.subject = OneLineSubject(mail.subject);
  AnsiString error;
  // Zero counts as success too; only a negative result is a failure.
  if (services.SendMail(sent, error) >= 0) return true;
  ShowMessageBox(failureLead + AnsiString("\r\n\r\nNastala chyba: ") + error + ".",
                 "Chyba", MB_OK | MB_ICONWARNING);
  return false;
}

void RunBankDelivery(const std::function<void()>& delivery) {
  // Just the missing address is handled here; any other exception passes on to the caller.
  try {
    delivery();
  } catch (const EServiceNotSet& missing) {
    ShowMessageBox(missing.Message(), "Chyba", MB_OK | MB_ICONWARNING);
  }
}

void OpenDeliveryFolder(TBankServices& services, const AnsiString& folder) {
  if (services.OpenFolder(folder)) return;
  ShowMessageBox("Složku nelze zobrazit, došlo k neočekávané chybě při spouštění správce souborů."_cp, "Chyba",
                 MB_OK | MB_ICONWARNING);
}

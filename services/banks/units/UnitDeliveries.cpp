/*
 * Writes an appraisal or a protocol to files and mails them to one bank, with everything that
 * differs between banks taken from the TUnitMailDelivery passed in. Both senders follow the same
 * path: fetch the services, open a progress window, pass a starting check, build the files under
 * the names the unit gives, then hand a TBankMail to SendBankMail. A step that fails returns at
 * once, so a mail goes out only after its documents were produced.
 */
#include "services/banks/units/UnitDeliveries.h"

#include "services/banks/common/ProtocolDeliveryStart.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// The ordering client's company, or the first name and surname with the blank between them even
// when one of the two is empty.
AnsiString UnitClientName(TKXDataObject& root) {
  const AnsiString company = root.GetString("Titulni strana.Objednatel.Spolecnost");
  if (!company.empty()) return company;
  return AnsiString(root.GetString("Titulni strana.Objednatel.Jmeno")) + " " +
         AnsiString(root.GetString("Titulni strana.Objednatel.Prijmeni"));
}

// The suffix is appended directly to the client's name and must bring its own separator: "ABC"
// with " - Odhad" gives the subject "ABC - Odhad".
TBankMail UnitMail(const TUnitMailDelivery& unit, TKXReview& appraisal, const char* subjectSuffix,
                   const AnsiString& attachments) {
  TBankMail mail;
  mail.recipient = unit.mailbox();
  mail.subject = UnitClientName(appraisal.GetRootData()) + subjectSuffix;
  mail.attachments = attachments;
  mail.body = "Automatický e-mail z programu Taxaro"_cp;
  return mail;
}

// Hides the progress window first, so that the message box is not shown together with it.
void FailUnitOutput(TBankProgress& progress, const char* message) {
  progress.Hide();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

void SendUnitAppraisal(const TUnitMailDelivery& unit, TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  if (!AppraisalSavedForPdf(progress, appraisal)) return;
  TKXDataObject& root = appraisal.GetRootData();
  const AnsiString pdf = unit.appraisalFileName(appraisal, ".pdf", true);
  // Done before both exports, so that the PDF and the XML are made from the root data in the same
  // state.
  ClearSimplifiedAppraisal(root);
  if (!services->CreateAppraisalPdf(appraisal, pdf)) {
    FailUnitOutput(progress, "Nelze vytvořit výstup do PDF souboru"_cp);
    return;
  }
  // A file left by an earlier run must not go out as this appraisal's data.
  const AnsiString xml = unit.appraisalFileName(appraisal, ".xml", true);
  if (!services->ExportAppraisalXml(appraisal, xml, "2.0.29")) {
    FailUnitOutput(progress, "Nelze vytvořit výstup do XML souboru."_cp);
    return;
  }
  // Each path is closed by ";", the last one too, as in "a.pdf;a.xml;".
  AnsiString attachments = pdf + ";" + xml + ";";
  // The copies are an extra: a null copiesFolder skips them, and an empty result from the folder's
  // preparation leaves out the copying but not the mail.
  if (unit.copiesFolder) {
    const AnsiString folder = PrepareBankDeliveryFolder(unit.copiesFolder);
    if (!folder.empty()) CopyMailedAttachments(root, folder, attachments);
  }
  // The progress window stays while the mail route shows its message.
  SendBankMail(*services, UnitMail(unit, appraisal, " - Odhad", attachments), PlainMailFailureLead());
}

void SendUnitProtocol(const TUnitMailDelivery& unit, TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  if (!StartProtocolDelivery(*services, progress, appraisal, protocol)) return;
  const AnsiString pdf = unit.protocolFileName(appraisal, protocol.GetString("Cislo protokolu"), ".pdf", true);
  // The protocol's builder tells its own failures.
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) return;
  SendBankMail(*services, UnitMail(unit, appraisal, " - Dohlídka - PDF soubor"_cp, pdf));
}

/*
 * Writes and mails two kinds of delivery to one mailbox: an appraisal as PDF, XML and attached
 * documents, and an inspection protocol as a single PDF. Both take the same path: fetch the
 * installed services, show progress, write the files, then fill a mail and hand it over once the
 * progress is hidden. A PDF or XML that cannot be produced ends the delivery before the mail is
 * filled. Names and subjects draw on the personal number in the bank options and on the title page
 * in the appraisal's root data.
 */
#include "services/banks/lb/LbDeliveries.h"

#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "services/banks/common/ProtocolDeliveryStart.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/lb/ExportZaziXml.h"
#include "services/banks/lb/LbMailboxes.h"
#include "services/banks/lb/ZaziCodes.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <cstdint>

namespace {

const char* LbMailBody() { return "Automatický e-mail z programu Taxaro"_cp; }

// Without the bank options group the number is empty and the callers carry on, so that a subject
// then begins with its first ", ".
AnsiString LbPersonalNumber() {
  TKXDataObject* banks = OptionGroup(ogBanky);
  return banks ? AnsiString(banks->GetString("ZAZI.Osobni cislo")) : AnsiString();
}

// The client company, else what the caller takes of the client's name.
AnsiString LbClientOr(TKXDataObject& root, const AnsiString& person) {
  const AnsiString company = root.GetString("Titulni strana.Objednatel.Spolecnost");
  return company.empty() ? person : company;
}

// The blank between the names is added even when both are empty, so the result is then a single
// blank and not an empty text.
AnsiString LbClientFullName(TKXDataObject& root) {
  return LbClientOr(root, AnsiString(root.GetString("Titulni strana.Objednatel.Jmeno")) + " " +
                              AnsiString(root.GetString("Titulni strana.Objednatel.Prijmeni")));
}

std::uint16_t LbPropertyType(TKXDataObject& root) { return root.GetWord("Titulni strana.Typ nemovitosti"); }

// Writes into the appraisal's own data, and only where the row already exists as a Boolean.
// SendLbAppraisal calls it before the PDF is made, so that the report is built with the flag off.
void SetLbFullReport(TKXDataObject& root) {
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", false);
}

}  // namespace

AnsiString LbAppraisalMailbox() { return RequiredServiceAddress(kLbMailbox.key); }

// With number 123, a type of group 2 and the last name Novak the result is "123 BYT Novak", before
// BareFileName has adjusted it.
AnsiString LbAppraisalBaseName(TKXDataObject& root) {
  return BareFileName(LbPersonalNumber() + " " + LbPropertyTypeCode(LbPropertyType(root)) + " " +
                      LbClientOr(root, root.GetString("Titulni strana.Objednatel.Prijmeni")));
}

AnsiString LbAppraisalSubject(TKXDataObject& root) {
  // The name is null for a type without one. The empty text then stands in, as a null pointer must
  // not be joined to a string, and the subject reads "123, , Firma".
  const char* typeName = PropertyTypeShortName(std::int16_t(LbPropertyType(root)));
  return LbPersonalNumber() + ", " + (typeName ? typeName : "") + ", " + LbClientFullName(root);
}

AnsiString LbProtocolPdfName(TKXReview& appraisal, const AnsiString& protocolNumber, const AnsiString& extension,
                             bool withPrefix) {
  const AnsiString date = appraisal.GetRootData().GetString("Titulni strana.Datum vyhotoveni");
  // "12.03.2024" gives "2024"; a text of four characters or fewer is taken whole, which also keeps
  // the start position from going below zero.
  const AnsiString year = date.size() > 4 ? date.substr(date.size() - 4) : date;
  const AnsiString name = LbPersonalNumber() + "@" + year + "_AKT" + protocolNumber + extension;
  if (!withPrefix) return BareFileName(name);
  return AppraisalFolder(appraisal) + BareFileName("ZAZI_" + name);
}

void SendLbAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp, "   probíhá sestavení PDF dokumentu ..."_cp);
  TKXDataObject& root = appraisal.GetRootData();
  // The previous delivery's files go now, so that nothing of an earlier appraisal is mailed.
  const AnsiString folder = PrepareBankDeliveryFolder(kLbDeliveryFolder);
  const AnsiString base = folder + LbAppraisalBaseName(root);
  SetLbFullReport(root);
  // The folder is tested first: when it is empty, base is a bare name, and the short circuit keeps
  // a PDF from being written under it to whatever directory is current.
  if (folder.empty() || !services->CreateAppraisalPdf(appraisal, base + ".pdf")) {
    progress.Hide();
    ShowMessageBox("Nelze vytvořit výstup do PDF souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Each path ends with a semicolon, so the next one can simply be appended.
  AnsiString attachments = base + ".pdf;";

  ZaziExportHooks hooks;
  hooks.exporter = services->Exporter();
  // The XML cannot be written without an exporter, and the PDF alone is not sent, so the delivery
  // stops here with a message.
  if (!hooks.exporter) {
    progress.Hide();
    ShowMessageBox(kZaziWriteFailedText, "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  // Only the file this export wrote goes out; the export has told why there is none.
  const AnsiString xml = ExportZaziXml(appraisal, base + ".xml", hooks);
  if (xml.empty()) return;
  attachments += xml + ";";
  CopyMailedAttachments(root, folder, attachments);

  TBankMail mail;
  mail.recipient = LbAppraisalMailbox();
  mail.subject = LbAppraisalSubject(root);
  mail.attachments = attachments;
  mail.body = LbMailBody();
  progress.Hide();
  SendBankMail(*services, mail);
}

// When the start step or the PDF fails, the function returns without a message of its own and
// nothing is mailed. The start step comes first because the PDF goes into the appraisal's folder.
void SendLbProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  if (!StartProtocolDelivery(*services, progress, appraisal, protocol)) return;
  const AnsiString pdf = LbProtocolPdfName(appraisal, protocol.GetString("Cislo protokolu"), ".pdf", true);
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) return;

  TKXDataObject& root = appraisal.GetRootData();
  TBankMail mail;
  mail.recipient = LbAppraisalMailbox();
  mail.subject = LbClientFullName(root) + " - Dohlídka - PDF soubor"_cp;
  mail.attachments = pdf;
  mail.body = LbMailBody();
  progress.Hide();
  SendBankMail(*services, mail);
}

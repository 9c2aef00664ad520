/*
 * Runs the two Creditas deliveries, of an appraisal and of a protocol, from the first check to the
 * mail. Both take the same path: find the certificate, compose the stem, pack the signed outputs
 * in memory, save the ZIP and mail it. Each step that fails ends the run by a plain return, since
 * the step called has dealt with the message.
 */
#include "services/banks/cred/CredDeliveries.h"

#include "services/banks/common/ProtocolDeliveryStart.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "services/banks/common/SignedDeliveryArchive.h"
#include "services/banks/cred/CredFileNames.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "services/banks/cred/CredMailboxes.h"

#include <optional>
#include <string>

namespace {

// No choice is passed for an empty setting, so the default NamesNobody holds: a blank setting
// yields no thumbprint and the delivery stops.
AnsiString CredThumbprint(TBankProgress& progress) { return FoundSigningThumbprint(progress, "zEvid.Nazev certifikatu"); }

TBankMail CredMail(TKXReview& appraisal, const char* subjectSuffix, const AnsiString& archive) {
  TBankMail mail;
  mail.recipient = CredValuationMailbox();
  mail.subject = DeliveryClientName(appraisal.GetRootData()) + subjectSuffix;
  mail.attachments = archive;
  mail.body = "Automatický e-mail z programu Taxaro"_cp;
  return mail;
}

// Every part of the name from the appraisal and the settings made a bare name, in the folder.
AnsiString CredPathIn(TKXReview& appraisal, const AnsiString& name) {
  return AppraisalFolder(appraisal) + BareFileName(name);
}

}  // namespace

AnsiString CredValuationMailbox() { return RequiredServiceAddress(kCredMailbox.key); }

void SendCredAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu ..."_cp);
  const AnsiString thumbprint = AppraisalSigningThumbprint(progress, appraisal, "zEvid.Nazev certifikatu");
  if (thumbprint.empty()) return;
  // The name is asked for without extension or folder, because CredPathIn adds the folder and each
  // output its own ending: the stem "1234-55_2024-2024_OBJ_7" gives ".zip", ".pos", ".xml" and
  // ".pdf" files.
  const AnsiString stem = CredPathIn(appraisal, CredAppraisalFileName(appraisal, {}, false));
  TSignedDeliveryArchive archive(stem + ".zip");
  // Taken before packing, which clears the simplified report setting in the document; the image
  // therefore still holds the user's own choice.
  const std::optional<std::string> image = AppraisalImageBytes(appraisal);
  if (!PackSignedAppraisal(*services, progress, appraisal, archive, stem, thumbprint, image, "2.0.21")) return;
  // The progress is hidden before Save, which may have a failure to show, and before the mail.
  progress.Hide();
  if (!archive.Save()) return;
  SendBankMail(*services, CredMail(appraisal, " - Odhad - ZIP soubor", archive.Path()), PlainMailFailureLead());
}

void SendCredProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp);
  if (!StartProtocolDelivery(*services, progress, appraisal, protocol)) return;
  const AnsiString thumbprint = CredThumbprint(progress);
  if (thumbprint.empty()) return;
  const AnsiString stem =
      CredPathIn(appraisal, CredProtocolFileName(appraisal, protocol.GetString("Cislo protokolu"), {}, false));
  TSignedDeliveryArchive archive(stem + ".zip");
  if (!PackSignedProtocol(*services, progress, appraisal, protocol, archive, stem, thumbprint)) return;
  progress.Hide();
  if (!archive.Save()) return;
  SendBankMail(*services, CredMail(appraisal, " - Dohlídka - ZIP soubor"_cp, archive.Path()));
}

#include "services/banks/hs/RevExport.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "services/banks/hs/RevArchive.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/report/AttachmentKinds.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace {

constexpr std::int16_t kRevSendInfoMethodology = 11;

// One export between the chosen archive and its end: a step that fails ends it with the
// progress hidden, its message shown and no archive left.
class TRevExportRun {
 public:
  TRevExportRun(TBankServices& services, TBankProgress& progress, const AnsiString& archivePath)
      : services(services), progress(progress), archive(archivePath) {}

  // The file written at the path goes into the archive; false, with the export ended, when it
  // was not written or cannot be read.
  bool Stored(bool written, const AnsiString& path, const char* failure) {
    if (written && archive.AddFile(path)) return true;
    Fail(failure);
    return false;
  }
  // Ends the export; without a message when the failing step told the user itself.
  void Fail(const char* message = nullptr) {
    progress.Hide();
    if (message) ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
    archive.Discard();
  }

  TBankServices& services;
  TBankProgress& progress;
  TRevArchive archive;
};

// The SPZ export adds its entries to the archive and tells its own failures; an entry the
// archive refuses is told here.
template <class SpzExport>
bool StoreRevSpz(TRevExportRun& run, SpzExport&& exportSpz) {
  try {
    if (exportSpz()) return true;
    run.Fail();
  } catch (const std::exception& error) {
    run.Fail(error.what());
  }
  return false;
}

const char* RevXmlFailureText() { return "Nelze vytvořit výstup do XML souboru."_cp; }
const char* RevPdfFailureText() { return "Nelze vytvořit výstup do PDF souboru"_cp; }

void SetRevSimplifiedEstimate(TKXDataObject& root) {
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", true);
}

// Both PDF documents of the appraisal: the report, then the simplified estimate, after which
// the switch is off again whatever happened.
bool StoreRevAppraisalPdfs(TRevExportRun& run, TKXReview& appraisal) {
  TKXDataObject& root = appraisal.GetRootData();
  run.progress.Extended("   probíhá sestavení PDF dokumentu ..."_cp);
  ClearSimplifiedAppraisal(root);
  const AnsiString report = AppraisalExportFileName(appraisal, "", ".pdf", true);
  if (!run.Stored(run.services.CreateAppraisalPdf(appraisal, report), report, RevPdfFailureText())) return false;
  run.progress.Extended("   probíhá sestavení zjednodušeného odhadu ..."_cp);
  const AnsiString simplified = AppraisalExportFileName(appraisal, "", "_ZJ_OD_KL.pdf", true);
  SetRevSimplifiedEstimate(root);
  const bool written = run.services.CreateAppraisalPdf(appraisal, simplified);
  ClearSimplifiedAppraisal(root);
  return run.Stored(written, simplified, RevPdfFailureText());
}

// The appraisal file completes the archive, read without letting go of the document's hold.
bool StoreRevAppraisalFile(TRevExportRun& run, TKXReview& appraisal) {
  std::optional<std::string> bytes = HeldAppraisalFileBytes(appraisal);
  if (bytes && run.archive.Add(AppraisalExportFileName(appraisal, "", ".pos", true), std::move(*bytes))) return true;
  run.Fail("Soubor odhadu nelze přečíst, archiv pro systém REV nebyl vytvořen."_cp);
  return false;
}

void OfferRevArchiveFolder(TBankServices& services, const AnsiString& archive) {
  const AnsiString text = "Generování odhadu pro systém REV bylo úspěšně dokončeno.\r\n\r\n"_cp +
                          AnsiString("Vygenerovaný soubor je uložen v souboru "_cp) + archive + ".\r\n\r\n" +
                          "Přejete si otevřít příslušnou složku?"_cp;
  if (ShowMessageBox(text, "Export odhadu pro systém REV"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES)
    OpenDeliveryFolder(services, AnsiString(GetDir(TKXString(archive))));
}

// A never-saved appraisal has no folder for the files that stay beside it, nor a file to pack.
bool RevAppraisalSaved(TBankProgress& progress, TKXReview& appraisal) {
  if (!AppraisalFolder(appraisal).empty()) return true;
  progress.Hide();
  ShowMessageBox("Export pro systém REV nelze provést, protože odhad není uložen."_cp, "Chyba",
                 MB_OK | MB_ICONERROR);
  return false;
}

}  // namespace

const char* RevAppraisalXmlVersion(TKXReview& appraisal) {
  return UsesLvIdentificationMode(MethodologySendInfo(kRevSendInfoMethodology), appraisal.GetRootData()) ? "2.1.23"
                                                                                                         : "2.0.18";
}

void ExportForRev(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export odhadu pro systém REV ..."_cp);
  if (!RevAppraisalSaved(progress, appraisal)) return;
  const std::optional<AnsiString> path =
      ChooseRevArchivePath(*services, AppraisalExportFileName(appraisal, "", ".zip", true));
  if (!path) return;
  TRevExportRun run(*services, progress, *path);
  progress.Extended("   probíhá sestavení XML dokumentu ..."_cp);
  const AnsiString xml = AppraisalExportFileName(appraisal, "", ".xml", true);
  if (!run.Stored(services->ExportAppraisalXml(appraisal, xml, RevAppraisalXmlVersion(appraisal)), xml,
                  RevXmlFailureText()))
    return;
  progress.Extended("   probíhá sestavení SPZ souboru ..."_cp);
  AnsiString spz;
  if (!StoreRevSpz(run, [&] { return services->ExportSpzAppraisal(appraisal, spz, run.archive.Writer()); })) return;
  if (!StoreRevAppraisalPdfs(run, appraisal) || !StoreRevAppraisalFile(run, appraisal)) return;
  if (!run.archive.Save()) return;
  progress.Hide();
  OfferRevArchiveFolder(*services, run.archive.Path());
}

void ExportProtocolForRev(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TBankProgress progress(*services, "Probíhá export protokolu ..."_cp);
  MarkAttachmentKinds(protocol, "Prilohy");
  if (!RevAppraisalSaved(progress, appraisal)) return;
  const std::uint8_t type = protocol.GetByte("Typ protokolu");
  const AnsiString number = protocol.GetString("Cislo protokolu");
  const std::optional<AnsiString> path =
      ChooseRevArchivePath(*services, ProtocolExportFileName(appraisal, type, number, "", ".zip", true));
  if (!path) return;
  TRevExportRun run(*services, progress, *path);
  progress.Extended("   probíhá sestavení XML dokumentu ..."_cp);
  const AnsiString xml = ProtocolExportFileName(appraisal, type, number, "", ".xml", true);
  if (!run.Stored(services->ExportProtocolXml(appraisal, protocol, xml, "2.0.11"), xml, RevXmlFailureText())) return;
  progress.Extended("   vytváří se SPZ soubor ..."_cp);
  AnsiString spz;
  if (!StoreRevSpz(run, [&] { return services->ExportSpzProtocol(appraisal, protocol, spz, run.archive.Writer()); }))
    return;
  progress.Extended("   probíhá sestavení PDF dokumentu ..."_cp);
  const AnsiString pdf = ProtocolExportFileName(appraisal, type, number, "", ".pdf", true);
  if (!run.Stored(services->BuildProtocolPdf(protocol, appraisal, pdf), pdf, RevPdfFailureText())) return;
  run.archive.Save();
}

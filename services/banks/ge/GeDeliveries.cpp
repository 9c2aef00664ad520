/*
 * Writes an appraisal or an inspection protocol to files through the installed bank services and
 * tells the user the outcome. Both exports need the services and a saved appraisal, since the
 * names and the folder come from its file. They then show progress, write, report a failure or
 * offer to open the page or the folder. Without installed services they end silently.
 */
#include "services/banks/ge/GeDeliveries.h"

#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "core/data/KXDataClassObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "appraisal/document/records/AppraisalRecords.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>
#include <vector>

namespace {

constexpr const char* kGeXmlVersion = "2.0.8";

// The saved appraisal's file; an appraisal never saved is refused with the message.
AnsiString SavedGeAppraisalFile(TKXReview& appraisal) {
  // The qualified call takes TKXDocument's own GetFileName, even where the appraisal's class
  // overrides it.
  const AnsiString saved = AnsiString(appraisal.TKXDocument::GetFileName());
  if (saved.empty())
    ShowMessageBox("Nelze vytvořit výstup. Odhad není uložen."_cp, "Chyba", MB_OK | MB_ICONERROR);
  return saved;
}

// Used for the folder's name in messages; the paths themselves are joined with the separator still
// in place.
AnsiString GeFolderWithoutSeparator(const AnsiString& folder) {
  TKXString bare(folder);
  return AnsiString(RemoveBackslash(bare));
}

void AnnounceGeDataStoreFiles(TBankServices& services, const AnsiString& folder, const AnsiString& pdf) {
  const AnsiString page = GePartnerPage();
  AnsiString text = "Generování odhadu pro datový sklad bylo úspěšně dokončeno."_cp + AnsiString("\r\n\r\n") +
                    "Soubory byly uloženy do složky "_cp + GeFolderWithoutSeparator(folder) + ".\r\n\r\n" + pdf + ".";
  // Without the page's address the files are there all the same; the user learns where to set it.
  if (page.empty()) {
    ShowMessageBox(text + "\r\n\r\n" + ServiceNotSetMessage(TServiceId::GePartnerPage), "Export odhadu pro datový sklad"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  text += "\r\n\r\n" + AnsiString("Přejete si otevřít WWW stránku datového skladu?"_cp);
  if (ShowMessageBox(text, "Export odhadu pro datový sklad"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES)
    services.OpenWebPage(page);
}

}  // namespace

AnsiString GePartnerPage() { return ServiceAddress(TServiceId::GePartnerPage); }

// The signs are replaced in the whole name, not just in the number: the file "12-345" with
// protocol "7/2" gives "12_345 protokol č. 7_2.pdf" before BareFileName has its turn. A slash left
// in the number would be read as a folder.
AnsiString GeProtocolFileName(const AnsiString& appraisalFile, const AnsiString& protocolNumber) {
  AnsiString name = AnsiString(TrimExtension(GetName(TKXString(appraisalFile)))) + " protokol č. "_cp + protocolNumber +
                    ".pdf";
  for (char& c : name)
    if (c == '/' || c == '-') c = '_';
  return BareFileName(name);
}

// Makes the PDF first and the XML second, both under the appraisal's own name with another
// extension. A failure ends the export at once, so when the XML fails the finished PDF stays on
// disk without it.
void ExportGeAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  const AnsiString saved = SavedGeAppraisalFile(appraisal);
  if (saved.empty()) return;
  TBankProgress progress(*services, "Probíhá sestavení odhadu ..."_cp, "   probíhá sestavení PDF dokumentu ..."_cp);
  TKXDataObject& root = appraisal.GetRootData();
  // The flag is cleared in the appraisal's own data, before the PDF and XML are made from it. The
  // test of the type limits this to data that hold the field as a Boolean; otherwise nothing is
  // added.
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", false);
  const AnsiString pdf = AnsiString(ReplaceExtension(TKXString(saved), ".pdf"));
  if (!services->CreateAppraisalPdf(appraisal, pdf)) {
    // The progress goes away before the message box, so that it does not stand beside a question
    // or an error as if work went on.
    progress.Hide();
    ShowMessageBox("Nelze vytvořit výstup do PDF souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  progress.Extended("   probíhá sestavení XML dokumentu ..."_cp);
  if (!services->ExportAppraisalXml(appraisal, AnsiString(ReplaceExtension(TKXString(saved), ".xml")), kGeXmlVersion)) {
    progress.Hide();
    ShowMessageBox("Nelze vytvořit výstup do XML souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  progress.Hide();
  AnnounceGeDataStoreFiles(*services, AppraisalFolder(appraisal), pdf);
}

// Fills the protocol's templates from several data sources and writes one PDF into the appraisal's
// folder.
void ExportGeProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  const AnsiString saved = SavedGeAppraisalFile(appraisal);
  if (saved.empty()) return;
  TBankProgress progress(*services, "Probíhá sestavení dohlídky ..."_cp, "   probíhá sestavení PDF dokumentu ..."_cp);
  // The list of sources holds bare pointers, so this record and the context must live until
  // WriteTemplatePdf returns; both last to the end of the function.
  const std::unique_ptr<TKXDataObject> reportData = services->PrepareReviewData(appraisal);
  TKXDataClassObject context(&DC_POSUDEK);
  context.SetPointer("Posudek", &appraisal);
  const std::vector<TKXDataObject*> sources = {OptionGroup(ogPrint), &context, reportData.get(), &protocol,
                                               &appraisal.GetRootData()};
  const AnsiString folder = AppraisalFolder(appraisal);
  // The folder and the name are joined with nothing between them, so AppraisalFolder has to end in
  // a separator.
  const AnsiString pdf = folder + GeProtocolFileName(saved, protocol.GetString("Cislo protokolu"));
  const TTemplatePdfResult written = services->WriteTemplatePdf(sources, pdf);
  // With no text to write the export ends without a message and no folder is offered.
  if (written == TTemplatePdfResult::NoText) return;
  if (written == TTemplatePdfResult::NotWritten) {
    ShowMessageBox("Do souboru "_cp + pdf + " nelze zapsat. Pravděpodobně je soubor používán jiným programem."_cp,
                   "Chyba", MB_OK | MB_ICONERROR);
    return;
  }
  progress.Hide();
  const AnsiString question = "Výstup PDF souboru byl uspěšně dokončen."_cp + AnsiString("\r\n\r\n") +
                              "Soubor byl uložen do složky "_cp + GeFolderWithoutSeparator(folder) + ".\r\n\r\n" +
                              "Přejete si tuto složku nyní otevřít?"_cp;
  if (ShowMessageBox(question, "Informace", MB_YESNO | MB_ICONQUESTION) == IDYES) OpenDeliveryFolder(*services, folder);
}

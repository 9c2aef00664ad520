/*
 * Sends an appraisal or an inspection protocol to the bank's electronic filing service.
 * SendHbAppraisal and SendHbProtocol each write their PDF and XML files beside the appraisal file
 * and describe the filing in a THbSubmission. FileHbSubmission then does the shared part in a
 * fixed order: create the submission, send the main document, send the attachments, authorize,
 * sign. After the steps that succeed the filing's state is saved in the local store, so an
 * interrupted filing shows how far it got. A failing step tells the user and ends the flow;
 * nothing already sent is taken back.
 */
#include "services/banks/csob/mortgage/efiling/HbFilings.h"

#include "services/banks/common/BankServices.h"
#include "services/banks/csob/mortgage/check/HbProtocolCheck.h"
#include "services/banks/csob/mortgage/efiling/FilingStore.h"
#include "services/banks/csob/mortgage/efiling/Podatelna.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaCall.h"
#include "services/banks/csob/mortgage/efiling/PodatelnaOperations.h"
#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"
#include "core/codecs/Base64.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/system/KXPath.h"
#include "appraisal/document/common/ContactFormatting.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/recapitulation/RecapitulationRows.h"
#include "appraisal/review/report/AttachmentKinds.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace {

// The progress window's bar as the service's calls move it.
class THbFilingBar : public TPodatelnaProgress {
 public:
  // Only refers to the services, which must outlive the bar.
  explicit THbFilingBar(TBankServices& services) : services_(services) {}
  void ProgressBarShow() override { services_.ProgressBarShow(); }
  void ProgressBarHide() override { services_.ProgressBarHide(); }
  void ProgressBarPosition(unsigned percent) override { services_.ProgressBarPosition(percent); }

 private:
  TBankServices& services_;
};

// However a flow ends, no later call of the service touches its window.
class THbFilingEnd {
 public:
  explicit THbFilingEnd(TPodatelna& podatelna) : podatelna_(podatelna) {}
  // The flows declare this object after the bar, so it is destroyed first and the window is
  // cleared while the bar still exists. This covers the early returns as well.
  ~THbFilingEnd() { ClearProgressWindow(podatelna_); }
  // A copy would clear the window at its own end, possibly in the middle of the flow.
  THbFilingEnd(const THbFilingEnd&) = delete;
  THbFilingEnd& operator=(const THbFilingEnd&) = delete;

 private:
  TPodatelna& podatelna_;
};

void TellHbFiling(const AnsiString& text) { ShowMessageBox(text, "iPodatelna", MB_ICONINFORMATION); }

void SetHbReportKind(TKXReview& appraisal, const char* kind) {
  // Without a methodology there is nowhere to keep the kind and the call does nothing.
  if (TKXMReview* methodology = appraisal.GetMethodology()) methodology->shortKind = kind;
}

// The documents of the kinds the bank takes as attachments, marked for the service.
bool IsHbFiledKind(std::uint8_t kind) { return kind == 20 || kind == 21 || kind == 22 || kind == 24; }

template <typename Visit>
void ForEachHbDocument(TKXDataObject& root, Visit visit) {
  // The documents are a list "Podklady" inside an object of the same name. If either is absent, no
  // document is visited and the callers get an empty result.
  TKXDataObject* documents = root.GetDataObject("Podklady");
  if (!documents || documents->TestData("Podklady") != dtList) return;
  ForEachRow(documents->GetList("Podklady"), visit);
}

std::vector<TKXFile*> HbFiledAttachments(TKXDataObject& root) {
  std::vector<TKXFile*> files;
  ForEachHbDocument(root, [&files](TKXDataObject& document) {
    // Both flags belong to the document, while the kind is tested below for each of its entries.
    // One document can therefore give some of its files and leave out others.
    if (!document.GetBool("Podatelna") || !document.GetBool("Příloha"_cp) || document.TestData("Soubory") != dtList)
      return;
    ForEachRow(document.GetList("Soubory"), [&files](TKXDataObject& entry) {
      // The pointers lead into the appraisal's data and are not owned by the result, so the data
      // must stay unchanged until the files have been sent.
      TKXFile* file = entry.GetFile("Soubor1");
      if (IsHbFiledKind(entry.GetByte("Druh podkladu")) && file && !file->IsEmpty()) files.push_back(file);
    });
  });
  return files;
}

// The items that carry the energy certificate: each makes its PDF.
int HbCertificateItems(TKXDataObject& root) {
  int items = 0;
  ForEachHbDocument(root, [&items](TKXDataObject& document) {
    if (!document.GetBool("IsPENB") || !document.GetBool("Příloha"_cp) || document.TestData("Soubory") != dtList)
      return;
    TKXList* files = document.GetList("Soubory");
    // Only the first entry decides, and the count is tested before it is fetched. A document adds
    // at most 1, however many files it has.
    if (files->GetCount() > 0 && static_cast<TKXDataObject*>(files->GetItem(0))->GetByte("Druh podkladu") == 1)
      ++items;
  });
  return items;
}

// Swaps the extension, whereas HbPathBeside drops it and appends a suffix: "Dum.abc" becomes
// "Dum.pdf" here, and "Dum_PENB.pdf" there with the suffix "_PENB.pdf".
AnsiString HbPath(const AnsiString& appraisalFile, const char* extension) {
  return ReplaceExtension(appraisalFile.c_str(), extension).c_str();
}

AnsiString HbPathBeside(const AnsiString& appraisalFile, const char* suffix) {
  return AnsiString(TrimExtension(appraisalFile.c_str()).c_str()) + suffix;
}

AnsiString HbFileName(const AnsiString& path) {
  // Either kind of slash ends the folder part; a path without one is already the bare name and is
  // returned whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == AnsiString::npos ? path : path.substr(slash + 1);
}

AnsiString HbOrderer(TKXDataObject& root) { return FormatPersonName(root.GetDataObject("Titulni strana.Objednatel")); }

void TellHbXmlNotWritten() {
  ShowMessageBox("Odhad nelze na iPodatelnu odeslat. \r\nNepodařilo se vytvořit XML soubor"_cp,
                 "Chyba programu Taxaro"_cp, MB_ICONWARNING);
}

// What the two flows share after the documents are written: the submission, its main document,
// the attachments, the authorization and the signature. The texts differ by what is filed.
struct THbSubmission {
  const char* subject;
  AnsiString number;
  AnsiString orderer;
  AnsiString xmlPath;
  // Not owned: the files must live until FileHbSubmission returns. They are sent in this order,
  // the report first, since the state "Odesláno PDF" is set after the first one.
  std::vector<TKXFile*> attachments;
  // The log's labels of the main document and of each attachment.
  const char* mainLabel;
  // Runs parallel to the attachments and is read by the same index, so each attachment added needs
  // its label.
  std::vector<const char*> attachmentLabels;
  const char* mainProgress;
  // States written after the main document and after the first attachment; empty: none.
  const char* mainState;
  const char* signLabel;
  const char* signedLabel;
  // Also chooses the wording: the comparisons with "Odhad" treat any other text as a protocol.
  const char* kind;  // "Odhad" or "Protokol" in the messages
};

// The clause completes the sentence: for "Protokol" and "se nepodařilo založit podání" the text
// reads "Protokol se nepodařilo odeslat na iPodatelnu, protože se nepodařilo založit podání.",
// with the error after a blank line.
AnsiString HbFailure(const THbSubmission& submission, const char* because, const AnsiString& error) {
  return AnsiString(submission.kind) + " se nepodařilo odeslat na iPodatelnu, protože "_cp + because + ".\n\n" + error;
}

void FileHbSubmission(TPodatelna& podatelna, TBankProgress& progress, const THbSubmission& submission,
                      const AnsiString& createdNote) {
  AnsiString error;
  progress.Extended("   zakládá se podání na iPodatelně"_cp);
  // Set before the service call it belongs to, as are the labels of the later steps.
  podatelna.LogLabel = "Podani New";
  const std::uint32_t id = Podani_New(podatelna, submission.subject, "Obecne", error);
  // An id of 0 means that no submission was created, so nothing is recorded locally.
  if (id == 0) {
    progress.Hide();
    TellHbFiling(HbFailure(submission, "se nepodařilo založit podání"_cp, createdNote + error));
    return;
  }
  // Recorded as soon as the id is known: the SetFilingState calls below find the record by that id
  // and would change nothing without it.
  AddFiling(podatelna, id, submission.number, submission.orderer, "Založeno"_cp);

  progress.Extended(submission.mainProgress);
  podatelna.LogLabel = submission.mainLabel;
  TKXFile xml(submission.xmlPath);
  // The file name is held in code page 1250 and is converted to UTF-8 for the service. As with
  // Podani_New, a result of 0 is the failure.
  if (Dokument_New_Podani(podatelna, id, cp1250::ToUtf8(HbFileName(submission.xmlPath)), "XML",
                          EncodeBase64(&xml, 80), "HlavniDokument", error) == 0) {
    progress.Hide();
    TellHbFiling(HbFailure(submission, "se nepodařilo odeslat hlavní dokument"_cp, error));
    return;
  }
  // The protocol gives an empty state, so its filing stays at "Založeno" until the first
  // attachment has gone.
  if (*submission.mainState) SetFilingState(podatelna, id, submission.mainState);

  const std::size_t total = submission.attachments.size();
  for (std::size_t i = 0; i < total; ++i) {
    progress.Extended("   odesílá se příloha "_cp + std::to_string(i + 1) + "/" + std::to_string(total));
    podatelna.LogLabel = submission.attachmentLabels[i];
    // A document the bank did not get must not be authorized: the flow ends after the message.
    if (!SendAttachment(podatelna, *submission.attachments[i], id)) return;
    // Only the first attachment, the report, changes the state; with three attachments the second
    // and third leave it at "Odesláno PDF".
    if (i == 0) SetFilingState(podatelna, id, "Odesláno PDF"_cp);
  }

  podatelna.LogLabel = submission.signLabel;
  progress.Extended("   autorizuje se podání na iPodatelnu"_cp);
  // The returned text is what gets signed below, so the authorization has to come before the
  // signature. Failure is told by the error text, not by an empty result.
  const AnsiString toSign = Podani_Edit_Odeslano(podatelna, id, error);
  if (!error.empty()) {
    progress.Hide();
    TellHbFiling(HbFailure(submission, "se nepodařilo získat řetězec pro elektronický podpis"_cp, error));
    return;
  }
  // Saved before the signing, so a filing whose signature fails stays in the list as "Odesláno".
  SetFilingState(podatelna, id, "Odesláno"_cp);

  podatelna.LogLabel = submission.signedLabel;
  AnsiString signature;
  if (!SignToSignPart(podatelna, toSign, signature)) {
    progress.Hide();
    // Only the appraisal's text carries its number, so the two messages are kept whole here
    // instead of going through HbFailure.
    TellHbFiling(AnsiString(submission.kind) == "Odhad"
                     ? "Odhad číslo "_cp + submission.number +
                           " se nepodařilo odeslat na iPodatelnu protože nebyl digitálně podepsán.\n\n"_cp
                     : "Protokol se nepodařilo odeslat na iPodatelnu kvůli problémům s elektronickým podpisem.\n\n"_cp);
    return;
  }
  Podani_Edit_Podepsano(podatelna, id, signature, error);
  if (!error.empty()) {
    progress.Hide();
    TellHbFiling(HbFailure(submission, "se nepodařilo odeslat elektronický podpis"_cp, error));
    return;
  }
  SetFilingState(podatelna, id, "Podepsáno"_cp);
  progress.Hide();
  TellHbFiling("Odhad číslo "_cp + submission.number +
               (AnsiString(submission.kind) == "Odhad" ? " byl odeslán na iPodatelnu.\n\n"_cp
                                                       : " byl odeslán na iPodatelnou.\n\n"_cp) +
               "Jeho stav můžete také průběžně kontrolovat pomocí nástroje iPodatelna."_cp);
  // Written after the message box has returned; until then the store says "Podepsáno".
  SetFilingState(podatelna, id, "KValidaci");
}

}  // namespace

void SendHbAppraisal(TKXReview& appraisal) {
  TBankServices* services = BankServices();
  if (!services) return;
  const AnsiString file = appraisal.GetFileName().c_str();
  // The PDF, XML and log paths are all derived from the appraisal's file name, so an appraisal
  // that was not yet saved has no place for them.
  if (file.empty()) {
    ShowMessageBox("Odhad musí být před odesláním na iPodatelnu uložen."_cp, "Informace programu Taxaro"_cp,
                   MB_ICONINFORMATION);
    return;
  }
  const std::unique_ptr<TKXDataObject> reportData = services->PrepareReviewData(appraisal);
  TPodatelna& podatelna = Podatelna();
  TBankProgress progress(*services, "Probíhá odesílání odhadu na iPodatelnu ..."_cp);
  THbFilingBar bar(*services);
  const THbFilingEnd end(podatelna);
  // Tested before the documents are made, so that no PDF is built in vain when the service cannot
  // be reached.
  if (!CheckInternetConnection(podatelna, &bar)) return;

  TKXDataObject& root = appraisal.GetRootData();
  // Only an item already stored as a bool is switched off; an appraisal without the item is left
  // as it is.
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", false);
  progress.Extended("   vytváří se PDF soubor odhadu"_cp);
  SetHbReportKind(appraisal, "Odhad");
  const AnsiString pdf = HbPath(file, ".pdf");
  // The writer has told the user why it failed; an appraisal is not filed without its report.
  if (!services->CreateAppraisalPdf(appraisal, pdf)) return;
  AnsiString certificate;
  const int certificateItems = HbCertificateItems(root);
  for (int i = 0; i < certificateItems; ++i) {
    progress.Extended("   vytváří se PDF soubor PENB"_cp);
    SetHbReportKind(appraisal, "PENB");
    // The path is set only if there is a certificate item. It stays empty otherwise, and the empty
    // path later means that no certificate is attached.
    certificate = HbPathBeside(file, "_PENB.pdf");
    const bool written = services->CreateAppraisalPdf(appraisal, certificate);
    // Put back before the result is looked at, so a failed certificate does not leave the
    // appraisal marked as "PENB".
    SetHbReportKind(appraisal, "Odhad");
    if (!written) return;
  }
  progress.Extended("  vytváří se XML soubor"_cp);
  const AnsiString xml = HbPath(file, ".xml");
  // Comes after the PDFs because it is given their paths; the certificate's path may be empty.
  if (!WriteHbAppraisalXml(appraisal, xml.c_str(), pdf.c_str(), certificate.c_str())) {
    progress.Hide();
    TellHbXmlNotWritten();
    return;
  }

  TKXFile report(pdf);
  // Created even without a certificate, so that the submission can point to it. Both files are
  // declared before the submission that refers to them and so outlive it.
  TKXFile certificateFile(certificate.empty() ? AnsiString() : certificate);
  // The values are matched to the fields by position, so a change in the order of THbSubmission's
  // fields has to be followed here and in SendHbProtocol.
  THbSubmission submission{"Posudek programu Taxaro",
                           root.GetString("Titulni strana.Cislo odhadu").c_str(),
                           HbOrderer(root),
                           xml,
                           {&report},
                           "Send XML",
                           {"Send Odhad"},
                           "   odesílá se odhad ve formátu XML"_cp,
                           "Odesláno XML"_cp,
                           "Digital Signature",
                           "Podani_Edit_Odeslano",
                           "Odhad"};
  if (!certificate.empty()) {
    submission.attachments.push_back(&certificateFile);
    submission.attachmentLabels.push_back("Send PENB");
  }
  // The user's documents follow the report and the certificate, so the first place stays with the
  // report.
  for (TKXFile* attachment : HbFiledAttachments(root)) {
    submission.attachments.push_back(attachment);
    submission.attachmentLabels.push_back("Send Prilohy");
  }
  podatelna.LogPath = HbPath(file, ".log");
  podatelna.LogLabel = "Podatelna connect";
  // The answer is not used: whether the filing can go on is decided by Podani_New, whose failure
  // message opens with the note passed below.
  CheckInternetConnection(podatelna, &bar);
  try {
    FileHbSubmission(podatelna, progress, submission,
                     "Prověřte vaše připojení k internetu a platnost vašeho digitálního certifikátu.\n\n"_cp);
  } catch (const std::exception&) {
    // An exception from any step of the filing ends here. The filing, if it was created, keeps the
    // last state saved before the exception.
    progress.Hide();
    TellHbFiling("Odhad se nepodařilo odeslat na iPodatelnu protože nebyl digitálně podepsán.\nNastal problém s "
                 "knihovnou pro elektronický podpis. Pokud se bude problém opakovat proveďte opětovnou instalaci "
                 "programu Taxaro.\n"_cp);
  }
}

void SendHbProtocol(TKXReview& appraisal, TKXDataObject& protocol) {
  TBankServices* services = BankServices();
  if (!services) return;
  TKXConsistList check;
  CheckHbProtocol(appraisal, protocol, check);
  // The check comes before anything is written or sent, and the collected errors are shown
  // together in one box.
  if (check.IsError()) {
    ShowMessageBox(AnsiString("Protokol nelze na iPodatelnu odeslat. "_cp) + check.AsText().c_str(), "Chyba programu Taxaro"_cp,
                   MB_ICONWARNING);
    return;
  }
  const AnsiString file = appraisal.GetFileName().c_str();
  if (file.empty()) {
    ShowMessageBox("Odhad musí být před odesláním protokolu na iPodatelnu uložen."_cp,
                   "Informace programu Taxaro"_cp, MB_ICONINFORMATION);
    return;
  }
  TPodatelna& podatelna = Podatelna();
  TBankProgress progress(*services, "Probíhá odesílání protokolu na iPodatelnu ..."_cp);
  MarkAttachmentKinds(protocol, "Prilohy");
  THbFilingBar bar(*services);
  const THbFilingEnd end(podatelna);
  if (!CheckInternetConnection(podatelna, &bar)) return;

  progress.Extended("   vytváří se PDF soubor odhadu"_cp);
  SetHbReportKind(appraisal, "Protokol HB");
  // The "P" keeps the protocol's report apart from the appraisal's own: for "Dum.abc" they are
  // "DumP.pdf" and "Dum.pdf".
  const AnsiString pdf = HbPathBeside(file, "P.pdf");
  if (!services->BuildProtocolPdf(protocol, appraisal, pdf)) return;
  progress.Extended("  vytváří se XML soubor"_cp);
  // The filing's XML takes the appraisal's XML name, as the bank's filings always have.
  const AnsiString xml = HbPathBeside(file, ".xml");
  if (!WriteHbProtocolXml(appraisal, protocol, xml.c_str())) {
    progress.Hide();
    TellHbXmlNotWritten();
    return;
  }

  TKXDataObject& root = appraisal.GetRootData();
  TKXFile report(pdf);
  // The filing's number joins the appraisal's and the protocol's: "123" and "2" give "123-P2". The
  // report is the only attachment.
  const THbSubmission submission{
      "Protokol programu Taxaro",
      AnsiString(root.GetString("Titulni strana.Cislo odhadu").c_str()) + "-P" +
          protocol.GetString("Cislo protokolu").c_str(),
      HbOrderer(root),
      xml,
      {&report},
      "Dokument_New_Podani_XML",
      {"Dokument_New_Podani_PDF"},
      "   odesílá se hlavní dokument"_cp,
      "",
      "Podani_Edit_Odeslano",
      "Podani_Edit_Podepsano",
      "Protokol"};
  // The same log path as the appraisal's filing uses, since it too comes from the appraisal's file
  // name.
  podatelna.LogPath = HbPath(file, ".log");
  // The note is empty, so if the submission cannot be created, the message ends with the service's
  // error alone.
  FileHbSubmission(podatelna, progress, submission, AnsiString());
}

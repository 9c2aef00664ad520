/*
 * Sends an appraisal or one of its inspection protocols to the society's electronic registry, in
 * numbered steps shown in a progress window. Both ways run alike: refuse a second sending, open
 * the report and the window, find the signing certificate, check the service settings, write the
 * XML and the PDF and read them into memory. Then an entry is opened on the service, the documents
 * are uploaded to it and the entry is finished, in that order, because the later calls need the
 * entry's identifier. TEPodatelnaRun carries the window, report, request record and entry through
 * the steps. A failed service call of an appraisal makes SendCmssAppraisal offer the report by
 * mail; a protocol's failure is only told to the user.
 */
#include "services/banks/forms/EPodatelnaSending.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/cmss/CmssAppraisalCheck.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/epodatelna/EPodatelnaMailboxes.h"
#include "services/banks/epodatelna/EPodatelnaReport.h"
#include "services/banks/epodatelna/EPodatelnaSettings.h"
#include "services/banks/epodatelna/ElectronicRegistryService.h"
#include "services/banks/forms/CMSSMessage.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/system/KXPath.h"
#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/crypto/PersonalCertificates.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

namespace {

// Both the appraisal and the protocol pass this version to ExportAppraisalXml.
const char* const kEPodatelnaXmlVersion = "2.0.29";
// Points of the progress bar divided among an appraisal's uploads by their size. They lie between
// 20, where opening the entry ends, and 90, where finishing it begins.
constexpr int kEPodatelnaUploadShare = 70;

// One sending at a time: a second one started from the first one's window is refused.
bool ePodatelnaSendingRuns = false;

// Holds the sending flag for as long as the guard lives, so every return path of a sending gives
// it back. The guard must therefore be a local of the function that runs the whole sending.
class TEPodatelnaSendingGuard {
 public:
  // taken_ reads the flag before the body sets it. The first guard finds false and gets taken_
  // true; a second one made meanwhile finds true and gets taken_ false.
  TEPodatelnaSendingGuard() : taken_(!ePodatelnaSendingRuns) { ePodatelnaSendingRuns = true; }
  ~TEPodatelnaSendingGuard() {
    // Only the guard that took the flag clears it. If a refused one cleared it too, a third
    // sending could start while the first still runs.
    if (taken_) ePodatelnaSendingRuns = false;
  }
  bool Taken() const { return taken_; }

 private:
  bool taken_;
};

// True means the caller must stop; the user has then already been told.
bool RefuseSecondEPodatelnaSending(const TEPodatelnaSendingGuard& guard) {
  if (guard.Taken()) return false;
  ShowMessageBox("Odesílání na ePodatelnu ČSOB stavební spořitelny již probíhá. Vyčkejte prosím na jeho dokončení."_cp,
                 "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  return true;
}

// An empty file counts as a failure just like one that cannot be opened, so an export that reports
// success but leaves nothing behind stops the sending. A returned string thus has at least one
// byte.
std::optional<std::string> ReadEPodatelnaFile(const AnsiString& path) {
  QFile file(QString::fromStdString(NativePath(path)));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return std::nullopt;
  return bytes.toStdString();
}

// The documents are uploaded under their bare names, without the folder on the user's disk. The
// name is cut off in the native form of the path and then converted back.
AnsiString EPodatelnaBareName(const AnsiString& path) {
  return FromNativePath(QFileInfo(QString::fromStdString(NativePath(path))).fileName().toStdString());
}

void DeleteEPodatelnaFile(const AnsiString& path) { QFile::remove(QString::fromStdString(NativePath(path))); }

// The sending runs in one long function, so events are processed here to let the window show its
// new state between the steps.
void RefreshEPodatelnaWindow(TFCMSSMessage& window) {
  window.show();
  ProcessEventsLocally();
}

void SetEPodatelnaStep(TFCMSSMessage& window, const char* step) {
  window.SetText(window.Label2, step);
  RefreshEPodatelnaWindow(window);
}

void SetEPodatelnaBar(TFCMSSMessage& window, int position) { window.ProgressBar1->setValue(position); }

// The bar moves on to the end of the last upload's share, and the next upload gets its own.
void AdvanceEPodatelnaBar(TFCMSSMessage& window, std::uint64_t bytes, std::uint64_t total) {
  // ProgressBase and ProgressSpan must be set before the first call. With base 15, span 5 and
  // sizes 100, 500 and 400 of 1000 bytes, the calls give base 20 with span 7, base 27 with span 35
  // and base 62 with span 28, which ends at 90.
  window.ProgressBase += window.ProgressSpan;
  SetEPodatelnaBar(window, window.ProgressBase);
  // The product is made in 64 bits, so large files do not overflow it. The division rounds down,
  // so the spans together may fall a few points short of 70. A total of zero gives no span instead
  // of a division by zero.
  window.ProgressSpan = total == 0 ? 0 : int(std::uint64_t(kEPodatelnaUploadShare) * bytes / total);
}

// The files of the Word, Excel and PDF attachment pages (kinds 20 to 23), which go to the
// society with the appraisal; an entry without a file gives null.
std::vector<TKXFile*> EPodatelnaAttachments(TKXDataObject& root) {
  std::vector<TKXFile*> attachments;
  // A missing list ends the loop at once through the test of groups in its condition, so the
  // result is then empty.
  TKXList* groups = root.GetList("Podklady.Podklady");
  for (std::uint16_t g = 0; groups && g < groups->GetCount(); ++g) {
    auto* group = static_cast<TKXDataObject*>(groups->GetItem(g)->GetInternalData());
    // The type is tested first, so a group without a list of files is passed over and not read as
    // one.
    if (!group || group->TestData("Soubory") != dtList) continue;
    TKXList* entries = group->GetList("Soubory");
    for (std::uint16_t e = 0; entries && e < entries->GetCount(); ++e) {
      auto* entry = static_cast<TKXDataObject*>(entries->GetItem(e)->GetInternalData());
      // A null entry gets kind 0, which lies outside 20 to 23, so the next line never reaches
      // through a null pointer.
      const std::uint8_t kind = entry ? entry->GetByte("Druh podkladu") : 0;
      if (kind >= 20 && kind <= 23) attachments.push_back(entry->GetFile("Soubor1"));
    }
  }
  return attachments;
}

// Null and empty files both give 0. The same function serves the sum of all sizes and the choice
// of what to upload, so the total counts just the attachments that are really sent.
std::uint64_t EPodatelnaFileSize(TKXFile* file) {
  if (!file || file->IsEmpty()) return 0;
  return std::uint64_t(file->GetFile()->GetSize());
}

// One sending's state: the window, the report, the request record and the entry once made.
struct TEPodatelnaRun {
  // The run does not delete the window when it ends, so the result can stay on the screen after
  // the sending. It is null before the window is made and again after FreeEPodatelnaWindow.
  TFCMSSMessage* window = nullptr;
  std::unique_ptr<TEPodatelnaReport> report;
  SERInfo info;
  TElectronicRegistryService client;
  // Empty until the service has opened the entry. From then on each upload names it, and a failure
  // message tells the user that it was left unfinished.
  AnsiString entry;
  // Chooses the wording of messages and report, decides whether a cancelled sending's window is
  // freed, and goes to the service among the request values.
  bool protocol = false;
};

AnsiString EPodatelnaCallFailure(const TEPodatelnaRun& run, const char* what) {
  AnsiString text =
      AnsiString(what) + "\r\n\r\n" + run.info.ErrorText.c_str() + "\r\n\r\n" + run.info.ErrorDetail.c_str();
  // The note appears only when an entry exists; if opening the entry itself failed, nothing was
  // left on the service.
  if (!run.entry.empty()) text += "\r\n\r\nPodání "_cp + run.entry + " zůstalo na ePodatelně nedokončené."_cp;
  return text;
}

void FreeEPodatelnaWindow(TEPodatelnaRun& run) {
  // The deletion is left to the event loop, but run.window becomes null at once, so nothing after
  // this call may use it.
  run.window->deleteLater();
  run.window = nullptr;
}

// A failed call: a cancel by the user is reported as such (true), anything else is told to the
// user and goes to the report with the calls' transcript (false). The window is freed when
// asked; a cancelled appraisal's window stays, a protocol's goes.
bool EPodatelnaCallFailed(TEPodatelnaRun& run, const char* message, const char* reportText, bool freeWindow) {
  // The appraisal's steps return this function's value as their own. True for a cancel keeps
  // SendCmssAppraisal from offering the report mail, while false leads to it.
  if (run.window->Cancelled) {
    run.report->Add(run.protocol ? "Odesílání protokolu na ePodatelnu přerušeno uživatelem"_cp
                                 : "Odesílání odhadu na ePodatelnu přerušeno uživatelem"_cp);
    if (run.protocol && freeWindow) FreeEPodatelnaWindow(run);
    return true;
  }
  const AnsiString text = EPodatelnaCallFailure(run, message);
  // The protocol's steps pass null here, so their report gets the transcript alone.
  if (reportText) run.report->Add(reportText);
  // The transcript is read from the window's memo, so this must come before the window is freed.
  run.report->AddTranscript(run.window->Memo1->toPlainText().toStdString());
  if (freeWindow) FreeEPodatelnaWindow(run);
  ShowMessageBox(text, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  return false;
}

// Finds the signing certificate; tells the user and the report when there is none.
std::optional<TCertificateData> EPodatelnaCertificate(const TEPodatelnaSettings& settings, TEPodatelnaRun& run,
                                                      const char* refusal) {
  std::unique_ptr<TPersonalCertStore> store = OpenPersonalCertStore();
  AnsiString error;
  std::optional<TCertificateData> certificate =
      store ? FindCertificateBySubject(store.get(), settings.certificateName, nullptr, nullptr, true, error)
            : std::nullopt;
  // The store is closed before any message is shown, so it is not held open while the user reads.
  // The certificate's data is used after that, from the returned value.
  ClosePersonalCertStore(store);
  if (certificate && certificate->hasPrivateKey) return certificate;
  // A certificate without its private key cannot sign, so it is treated as not found, but the user
  // gets this reason in place of the search's own.
  if (certificate) error = "Certifikát nemá soukromý klíč."_cp;
  ShowMessageBox(AnsiString(refusal) + "\r\n\r\n" + error, "Chyba", MB_OK | MB_ICONWARNING);
  run.report->Add("Nepodařilo se nalézt digitální certifikát"_cp);
  return std::nullopt;
}

// Call this only once run.window and run.protocol are set, as both are copied into the request
// record. An appraisal passes an empty protocolId.
void FillEPodatelnaInfo(TEPodatelnaRun& run, const TEPodatelnaSettings& settings, const TCertificateData& certificate,
                        const AnsiString& appraisalId, const AnsiString& protocolId) {
  run.info.SigningCertificate = certificate;
  run.info.certificateFolder = PersonalCertificateFolder();
  run.info.ServiceUrl = TKXString(settings.serviceUrl.c_str());
  // The values are matched by position, so their order must follow the fields of the record. The
  // message identifier and the timestamp are made here, once for each sending.
  run.info.values = {settings.namespaceHost,
                     NewMessageId(),
                     SoapTimestamp(),
                     settings.personalNumber,
                     appraisalId,
                     protocolId,
                     run.protocol};
  run.info.ProgressWindow = run.window;
  // The proxy is captured by value, so the function kept in the record does not depend on how long
  // settings lives.
  run.info.configureTransport = [proxy = settings.proxy](HttpsRequest& request) { request.proxy = proxy; };
}

// Ends the sending with the service's status of the entry: the labels, the message and the
// report; true when the entry was delivered (registered or rejected).
bool ShowEPodatelnaOutcome(TEPodatelnaRun& run, const AnsiString& status) {
  TFCMSSMessage& window = *run.window;
  const char* subject = run.protocol ? "Protokol" : "Odhad";
  AnsiString message;
  bool delivered = true;
  // An entry still being registered counts as a success like a finished registration; the code
  // does not wait or ask again.
  if (status == "REGISTERED" || status == "REGISTERING") {
    window.SetText(window.Label1,
                   AnsiString(subject) + " byl úspěšně odeslán na ePodatelnu ČSOB stavební spořitelny."_cp);
    window.SetText(window.Label2, "");
    run.report->Add(AnsiString(subject) + " byl úspěšně doručen na ePodatelnu"_cp);
    message = AnsiString(subject) + " byl úspěšně doručen na ePodatelnu.\r\n\r\n"_cp;
  } else if (status == "REJECTED") {
    AnsiString reason;
    // The status alone does not tell why the entry was refused, so a further call to the service
    // fetches the reason for the message and the report.
    run.client.AppraisalStatus(run.info, run.entry, reason);
    RefreshEPodatelnaWindow(window);
    window.SetText(
        window.Label1,
        AnsiString(subject) + " byl odeslán na ePodatelnu ČSOB stavební spořitelny, ale byl ePodatelnou zamítnut"_cp);
    window.SetText(window.Label2, "");
    message = AnsiString(subject) + " byl doručen na ePodatelnu a byl ePodatelnou zamítnut.\r\n\r\n"_cp +
              "Důvod zamítnutí podání je: "_cp + reason;
    run.report->Add(message);
  } else {
    // Every other status lands here, NEW among them. The entry is reported as probably not
    // accepted, and the sending log is kept.
    delivered = false;
    window.SetText(window.Label1, AnsiString(subject) +
                                      " byl odeslán na ePodatelnu ČSOB stavební spořitelny, ale pravděpodobně nebyl "
                                      "ePodatelnou akceptován"_cp);
    // NEW after the finishing call means that the entry was not finalized properly, so it gets its
    // own explanation; other statuses are shown as they came.
    window.SetText(window.Label2, status == "NEW" ? "Status podání je NEW. Podání nebylo správně finalizováno."_cp
                                                  : "Status podání je "_cp + status + ".");
    message = AnsiString(subject) + " byl doručen na ePodatelnu.\r\n\r\n"_cp + "Stav podání je "_cp + status;
    run.report->Add(message);
  }
  window.SetText(window.Label5, "");
  window.KXButton1->setText("OK");
  if (delivered) run.report->DeleteSendingLog();
  ShowMessageBox(message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  return delivered;
}

// Needs run.entry, so it may be called only after AppraissalEntry has succeeded. The type tells
// the service the document's role, such as APPRAISAL_DATA for the XML and APPRAISAL_DOC for the
// PDF.
bool UploadEPodatelnaDocument(TEPodatelnaRun& run, const std::string& content, const AnsiString& name,
                              const char* type) {
  return run.client.AttachmentEntry(run.info, content, TKXString(run.entry.c_str()), TKXString(name.c_str()),
                                    TKXString(type));
}

// Steps 4 to 8 of an appraisal; the result as SendAppraisalToEPodatelna's.
bool SendEPodatelnaAppraisalFiles(TEPodatelnaRun& run, TKXDataObject& root, const AnsiString& xmlPath,
                                  const std::string& xml, const AnsiString& pdfPath, const std::string& pdf) {
  TFCMSSMessage& window = *run.window;
  const std::vector<TKXFile*> attachments = EPodatelnaAttachments(root);
  // All sizes are summed before the first upload, since each upload's part of the bar is its share
  // of this total. The XML and the PDF are never empty here, so the total is above zero.
  std::uint64_t total = xml.size() + pdf.size();
  for (TKXFile* attachment : attachments) total += EPodatelnaFileSize(attachment);
  // Opening the entry takes the points 15 to 20; the first AdvanceEPodatelnaBar adds this span to
  // the base.
  window.ProgressBase = 15;
  window.ProgressSpan = 5;
  SetEPodatelnaStep(window, "Krok 4/8: zakládá se podání na ePodatelně ..."_cp);
  run.entry = run.client.AppraissalEntry(run.info);
  if (run.entry.empty())
    return EPodatelnaCallFailed(run, "Nelze založit podání. Volání funkce AppraissalEntry se nezdařilo."_cp,
                                "Nepodařilo se založit podání"_cp, false);
  RefreshEPodatelnaWindow(window);
  SetEPodatelnaStep(window, "Krok 5/8: odesílá se XML soubor ..."_cp);
  AdvanceEPodatelnaBar(window, xml.size(), total);
  if (!UploadEPodatelnaDocument(run, xml, EPodatelnaBareName(xmlPath), "APPRAISAL_DATA"))
    return EPodatelnaCallFailed(run, "Nelze odeslat XML dokument. Volání funkce AttachmentEntry se nezdařilo."_cp,
                                "Nepodařilo se odeslat XML dokument"_cp, true);
  SetEPodatelnaStep(window, "Krok 6/8: odesílá se PDF soubor ..."_cp);
  AdvanceEPodatelnaBar(window, pdf.size(), total);
  if (!UploadEPodatelnaDocument(run, pdf, EPodatelnaBareName(pdfPath), "APPRAISAL_DOC"))
    return EPodatelnaCallFailed(run, "Nelze odeslat PDF dokument. Volání funkce AttachmentEntry se nezdařilo."_cp,
                                "Nepodařilo se odeslat PDF dokument"_cp, false);
  for (TKXFile* attachment : attachments) {
    SetEPodatelnaStep(window, "Krok 7/8: odesílají se přílohy ..."_cp);
    const std::uint64_t size = EPodatelnaFileSize(attachment);
    // This also passes over null attachments, which keeps the GetFile call below from being made
    // on one.
    if (size == 0) continue;
    AdvanceEPodatelnaBar(window, size, total);
    const AnsiString bytes = attachment->GetFile()->Bytes();
    if (!UploadEPodatelnaDocument(run, std::string(bytes), EPodatelnaBareName(attachment->FileName()), "ATTACHMENT"))
      return EPodatelnaCallFailed(run, "Nelze odeslat soubor přílohy. Volání funkce AttachmentEntry se nezdařilo."_cp,
                                  "Nepodařilo se odeslat přílohu"_cp, true);
  }
  // The bar is set to 90 outright, because rounded spans may end below it and an appraisal may
  // have no attachments.
  SetEPodatelnaBar(window, 90);
  window.ProgressBase = 90;
  window.ProgressSpan = 5;
  SetEPodatelnaStep(window, "Krok 8/8: finalizuje se podání na ePodatelně ..."_cp);
  const AnsiString status = run.client.AppraissalEntryFinished(run.info, run.entry);
  // An empty status means that the call itself failed. Any text, even a rejection, is an answer
  // and goes to ShowEPodatelnaOutcome.
  if (status.empty())
    return EPodatelnaCallFailed(run,
                                "Nepodařilo se dokončit podání. Volání funkce AppraissalEntryFinished se nezdařilo."_cp,
                                "Nepodařilo se finalizovat podání"_cp, false);
  SetEPodatelnaBar(window, 100);
  ShowEPodatelnaOutcome(run, status);
  // True for every status the service gave, so a rejected appraisal does not lead to the report
  // mail; the user has already seen the outcome.
  return true;
}

// The refusal opens the message, so each caller words its own. The host is tested before the
// address, so when both are missing the user is told of the host first.
bool EPodatelnaServiceKnown(const TEPodatelnaSettings& settings, const char* refusal) {
  // The namespaces name the society's host: requests with an empty one would be refused.
  if (settings.namespaceHost.empty()) {
    ShowMessageBox(AnsiString(refusal) + "\r\n\r\n" + ServiceNotSetMessage(TServiceId::CmssNamespaceHost),
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  if (!settings.serviceUrl.empty()) return true;
  ShowMessageBox(AnsiString(refusal) +
                     "\r\n\r\nV nastaveních programu na záložce Nastavení bank není vyplněna "
                     "Adresa webové služby ePodatelny."_cp,
                 "Upozornění"_cp, MB_OK | MB_ICONWARNING);
  return false;
}

}  // namespace

void SendCmssAppraisal(TKXReview* appraisal, QWidget* mainWindow, const AnsiString& userDataDir) {
  if (!appraisal) {
    ShowMessageBox("Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny, protože není aktivní žádný odhad."_cp,
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // The XML, the PDF and the report take their folder and name from the appraisal's file, so
  // without one there is nowhere to write them.
  if (appraisal->TKXDocument::GetFileName().IsEmpty()) {
    ShowMessageBox("Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny, protože odhad není uložen."_cp,
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  // True also covers refusals and export errors that the user has been told about. Only a failed
  // service call comes back false and goes on to the report.
  if (SendAppraisalToEPodatelna(*appraisal, mainWindow, userDataDir)) return;
  const TEPodatelnaSettings settings = ReadEPodatelnaSettings();
  // This must be the same path that SendAppraisalToEPodatelna gives to its report, or the mail
  // would carry another file.
  const AnsiString report = ReplaceExtension(appraisal->GetFileName(), ".log").c_str();
  if (settings.helpMailbox.empty() || !BankServices()) {
    // Without the society's help mailbox the user keeps the report to pass on.
    ShowMessageBox(
        "Odeslání odhadu na ePodatelnu se nezdařilo. Report procesu odesílání je uložen v souboru "_cp + report + "." +
            (settings.helpMailbox.empty() ? "\r\n\r\n" + ServiceNotSetMessage(kCmssHelpMailbox.key) : AnsiString()),
        "Informace programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  ShowMessageBox(
      "Odeslání odhadu na ePodatelnu se nezdařilo. Program nyní připraví emailovou zprávu s reportem "
      "procesu odesílání. Tento report umožní lépe vyřešit vzniklý problém. Po zobrazení zprávy ji prosím "
      "odešlete, kliknutím na tlačítko Odeslat. Děkujeme."_cp,
      "Informace programu Taxaro"_cp, MB_OK | MB_ICONINFORMATION);
  AnsiString error;
  BankServices()->SendMail({settings.helpMailbox, "", "Report procesu odesílání na ePodatelnu (Taxaro 2.2.8)"_cp,
                            report, "Automatický e-mail z programu Taxaro"_cp},
                           error);
}

bool SendAppraisalToEPodatelna(TKXReview& appraisal, QWidget* mainWindow, const AnsiString& userDataDir) {
  const TEPodatelnaSendingGuard guard;
  // A refused second sending returns true, because the first one still runs and there is no
  // failure to report.
  if (RefuseSecondEPodatelnaSending(guard)) return true;
  TKXDataObject& root = appraisal.GetRootData();
  const TEPodatelnaSettings settings = ReadEPodatelnaSettings();
  const AnsiString identifier =
      EPodatelnaAppraisalId(settings.personalNumber, root.GetString("Titulni strana.Datum vyhotoveni"),
                            root.GetString("Titulni strana.Cislo odhadu"));
  const TKXString path = appraisal.GetFileName();
  const AnsiString xmlPath = ReplaceExtension(path, ".xml").c_str();
  const AnsiString pdfPath = ReplaceExtension(path, ".pdf").c_str();
  TEPodatelnaRun run;
  run.report = std::make_unique<TEPodatelnaReport>(userDataDir, ReplaceExtension(path, ".log").c_str(), identifier);
  run.report->Add("Odesílání"_cp);
  run.report->DeleteSendingLog();
  run.window = new TFCMSSMessage(mainWindow);
  SetEPodatelnaStep(*run.window, "Krok 1/8: probíhá výběr certifikátu ..."_cp);
  const char* refusal =
      "Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny, nepodařilo se najít klientský cerifikát."_cp;
  // May be null. The XML and PDF expressions below test it first, so without the services the
  // sending stops at step 2 with the message about the XML.
  TBankServices* services = BankServices();
  if (services) services->PrepareReviewData(appraisal);
  const std::optional<TCertificateData> certificate = EPodatelnaCertificate(settings, run, refusal);
  if (!certificate) return true;
  if (!EPodatelnaServiceKnown(settings, "Odhad nelze odeslat na ePodatelnu ČSOB stavební spořitelny."_cp)) return true;
  FillEPodatelnaInfo(run, settings, *certificate, identifier, "");
  SetEPodatelnaStep(*run.window, "Krok 2/8: probíhá sestavení XML dokumentu ..."_cp);
  const std::optional<std::string> xml =
      services && services->ExportAppraisalXml(appraisal, xmlPath, kEPodatelnaXmlVersion) ? ReadEPodatelnaFile(xmlPath)
                                                                                          : std::nullopt;
  if (!xml) {
    delete run.window;
    // Removes whatever a failed export may have left, so that no partial XML stays beside the
    // appraisal.
    DeleteEPodatelnaFile(xmlPath);
    run.report->Add("Nepodařilo se vytvořit výstup do XML souboru"_cp);
    ShowMessageBox("Nelze vytvořit výstup do XML souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return true;
  }
  SetEPodatelnaBar(*run.window, 5);
  SetEPodatelnaStep(*run.window, "Krok 3/8: vytváří se PDF soubor odhadu ..."_cp);
  // The PDF is made with this flag off, while the XML of step 2 was made with the flag as it
  // stood. The type test keeps the item from being written where it does not exist as a boolean.
  if (root.TestData("Zjednoduseny odhad") == dtBool) root.SetBool("Zjednoduseny odhad", false);
  const std::optional<std::string> pdf =
      services && services->CreateAppraisalPdf(appraisal, pdfPath) ? ReadEPodatelnaFile(pdfPath) : std::nullopt;
  if (!pdf) {
    delete run.window;
    run.report->Add("Nepodařilo se vytvořit výstup do PDF souboru"_cp);
    ShowMessageBox("Nelze vytvořit výstup do PDF souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return true;
  }
  SetEPodatelnaBar(*run.window, 15);
  return SendEPodatelnaAppraisalFiles(run, root, xmlPath, *xml, pdfPath, *pdf);
}

namespace {

// The photo kinds the protocol's template reads from each attachment entry.
struct TProtocolPhotoFlag {
  const char* item;
  std::uint8_t kind;
  // A second kind that sets the same flag. It repeats kind where there is just one; only
  // IsDruhFoto1 takes two, 1 and 30.
  std::uint8_t otherKind;
};

// The numbers in the item names do not follow the kinds: IsDruhFoto33 stands for kind 5 and
// IsDruhFoto4 for kind 6.
const TProtocolPhotoFlag kProtocolPhotoFlags[] = {
    {"IsDruhFoto1", 1, 30}, {"IsDruhFoto2", 2, 2}, {"IsDruhFoto3", 3, 3}, {"IsDruhFoto33", 5, 5}, {"IsDruhFoto4", 6, 6},
    {"IsDruhFoto5", 7, 7},  {"IsDruhFoto6", 8, 8}, {"IsDruhFoto8", 9, 9}, {"IsDruhText", 50, 50},
};

void SetProtocolPhotoFlags(TKXDataObject& protocol) {
  TKXList* groups = protocol.GetList("Prilohy.Podklady");
  for (std::uint16_t g = 0; groups && g < groups->GetCount(); ++g) {
    auto* group = static_cast<TKXDataObject*>(groups->GetItem(g)->GetInternalData());
    if (!group || group->TestData("Soubory") != dtList) continue;
    TKXList* entries = group->GetList("Soubory");
    for (std::uint16_t e = 0; entries && e < entries->GetCount(); ++e) {
      auto* entry = static_cast<TKXDataObject*>(entries->GetItem(e)->GetInternalData());
      if (!entry) continue;
      // Each flag present is written as true or false, so one left from an earlier kind is
      // cleared. Kind 30 sets IsDruhFoto1 and clears the others; kind 4 matches no row and clears
      // them all.
      const std::uint8_t kind = entry->GetByte("Druh podkladu");
      for (const TProtocolPhotoFlag& flag : kProtocolPhotoFlags)
        if (entry->TestData(flag.item) == dtBool)
          entry->SetBool(flag.item, kind == flag.kind || kind == flag.otherKind);
    }
  }
}

// The protocol's check; false when the sending stops (errors, or warnings the user declines).
bool ProtocolPassesEPodatelnaCheck(TKXDataObject& root, TKXDataObject& protocol) {
  TKXConsistList list;
  CheckCmssProtocol(root, protocol, list);
  // The flags belong to the PDF's template, not to the check, but they must be set before
  // BuildProtocolPdf runs. They are written even if the sending then stops here.
  SetProtocolPhotoFlags(protocol);
  if (list.IsError()) {
    ShowMessageBox("Protokol nelze na ePodatelnu odeslat. "_cp + AnsiString(list.AsText().c_str()),
                   "Chyba programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  // A list that is not empty at this point holds warnings only, as errors have already returned.
  if (list.IsEmpty()) return true;
  return ShowMessageBox("Během kontroly protokolu byly zjištěny některé varování.\r\n"_cp +
                            AnsiString(list.AsText().c_str()) + "\r\nChcete přesto odeslat protokol na ePodatelnu."_cp,
                        "Upozornění programu Taxaro"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Steps 4 to 7 of a protocol.
void SendEPodatelnaProtocolFiles(TEPodatelnaRun& run, const AnsiString& xmlPath, const std::string& xml,
                                 const AnsiString& pdfPath, const std::string& pdf) {
  // Unlike an appraisal, a protocol sends just the XML and the PDF and does not move the bar.
  // Every failure frees the window and ends here, without an offer to mail the report.
  TFCMSSMessage& window = *run.window;
  SetEPodatelnaStep(window, "Krok 4/7: zakládá se podání na ePodatelně ..."_cp);
  run.entry = run.client.AppraissalEntry(run.info);
  if (run.entry.empty()) {
    EPodatelnaCallFailed(run, "Nelze založit podání. Volání funkce AppraissalEntry se nezdařilo."_cp, nullptr, true);
    return;
  }
  SetEPodatelnaStep(window, "Krok 5/7: odesílá se XML soubor ..."_cp);
  if (!UploadEPodatelnaDocument(run, xml, EPodatelnaBareName(xmlPath), "PROTOCOL_DATA")) {
    EPodatelnaCallFailed(run, "Nelze odeslat XML dokument. Volání funkce AttachmentEntry se nezdařilo."_cp, nullptr,
                         true);
    return;
  }
  SetEPodatelnaStep(window, "Krok 6/7: odesílá se PDF soubor ..."_cp);
  if (!UploadEPodatelnaDocument(run, pdf, EPodatelnaBareName(pdfPath), "PROTOCOL_DOC")) {
    EPodatelnaCallFailed(run, "Nelze odeslat PDF dokument. Volání funkce AttachmentEntry se nezdařilo."_cp, nullptr,
                         true);
    return;
  }
  SetEPodatelnaStep(window, "Krok 7/7: finalizuje se podání na ePodatelně ..."_cp);
  const AnsiString status = run.client.AppraissalEntryFinished(run.info, run.entry);
  if (status.empty()) {
    EPodatelnaCallFailed(run, "Nepodařilo se dokončit podání. Volání funkce AppraissalEntryFinished se nezdařilo."_cp,
                         nullptr, true);
    return;
  }
  ShowEPodatelnaOutcome(run, status);
}

}  // namespace

void SendProtocolToEPodatelna(TKXReview* appraisal, TKXDataObject& protocol, QWidget* protocolWindow,
                              const AnsiString& userDataDir) {
  if (!appraisal) {
    ShowMessageBox(
        "Protokol nelze odeslat na ePodatelnu ČSOB stavební spořitelny, protože není aktivní žádný odhad."_cp,
        "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  if (appraisal->TKXDocument::GetFileName().IsEmpty()) {
    ShowMessageBox("Protokol nelze odeslat na ePodatelnu ČSOB stavební spořitelny, protože odhad není uložen."_cp,
                   "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  const TEPodatelnaSendingGuard guard;
  if (RefuseSecondEPodatelnaSending(guard)) return;
  TKXDataObject& root = appraisal->GetRootData();
  const TEPodatelnaSettings settings = ReadEPodatelnaSettings();
  const AnsiString appraisalId =
      EPodatelnaAppraisalId(settings.personalNumber, root.GetString("Titulni strana.Datum vyhotoveni"),
                            root.GetString("Titulni strana.Cislo odhadu"));
  const AnsiString protocolNumber = protocol.GetString("Cislo protokolu").c_str();
  const TKXString path = appraisal->GetFileName();
  const AnsiString xmlPath = ReplaceExtension(path, ".xml").c_str();
  TEPodatelnaRun run;
  // Must come before FillEPodatelnaInfo, which copies it into the request; the failure and outcome
  // messages read it as well.
  run.protocol = true;
  run.report = std::make_unique<TEPodatelnaReport>(userDataDir, ReplaceExtension(path, ".log").c_str(),
                                                   appraisalId + "-P" + protocolNumber);
  run.report->Add("Odesílání"_cp);
  run.report->DeleteSendingLog();
  run.window = new TFCMSSMessage(protocolWindow);
  run.window->SetText(run.window->Label1, "Probíhá odesílání protokolu na ePodatelnu ČSOB stavební spořitelny ...."_cp);
  SetEPodatelnaStep(*run.window, "Krok 1/7: probíhá výběr certifikátu ..."_cp);
  // The check needs no certificate or service, so a faulty protocol is stopped before either is
  // looked for.
  if (!ProtocolPassesEPodatelnaCheck(root, protocol)) return;
  const std::optional<TCertificateData> certificate = EPodatelnaCertificate(
      settings, run, "Protokol nelze odeslat na ePodatelnu ČMSS, nepodařilo se najít klientský cerifikát."_cp);
  if (!certificate) return;
  if (!EPodatelnaServiceKnown(settings, "Protokol nelze odeslat na ePodatelnu ČSOB stavební spořitelny."_cp)) return;
  FillEPodatelnaInfo(run, settings, *certificate, appraisalId, protocolNumber);
  TBankServices* services = BankServices();
  SetEPodatelnaStep(*run.window, "Krok 2/7: probíhá sestavení XML dokumentu ..."_cp);
  // The protocol's XML is the export of the whole appraisal, written to the same path that the
  // appraisal's own sending uses.
  const std::optional<std::string> xml =
      services && services->ExportAppraisalXml(*appraisal, xmlPath, kEPodatelnaXmlVersion) ? ReadEPodatelnaFile(xmlPath)
                                                                                           : std::nullopt;
  if (!xml) {
    delete run.window;
    DeleteEPodatelnaFile(xmlPath);
    run.report->Add("Nepodařilo se vytvořit výstup do XML souboru"_cp);
    ShowMessageBox("Nelze vytvořit výstup do XML souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  SetEPodatelnaStep(*run.window, "Krok 3/7: vytváří se PDF soubor protokolu ..."_cp);
  // The protocol's PDF gets its own name in a folder of this sending only: the appraisal's PDF
  // beside the appraisal stays as it is.
  QTemporaryDir folder;
  // For an appraisal file named Dum and protocol number 3 the name is Dum-P3.pdf, which is also
  // the name the service receives.
  const AnsiString pdfPath = FromNativePath(folder.path().toStdString()) + "/" +
                             EPodatelnaBareName(ReplaceExtension(path, "").c_str()) + "-P" + protocolNumber + ".pdf";
  // The PDF is read into memory at once, so the uploads do not need the file. The folder is tested
  // first, so nothing is built when it could not be made; Qt removes it when this function
  // returns.
  const std::optional<std::string> pdf =
      folder.isValid() && services && services->BuildProtocolPdf(protocol, *appraisal, pdfPath)
          ? ReadEPodatelnaFile(pdfPath)
          : std::nullopt;
  if (!pdf) {
    delete run.window;
    run.report->Add("Nepodařilo se vytvořit výstup do PDF souboru"_cp);
    ShowMessageBox("Nelze vytvořit výstup do PDF souboru"_cp, "Upozornění"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  SendEPodatelnaProtocolFiles(run, xmlPath, *xml, pdfPath, *pdf);
}

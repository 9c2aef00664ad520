/*
 * Builds a signed package and sends it to the proxy, for an appraisal or for a protocol. Both
 * paths run the same way: a PDF is made and signed, an XML file is made and signed, and each file
 * joins the archive together with its signature. UploadCsobPackage then saves the archive, uploads
 * it and shows the result. They differ in their checks, texts and signer, which is passed along as
 * a function. A failure before the upload stage discards the archive and ends the sending.
 */
#include "services/banks/forms/CsobSending.h"

#include "services/banks/certificates/PersonalCertStore.h"
#include "services/banks/common/BankFileNames.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/SignedDelivery.h"
#include "services/banks/common/SignedDeliveryArchive.h"
#include "services/banks/csob/CsobCertificate.h"
#include "services/banks/csob/CsobPackageName.h"
#include "services/banks/csob/CsobProxy.h"
#include "services/banks/forms/CSOBMessage.h"
#include "services/banks/csob/mortgage/check/HbProtocolCheck.h"
#include "services/banks/csob/mortgage/xml/HbFilingWriters.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "core/system/KXPath.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

// What tells an appraisal's package from a protocol's in the window.
struct TCsobPackageTexts {
  const char* sent;
  const char* failed;
  const char* uploadStep;
};

// The appraisal counts six steps because it looks up its certificate first; the protocol has no
// such step and counts five.
const TCsobPackageTexts kCsobAppraisalTexts{"Odhad byl úspěšně odeslán na server ČSOB."_cp,
                                            "Odhad se nepodařilo odeslat na server ČSOB."_cp,
                                            "Krok 6/6: probíhá odesílání odhadu na server ČSOB"_cp};
const TCsobPackageTexts kCsobProtocolTexts{"Protokol byl úspěšně odeslán na server ČSOB."_cp,
                                           "Protokol se nepodařilo odeslat na server ČSOB."_cp,
                                           "Krok 5/5: probíhá odesílání protokolu na server ČSOB"_cp};

using TCsobSigner = std::function<std::optional<std::string>(const std::string& bytes)>;

// The window of one sending, shown without modality while the package is built.
std::unique_ptr<TFCSOBMessage> OpenCsobWindow(QWidget* owner, const char* firstStep) {
  // The caller's unique_ptr deletes the window when the sending returns, which also takes it off
  // its parent.
  auto window = std::make_unique<TFCSOBMessage>(owner);
  window->SetStep(firstStep);
  window->SetBar(0);
  window->show();
  return window;
}

// A bar of -1, the default, leaves the bar where it stands. User input is held back while events
// are processed, so a click cannot start something else in the middle of the build.
void CsobStep(TFCSOBMessage& window, const char* step, int bar = -1) {
  if (bar >= 0) window.SetBar(bar);
  window.SetStep(step);
  // The window shows the step before the step's work holds the thread.
  ProcessEventsLocally(QEventLoop::ExcludeUserInputEvents);
}

// This changes the appraisal's own methodology object, so each sending sets its kind before it
// makes its PDF. Without a methodology nothing is set.
void SetCsobReportKind(TKXReview& appraisal, const char* kind) {
  if (TKXMReview* methodology = appraisal.GetMethodology()) methodology->shortKind = kind;
}

// The file and its detached signature into the package; false when it cannot be read or no
// signature came back.
bool AddCsobSignedFile(TSignedDeliveryArchive& package, const AnsiString& path, const TCsobSigner& sign) {
  std::optional<std::string> bytes = ReadDeliveryFile(path);
  if (!bytes) return false;
  // The signature is made over the very bytes that go into the package, not over a second reading
  // of the file. Nothing is added until it exists, so the package never holds a file without its
  // signature; "a.pdf" is followed by "a.pdf.p7s".
  const std::optional<std::string> signature = sign(*bytes);
  if (!signature || signature->empty()) return false;
  package.Add(path, std::move(*bytes));
  package.Add(path + ".p7s", *signature);
  return true;
}

// A sending ended by a failed signature: the half-built package goes, the window tells why.
void FailCsobSigning(TFCSOBMessage& window, const TSignedDeliveryArchive& package, const TCsobPackageTexts& texts,
                     const char* what) {
  package.Discard();
  // Keeps the bar at the point the build had reached and waits for OK. The package is discarded
  // before that wait.
  window.ShowResult(texts.failed, what, true);
}

void FailCsobXml(TFCSOBMessage& window, const TSignedDeliveryArchive& package) {
  // The window is hidden first, so the message box is the only thing left to answer.
  window.hide();
  package.Discard();
  ShowMessageBox("Odhad nelze na iPodatelnu odeslat. \r\nNepodařilo se vytvořit XML soubor"_cp,
                 "Chyba programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
}

// The end both packages share once they are signed: the package written, uploaded and the
// result told. The proxy is never asked for a user the settings do not name.
void UploadCsobPackage(TFCSOBMessage& window, TSignedDeliveryArchive& package, const TCsobPackageTexts& texts) {
  // The archive must be on disk before the upload, because SubmitFiles is given only its path. If
  // saving fails, the sending ends here without an upload.
  if (!package.Save()) {
    window.hide();
    return;
  }
  CsobStep(window, texts.uploadStep);
  const std::optional<int> user = CsobUserNumber();
  // Here and after the upload the result takes the default keepBar, so the OK button replaces the
  // bar. From this point the package is no longer discarded, whatever the result.
  if (!user) return window.ShowResult(texts.failed, CsobUserNumberMissingText());
  AnsiString error;
  const int submission = window.SubmitFiles(*user, CsobProxyPassword(), package.Path(), error);
  // A submission number such as 57 means success; 0 or a negative number means failure, and error
  // then holds the text for the user.
  if (submission > 0)
    window.ShowResult(texts.sent, "Pro pokračování stiskněte tlačítko OK."_cp);
  else
    window.ShowResult(texts.failed, error);
}

// Gives the PDF and the XML the package's own path with another extension, so "a.zip" leads to
// "a.pdf" and "a.xml".
AnsiString CsobPathOf(const AnsiString& package, const char* extension) {
  return ReplaceExtension(package.c_str(), extension).c_str();
}

}  // namespace

void SendCsobAppraisal(TKXReview* appraisal, QWidget* mainWindow) {
  TBankServices* services = BankServices();
  // An appraisal without a folder is passed over without a message, whereas SendCsobProtocol tells
  // the user to save it first.
  if (!appraisal || !services || AppraisalFolder(*appraisal).empty()) return;
  // The result is not read below, but holding it keeps the prepared data alive until the sending
  // ends.
  const std::unique_ptr<TKXDataObject> reportData = services->PrepareReviewData(*appraisal);
  const std::unique_ptr<TFCSOBMessage> window =
      OpenCsobWindow(mainWindow, "Krok 1/5: probíhá generování PDF souboru s odhadem"_cp);
  // The null second argument asks for a name without a protocol; SendCsobProtocol passes its
  // protocol there.
  TSignedDeliveryArchive package(CsobPackageFileName(*appraisal, nullptr, ".zip"));
  const AnsiString pdf = CsobPathOf(package.Path(), ".pdf");
  const AnsiString xml = CsobPathOf(package.Path(), ".xml");

  CsobStep(*window, "Krok 1/6: probíhá vyhledávání digitálního certifikátu"_cp);
  // Looked up before any file is made, so that without a certificate the sending stops before the
  // work on the PDF and the XML.
  const AnsiString thumbprint = CsobSigningThumbprint();
  if (thumbprint.empty()) {
    window->hide();
    package.Discard();
    ShowMessageBox("Nepodařilo se nalézt digitální certifikát pro podpis odhadu."_cp, "Upozornění"_cp,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  // One thumbprint serves both files, so the PDF and the XML are signed with the same certificate.
  // The reference holds because the signer is used only within this function.
  const TCsobSigner sign = [&thumbprint](const std::string& bytes) { return SignDeliveryBytes(thumbprint, bytes); };

  CsobStep(*window, "Krok 2/6: probíhá generování PDF souboru s odhadem"_cp, 5);
  // Both calls act on the appraisal itself and must come before the PDF is made from it.
  ClearSimplifiedAppraisal(appraisal->GetRootData());
  SetCsobReportKind(*appraisal, "Odhad");
  // The writer has told the user why it failed.
  if (!services->CreateAppraisalPdf(*appraisal, pdf)) {
    window->hide();
    package.Discard();
    return;
  }
  CsobStep(*window, "Krok 3/6: probíhá podepisování PDF souboru s odhadem"_cp, 10);
  if (!AddCsobSignedFile(package, pdf, sign))
    return FailCsobSigning(*window, package, kCsobAppraisalTexts, "Nepodařilo se podepsat PDF soubor."_cp);
  window->SetBar(15);

  CsobStep(*window, "Krok 4/6: probíhá generování XML souboru"_cp);
  if (!services->ExportAppraisalXml(*appraisal, xml, "2.0.26")) return FailCsobXml(*window, package);
  window->SetBar(20);
  CsobStep(*window, "Krok 5/6: probíhá podepisování XML souboru"_cp);
  if (!AddCsobSignedFile(package, xml, sign))
    return FailCsobSigning(*window, package, kCsobAppraisalTexts, "Nepodařilo se podepsat XML soubor."_cp);
  window->SetBar(25);
  UploadCsobPackage(*window, package, kCsobAppraisalTexts);
}

void SendCsobProtocol(TKXReview* appraisal, TKXDataObject& protocol, QWidget* protocolWindow) {
  TBankServices* services = BankServices();
  if (!appraisal || !services) return;
  TKXConsistList check;
  CheckHbProtocol(*appraisal, protocol, check);
  // Errors stop the sending before a window or a package exists, so this exit and the next have
  // nothing to discard. The check's own text is added to the message.
  if (check.IsError()) {
    ShowMessageBox(AnsiString("Protokol nelze na iPodatelnu odeslat. "_cp) + check.AsText().c_str(),
                   "Chyba programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return;
  }
  if (AppraisalFolder(*appraisal).empty()) {
    ShowMessageBox("Odhad musí být před odesláním protokolu na iPodatelnu uložen."_cp, "Informace programu Taxaro"_cp,
                   MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::unique_ptr<TFCSOBMessage> window =
      OpenCsobWindow(protocolWindow, "Krok 1/5: probíhá generování PDF souboru s protokolem"_cp);
  TSignedDeliveryArchive package(CsobPackageFileName(*appraisal, &protocol, ".zip"));
  const AnsiString pdf = CsobPathOf(package.Path(), ".pdf");
  const AnsiString xml = CsobPathOf(package.Path(), ".xml");
  // Unlike the appraisal's signer, this one has no certificate chosen beforehand. It is called
  // once for the PDF and once for the XML, and either call returning nothing ends the sending as a
  // failed signature.
  const TCsobSigner sign = [](const std::string& bytes) { return SignStreamWithPrompt(bytes); };

  CsobStep(*window, "Krok 1/5: probíhá generování PDF souboru s protokolem"_cp);
  SetCsobReportKind(*appraisal, "Protokol HB");
  // A failed PDF ends the sending with the window hidden and the package discarded; no result is
  // shown from here.
  if (!services->BuildProtocolPdf(protocol, *appraisal, pdf)) {
    window->hide();
    package.Discard();
    return;
  }
  CsobStep(*window, "Krok 2/5: probíhá podepisování PDF souboru s protokolem"_cp, 5);
  if (!AddCsobSignedFile(package, pdf, sign))
    return FailCsobSigning(*window, package, kCsobProtocolTexts, "Nepodařilo se podepsat PDF soubor."_cp);
  window->SetBar(10);

  CsobStep(*window, "Krok 3/5: probíhá generování XML souboru"_cp);
  if (!WriteHbProtocolXml(*appraisal, protocol, xml.c_str())) return FailCsobXml(*window, package);
  CsobStep(*window, "Krok 4/5: probíhá podepisování XML souboru"_cp);
  if (!AddCsobSignedFile(package, xml, sign))
    return FailCsobSigning(*window, package, kCsobProtocolTexts, "Nepodařilo se podepsat XML soubor."_cp);
  // The bar goes 0, 5, 10, 20 during the build, while the appraisal's goes 0, 5, 10, 15, 20, 25;
  // each value is set only after the work before it has succeeded.
  window->SetBar(20);
  UploadCsobPackage(*window, package, kCsobProtocolTexts);
}

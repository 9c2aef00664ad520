/*
 * Gives the banks' deliveries the main window's progress message, report output, saving, mail,
 * desktop and XML export through one static services object. InstallBankDeliveryServices registers
 * that object, then the routines of the banks' delivery tables under their names, and last the
 * ePodatelna and ČSOB senders, which need a window. A delivery started by its name then runs its
 * routine, which can call back into the services. RemoveBankDeliveryServices clears the routines
 * before it withdraws the object. The progress window is the one thing the object keeps between
 * calls.
 */
#include "BankDeliveryServices.h"

#include "DesktopOpen.h"
#include "FileDialogs.h"
#include "MMainWindow.h"
#include "ProtocolDocumentServices.h"

#include "program/ReviewPreparation.h"
#include "program/mail/MailDispatch.h"
#include "program/mainwindow/output/ReportOutputCommands.h"
#include "program/mainwindow/send/BankOutputs.h"
#include "appraisal/sections/title/IdentifierChecks.h"
#include "services/banks/Bank.h"
#include "services/banks/common/BankDeliveryFolder.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/BankXmlExport.h"
#include "services/banks/forms/CsobSending.h"
#include "services/banks/forms/EPodatelnaSending.h"
#include "framework/controls/MessageWindow.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/document/ProtocolDocument.h"
#include "services/protocols/editor/ProtocolFieldChecks.h"
#include "services/protocols/send/ProtocolSenders.h"
#include "appraisal/review/model/Posudek.h"
#include "program/startup/DataFolders.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"
#include "services/xmlexport/forms/XSDEvalForm.h"
#include "services/xmlexport/protocol/ExportProtocolXml.h"

#include <exception>
#include <memory>

namespace {

// Looked up at each use, because the main window may not exist; the users of the result check it
// for null.
TMainWindowReportOutput* BankReportOutput() { return FMainWindow ? ReportOutputOf(*FMainWindow) : nullptr; }

class TMainWindowBankServices : public TBankServices {
 public:
  void ShowProgress(const AnsiString& text, const AnsiString& extendedText) override {
    // A second call replaces the message without a HideProgress between them: the new window is
    // made first, and the assignment then destroys the old one.
    progress_ = std::make_unique<MessageWindow>(text, extendedText, Qt::WaitCursor);
    progress_->Show();
  }
  void ExtendedProgress(const AnsiString& text) override {
    if (progress_) progress_->ExtendedMessage(text);
  }
  void HideProgress() override { progress_.reset(); }
  void ProgressBarShow() override {
    if (progress_) progress_->ProgressBarShow();
  }
  void ProgressBarHide() override {
    if (progress_) progress_->ProgressBarHide();
  }
  void ProgressBarPosition(unsigned percent) override {
    if (progress_) progress_->ProgressBarPosition(int(percent));
  }

  bool CreateAppraisalPdf(TKXReview& appraisal, const AnsiString& path) override {
    TMainWindowReportOutput* output = BankReportOutput();
    return output && output->Output.CreatePdf(&appraisal, true, path, true);
  }
  bool ExportAppraisalXml(TKXReview& appraisal, const AnsiString& path, const char* version) override {
    // The leading :: picks the free function. Without it the name would find this method, whose
    // parameters do not fit. The same holds for the other wrappers that share a name with the
    // function they call.
    return ::ExportAppraisalXml(&appraisal, true, TKXString(path), TKXString(version));
  }
  bool ExportProtocolXml(TKXReview& appraisal, TKXDataObject& protocol, const AnsiString& path,
                         const char* version) override {
    return ::ExportProtocolXml(&appraisal, &protocol, true, TKXString(path), TKXString(version));
  }
  std::unique_ptr<TKXDataObject> PrepareReviewData(TKXReview& appraisal) override {
    // Starts as null, so a preparation that makes nothing gives an empty result. Otherwise the
    // caller becomes the owner of the object.
    TKXDataObject* data = nullptr;
    ::PrepareReviewData(&appraisal, data);
    return std::unique_ptr<TKXDataObject>(data);
  }
  TTemplatePdfResult WriteTemplatePdf(const std::vector<TKXDataObject*>& sources, const AnsiString& path) override {
    // The text is made before the output is looked up, so a run without text answers NoText even
    // when there is no main window, and no file is written.
    const AnsiString rtf =
        MainWindowProtocolDocument().RunProtocolTemplates(sources, OptionGroup(ogPrint)->GetInt32("Profil"));
    if (rtf.empty()) return TTemplatePdfResult::NoText;
    TMainWindowReportOutput* output = BankReportOutput();
    if (!output) return TTemplatePdfResult::NotWritten;
    // A failed write becomes NotWritten, the same answer as for a missing output. The template run
    // above lies outside the try, so its exceptions go on to the caller.
    try {
      // The deliveries' page is the page options' own, whatever the methodology's window shows.
      output->WriteProtocolPdf(rtf, ProtocolPageOf(*OptionGroup(ogPage), 0, false),
                               ProtocolPdfJpegLevel(OptionGroup(ogProgram)->GetByte("Kvalita PDF")), path);
    } catch (const std::exception&) {
      return TTemplatePdfResult::NotWritten;
    }
    return TTemplatePdfResult::Written;
  }
  bool BuildProtocolPdf(TKXDataObject& protocol, TKXReview& appraisal, const AnsiString& path) override {
    return ::BuildProtocolPdf(protocol, appraisal, true, path);
  }
  bool SaveAppraisal(TKXReview& appraisal) override { return FMainWindow && FMainWindow->Documents().SaveDocument(&appraisal); }
  // The second argument is left as it came, so the caller has to go by the returned number.
  int SendMail(const TBankMail& mail, AnsiString&) override {
    // The route tells the user of its own failures.
    return SendMailByOption({mail.recipient, mail.copy, mail.subject, mail.attachments, mail.body});
  }
  bool OpenFolder(const AnsiString& folder) override {
    return OpenOnDesktop({DesktopRequest::Document, folder, AnsiString()});
  }
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // of the prefix. Case counts, and a plain http address is refused as well, with false and
  // nothing opened.
  bool OpenWebPage(const AnsiString& address) override {
    // Only a web address goes to the browser: the desktop would run anything else it is given.
    if (address.rfind("https://", 0) != 0) return false;
    return OpenOnDesktop({DesktopRequest::WebPage, address, AnsiString()});
  }
  bool ChooseSaveFile(const AnsiString& title, const AnsiString& defaultExtension, const AnsiString& filter,
                      AnsiString& fileName) override {
    // Without the XML export services no dialog appears, and fileName stays as it was.
    TXmlExportServices* xml = XmlExportServices();
    return xml && xml->ChooseSaveFile(title, defaultExtension, filter, fileName);
  }
  // The extension may come as a pattern: "*.XML" becomes the suffix "xml". The file name brings in
  // the proposal and is overwritten only after a choice, so a cancelled dialog leaves it
  // unchanged.
  bool ChooseSaveFileIn(const AnsiString& title, const AnsiString& folder, const AnsiString& defaultExtension,
                        const AnsiString& filter, AnsiString& fileName) override {
    FileDialogRequest request;
    request.Save = true;
    request.Title = AnsiToQString(title);
    request.Folder = AnsiToQString(folder);
    request.FileName = AnsiToQString(fileName);
    // The dialog appends a suffix, not a pattern.
    request.DefaultSuffix = AnsiToQString(defaultExtension).remove(QStringLiteral("*.")).toLower();
    request.Filter = AnsiToQString(filter);
    request.OverwritePrompt = true;
    if (!RunFileDialog(request)) return false;
    fileName = QStringToAnsi(request.Chosen);
    return true;
  }
  TKXXSDExporter* Exporter() override {
    // Null without the XML export services, so the caller has to check the exporter before using
    // it.
    TXmlExportServices* xml = XmlExportServices();
    return xml ? xml->Exporter() : nullptr;
  }
  void ShowXmlErrors(const AnsiString& errors) override {
    if (FXSDEval) FXSDEval->ShowErrors(errors);
  }
  TXmlWarningsAnswer AskXmlWarnings(const AnsiString& warnings) override {
    // Without the form the user can't be asked, and the answer is Closed.
    if (!FXSDEval) return TXmlWarningsAnswer::Closed;
    FXSDEval->ShowWarnings(warnings);
    return XmlWarningsAnswerOf(FXSDEval->GetModalResult());
  }

 private:
  // Null while no progress is shown; the text and bar calls are then ignored.
  std::unique_ptr<MessageWindow> progress_;
};

TMainWindowBankServices bankDeliveryServices;

// Each delivery whose routine needs nothing of the program's windows runs it with the progress
// and failures the main window shows.
void InstallRoutineOf(const TBankDelivery& delivery) {
  // The appraisal and the protocol routine are registered independently, and a null one is
  // skipped. The routine is copied into the lambda, which therefore keeps no reference to the
  // delivery.
  if (TBankAppraisalRoutine routine = delivery.appraisal)
    SetBankOutputRoutine(delivery.name, [routine](TKXReview& appraisal, TKXForm&) {
      // The inner lambda refers to this call's arguments, so RunBankDelivery has to run it before
      // returning.
      RunBankDelivery([&] { routine(appraisal); });
    });
  if (TBankProtocolRoutine routine = delivery.protocol)
    SetProtocolSender(delivery.name, [routine](TKXReview& appraisal, TKXDataObject& protocol, TKXForm*) {
      RunBankDelivery([&] { routine(appraisal, protocol); });
    });
}

void RemoveRoutineOf(const TBankDelivery& delivery) {
  // The command decides, not the routine pointers, so a delivery without a routine in the table is
  // cleared too. A command other than SendProtocol counts as a bank output.
  if (delivery.command == TBankCommand::SendProtocol)
    SetProtocolSender(delivery.name, nullptr);
  else
    SetBankOutputRoutine(delivery.name, nullptr);
}

// The building society's ePodatelna, whose sendings keep their report in the user's data folder.
void InstallEPodatelnaSenders() {
  // The data folder is asked for at each sending, not at installation.
  SetBankOutputRoutine("SendCmssAppraisal", [](TKXReview& appraisal, TKXForm& window) {
    SendCmssAppraisal(&appraisal, &window, AnsiString(UserDataDir().c_str()));
  });
  SetProtocolSender("SendProtocolToEPodatelna",
                    [](TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window) {
                      SendProtocolToEPodatelna(&appraisal, protocol, window, AnsiString(UserDataDir().c_str()));
                    });
}

// ČSOB's signed packages, uploaded to the proxy in their own window.
void InstallCsobSenders() {
  // Unlike the routines from the delivery tables, these senders do not go through RunBankDelivery
  // and are given the window.
  SetBankOutputRoutine("SendCsobAppraisal", [](TKXReview& appraisal, TKXForm& window) {
    SendCsobAppraisal(&appraisal, &window);
  });
  SetProtocolSender("SendCsobProtocol",
                    [](TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window) {
                      SendCsobProtocol(&appraisal, protocol, window);
                    });
}

}  // namespace

void InstallBankDeliveryServices() {
  // The services go in before the routines that call them.
  InstallBankServices(&bankDeliveryServices);
  for (const TBank* bank : Banks())
    for (const TBankDelivery& delivery : bank->deliveries) InstallRoutineOf(delivery);
  // Set after the loop, so these senders are the last ones registered under their names.
  InstallEPodatelnaSenders();
  InstallCsobSenders();
  InstallClientNumberCheck(CheckClientNumber);
  ClearRegisteredBankDeliveryFolders();
}

void RemoveBankDeliveryServices() {
  // The routines go first, so that none is left registered once the services are withdrawn.
  for (const TBank* bank : Banks())
    for (const TBankDelivery& delivery : bank->deliveries) RemoveRoutineOf(delivery);
  InstallClientNumberCheck(nullptr);
  // The object is static: a message still open would otherwise be destroyed only at the end of the
  // process, when the QApplication that widgets need may be gone.
  bankDeliveryServices.HideProgress();
  InstallBankServices(nullptr);
}

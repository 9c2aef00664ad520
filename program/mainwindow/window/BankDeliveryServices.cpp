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
#include "services/banks/bh/BhDeliveries.h"
#include "services/banks/common/BankMail.h"
#include "services/banks/common/BankServices.h"
#include "services/banks/common/BankXmlExport.h"
#include "services/banks/cred/CredDeliveries.h"
#include "services/banks/exports/mail/MailBankDeliveries.h"
#include "services/banks/forms/CsobSending.h"
#include "services/banks/exports/RevExport.h"
#include "services/banks/exports/WspkDeliveries.h"
#include "services/banks/forms/EPodatelnaSending.h"
#include "services/banks/ge/GeDeliveries.h"
#include "services/banks/lb/LbDeliveries.h"
#include "services/banks/mortgage/efiling/HbFilings.h"
#include "services/banks/rb/RbDeliveries.h"
#include "services/banks/units/MbDeliveries.h"
#include "services/banks/units/UnitDeliveries.h"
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

TMainWindowReportOutput* BankReportOutput() { return FMainWindow ? ReportOutputOf(*FMainWindow) : nullptr; }

class TMainWindowBankServices : public TBankServices {
 public:
  void ShowProgress(const AnsiString& text, const AnsiString& extendedText) override {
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
    return ::ExportAppraisalXml(&appraisal, true, TKXString(path), TKXString(version));
  }
  bool ExportProtocolXml(TKXReview& appraisal, TKXDataObject& protocol, const AnsiString& path,
                         const char* version) override {
    return ::ExportProtocolXml(&appraisal, &protocol, true, TKXString(path), TKXString(version));
  }
  std::unique_ptr<TKXDataObject> PrepareReviewData(TKXReview& appraisal) override {
    TKXDataObject* data = nullptr;
    ::PrepareReviewData(&appraisal, data);
    return std::unique_ptr<TKXDataObject>(data);
  }
  TTemplatePdfResult WriteTemplatePdf(const std::vector<TKXDataObject*>& sources, const AnsiString& path) override {
    const AnsiString rtf =
        MainWindowProtocolDocument().RunProtocolTemplates(sources, OptionGroup(ogPrint)->GetInt32("Profil"));
    if (rtf.empty()) return TTemplatePdfResult::NoText;
    TMainWindowReportOutput* output = BankReportOutput();
    if (!output) return TTemplatePdfResult::NotWritten;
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
  int SendMail(const TBankMail& mail, AnsiString&) override {
    // The route tells the user of its own failures.
    return SendMailByOption({mail.recipient, mail.copy, mail.subject, mail.attachments, mail.body});
  }
  bool OpenFolder(const AnsiString& folder) override {
    return OpenOnDesktop({DesktopRequest::Document, folder, AnsiString()});
  }
  bool OpenWebPage(const AnsiString& address) override {
    // Only a web address goes to the browser: the desktop would run anything else it is given.
    if (address.rfind("https://", 0) != 0) return false;
    return OpenOnDesktop({DesktopRequest::WebPage, address, AnsiString()});
  }
  bool ChooseSaveFile(const AnsiString& title, const AnsiString& defaultExtension, const AnsiString& filter,
                      AnsiString& fileName) override {
    TXmlExportServices* xml = XmlExportServices();
    return xml && xml->ChooseSaveFile(title, defaultExtension, filter, fileName);
  }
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
    TXmlExportServices* xml = XmlExportServices();
    return xml ? xml->Exporter() : nullptr;
  }
  void ShowXmlErrors(const AnsiString& errors) override {
    if (FXSDEval) FXSDEval->ShowErrors(errors);
  }
  TXmlWarningsAnswer AskXmlWarnings(const AnsiString& warnings) override {
    if (!FXSDEval) return TXmlWarningsAnswer::Closed;
    FXSDEval->ShowWarnings(warnings);
    return XmlWarningsAnswerOf(FXSDEval->GetModalResult());
  }

 private:
  std::unique_ptr<MessageWindow> progress_;
};

TMainWindowBankServices bankDeliveryServices;

template <void (*Delivery)(TKXReview&)>
void SetBankDelivery(TBankOutput output) {
  SetBankOutputRoutine(output, [](TKXReview& appraisal, TKXForm&) { RunBankDelivery([&] { Delivery(appraisal); }); });
}

template <void (*Sender)(TKXReview&, TKXDataObject&)>
void SetBankProtocolSender(TProtocolSender sender) {
  SetProtocolSender(sender, [](TKXReview& appraisal, TKXDataObject& protocol, TKXForm*) {
    RunBankDelivery([&] { Sender(appraisal, protocol); });
  });
}

constexpr TBankOutput kBankDeliveryOutputs[] = {TBankOutput::ExportRbXml, TBankOutput::ExportRstsXml,
                                              TBankOutput::SendRbAppraisal, TBankOutput::ExportGeAppraisal,
                                              TBankOutput::SendLbAppraisal, TBankOutput::ExportXdeBhOdhad,
                                              TBankOutput::SendCredAppraisal,
                                              TBankOutput::SendArtesaAppraisal,
                                              TBankOutput::SendInvestownAppraisal,
                                              TBankOutput::SendMbAppraisal,
                                              TBankOutput::SendMbAppraisalUnsigned,
                                              TBankOutput::SendCmssAppraisal,
                                              TBankOutput::SendHbAppraisal,
                                              TBankOutput::SendObAppraisal,
                                              TBankOutput::SendPartnersAppraisal,
                                              TBankOutput::SendAirAppraisal,
                                              TBankOutput::SendEqAppraisal,
                                              TBankOutput::SendUdAppraisal,
                                              TBankOutput::SendCsobAppraisal,
                                              TBankOutput::ExportForRev,
                                              TBankOutput::SendWspkAppraisal};
constexpr TProtocolSender kBankDeliverySenders[] = {TProtocolSender::SendRbProtocol, TProtocolSender::ExportGeProtocol,
                                                    TProtocolSender::SendLbProtocol, TProtocolSender::ExportXdeBhProtokol,
                                                    TProtocolSender::SendCredProtocol,
                                                    TProtocolSender::SendArtesaProtocol,
                                                    TProtocolSender::SendInvestownProtocol,
                                                    TProtocolSender::SendMbProtocol,
                                                    TProtocolSender::SendProtocolToEPodatelna,
                                                    TProtocolSender::SendHbProtocol,
                                                    TProtocolSender::SendObProtocol,
                                                    TProtocolSender::SendPartnersProtocol,
                                                    TProtocolSender::SendAirProtocol,
                                                    TProtocolSender::SendEqProtocol,
                                                    TProtocolSender::SendUdProtocol,
                                                    TProtocolSender::SendCsobProtocol,
                                                    TProtocolSender::ExportProtocolForRev,
                                                    TProtocolSender::SendWspkProtocol};

// The building society's ePodatelna, whose sendings keep their report in the user's data folder.
void InstallEPodatelnaSenders() {
  SetBankOutputRoutine(TBankOutput::SendCmssAppraisal, [](TKXReview& appraisal, TKXForm& window) {
    SendCmssAppraisal(&appraisal, &window, AnsiString(UserDataDir().c_str()));
  });
  SetProtocolSender(TProtocolSender::SendProtocolToEPodatelna,
                    [](TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window) {
                      SendProtocolToEPodatelna(&appraisal, protocol, window, AnsiString(UserDataDir().c_str()));
                    });
}

// ČSOB's signed packages, uploaded to the proxy in their own window.
void InstallCsobSenders() {
  SetBankOutputRoutine(TBankOutput::SendCsobAppraisal, [](TKXReview& appraisal, TKXForm& window) {
    SendCsobAppraisal(&appraisal, &window);
  });
  SetProtocolSender(TProtocolSender::SendCsobProtocol,
                    [](TKXReview& appraisal, TKXDataObject& protocol, TKXForm* window) {
                      SendCsobProtocol(&appraisal, protocol, window);
                    });
}

}  // namespace

void InstallBankDeliveryServices() {
  InstallBankServices(&bankDeliveryServices);
  SetBankDelivery<ExportRbXml>(TBankOutput::ExportRbXml);
  SetBankDelivery<ExportRstsXml>(TBankOutput::ExportRstsXml);
  SetBankDelivery<SendRbAppraisal>(TBankOutput::SendRbAppraisal);
  SetBankDelivery<ExportGeAppraisal>(TBankOutput::ExportGeAppraisal);
  SetBankDelivery<SendLbAppraisal>(TBankOutput::SendLbAppraisal);
  SetBankDelivery<ExportXdeBhOdhad>(TBankOutput::ExportXdeBhOdhad);
  SetBankDelivery<SendCredAppraisal>(TBankOutput::SendCredAppraisal);
  SetBankDelivery<SendArtesaAppraisal>(TBankOutput::SendArtesaAppraisal);
  SetBankDelivery<SendInvestownAppraisal>(TBankOutput::SendInvestownAppraisal);
  SetBankDelivery<SendMbAppraisal>(TBankOutput::SendMbAppraisal);
  SetBankDelivery<SendMbAppraisalUnsigned>(TBankOutput::SendMbAppraisalUnsigned);
  SetBankDelivery<SendHbAppraisal>(TBankOutput::SendHbAppraisal);
  SetBankProtocolSender<SendRbProtocol>(TProtocolSender::SendRbProtocol);
  SetBankProtocolSender<ExportGeProtocol>(TProtocolSender::ExportGeProtocol);
  SetBankProtocolSender<SendLbProtocol>(TProtocolSender::SendLbProtocol);
  SetBankProtocolSender<ExportXdeBhProtokol>(TProtocolSender::ExportXdeBhProtokol);
  SetBankProtocolSender<SendCredProtocol>(TProtocolSender::SendCredProtocol);
  SetBankProtocolSender<SendArtesaProtocol>(TProtocolSender::SendArtesaProtocol);
  SetBankProtocolSender<SendInvestownProtocol>(TProtocolSender::SendInvestownProtocol);
  SetBankProtocolSender<SendMbProtocol>(TProtocolSender::SendMbProtocol);
  // The copies of the documents the last Investown delivery handed to the mail route.
  ClearInvestownAttachmentCopies();
  InstallEPodatelnaSenders();
  SetBankProtocolSender<SendHbProtocol>(TProtocolSender::SendHbProtocol);
  InstallCsobSenders();
  InstallClientNumberCheck(CheckClientNumber);
  SetBankDelivery<SendObAppraisal>(TBankOutput::SendObAppraisal);
  SetBankDelivery<SendPartnersAppraisal>(TBankOutput::SendPartnersAppraisal);
  SetBankDelivery<SendAirAppraisal>(TBankOutput::SendAirAppraisal);
  SetBankDelivery<SendEqAppraisal>(TBankOutput::SendEqAppraisal);
  SetBankDelivery<SendUdAppraisal>(TBankOutput::SendUdAppraisal);
  SetBankProtocolSender<SendObProtocol>(TProtocolSender::SendObProtocol);
  SetBankProtocolSender<SendPartnersProtocol>(TProtocolSender::SendPartnersProtocol);
  SetBankProtocolSender<SendAirProtocol>(TProtocolSender::SendAirProtocol);
  SetBankProtocolSender<SendEqProtocol>(TProtocolSender::SendEqProtocol);
  SetBankProtocolSender<SendUdProtocol>(TProtocolSender::SendUdProtocol);
  // The copies of the documents the last e-mail banks' deliveries handed to the mail route.
  ClearMailBankDeliveryFolders();
  SetBankDelivery<ExportForRev>(TBankOutput::ExportForRev);
  SetBankDelivery<SendWspkAppraisal>(TBankOutput::SendWspkAppraisal);
  SetBankProtocolSender<ExportProtocolForRev>(TProtocolSender::ExportProtocolForRev);
  SetBankProtocolSender<SendWspkProtocol>(TProtocolSender::SendWspkProtocol);
  // The copies the last WSPK appraisal mail handed to the mail route.
  ClearWspkDeliveryCopies();
}

void RemoveBankDeliveryServices() {
  for (TBankOutput output : kBankDeliveryOutputs) SetBankOutputRoutine(output, nullptr);
  for (TProtocolSender sender : kBankDeliverySenders) SetProtocolSender(sender, nullptr);
  InstallClientNumberCheck(nullptr);
  bankDeliveryServices.HideProgress();
  InstallBankServices(nullptr);
}

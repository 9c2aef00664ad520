/*
 * Creates the main window's two XML writers, lends the schema writer and a save dialog to the
 * appraisal and protocol exports, and answers the events the schema writer raises.
 * MakeXmlExporters has to run before KXXSDExporter1, KXXMLExport1 or FXSDEval is used, because it
 * sets all three. What it creates belongs to the command window, so those pointers are good only
 * while that window exists. During an export the writer calls back into TBankCommands, where the
 * occurrence and value handlers look at the element and the remaining ones give fixed answers.
 */
#include "BankCommands.h"

#include "IBankCommandHost.h"

#include "program/mainwindow/send/XmlExportAnswers.h"
#include "program/mainwindow/window/FileDialogs.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "services/banks/common/BankXmlExport.h"
#include "core/export/KXXMLExport.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "platform/rtl/files/SpecialFolders.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/XmlExportServices.h"
#include "services/xmlexport/forms/XSDEvalForm.h"

#include <QObject>

#include <memory>

namespace {

// The window's exporter and save dialog for the appraisal and protocol exports.
class TMainWindowXmlExportServices : public TXmlExportServices {
 public:
  explicit TMainWindowXmlExportServices(TKXXSDExporter& exporter) : exporter_(exporter) {}
  TKXXSDExporter* Exporter() override { return &exporter_; }
  // fileName goes both ways: it comes in as the suggested name and is replaced by the chosen path.
  // On cancel the method returns false and leaves it unchanged.
  bool ChooseSaveFile(const AnsiString& title, const AnsiString& defaultExtension, const AnsiString& filter,
                      AnsiString& fileName) override {
    FileDialogRequest request;
    request.Save = true;
    request.Title = AnsiToQString(title);
    request.FileName = AnsiToQString(fileName);
    request.DefaultSuffix = AnsiToQString(defaultExtension);
    request.Filter = AnsiToQString(filter);
    request.OverwritePrompt = true;
    if (!RunFileDialog(request)) return false;
    fileName = QStringToAnsi(request.Chosen);
    return true;
  }
  bool AcceptXmlWarnings(const AnsiString& warnings) override {
    // Without the evaluation dialog nobody can confirm the warnings, so they count as refused.
    if (!FXSDEval) return false;
    FXSDEval->ShowWarnings(warnings);
    return XmlWarningsAnswerOf(FXSDEval->GetModalResult()) == TXmlWarningsAnswer::Send;
  }

 private:
  TKXXSDExporter& exporter_;
};

// Keeps the window's XML writers for as long as the window lives, and offers the exporter to
// the exports meanwhile.
class TXmlExporters : public QObject {
 public:
  // Installing returns the services that were in place before. They are kept so that the
  // destructor can put them back.
  explicit TXmlExporters(QObject* window) : QObject(window) { previous_ = InstallXmlExportServices(&services_); }
  // The body runs before the members are destroyed, so the exports lose sight of services_ while
  // it is still whole.
  ~TXmlExporters() override { InstallXmlExportServices(previous_); }
  TKXXSDExporter schemaExporter;
  TKXXMLExport dataExport;

 private:
  // Declared after schemaExporter, which it refers to, so it is built later and destroyed earlier.
  TMainWindowXmlExportServices services_{schemaExporter};
  TXmlExportServices* previous_ = nullptr;
};

}  // namespace

void TBankCommands::MakeXmlExporters() {
  auto* exporters = new TXmlExporters(host_.CommandWindow());
  KXXSDExporter1 = &exporters->schemaExporter;
  KXXMLExport1 = &exporters->dataExport;
  using namespace std::placeholders;
  // The handlers are bound to a plain this, so these commands must exist for as long as the writer
  // can raise events.
  KXXSDExporter1->OnEditOccurance = std::bind(&TBankCommands::KXXSDExporter1EditOccurance, this, _1, _2, _3);
  KXXSDExporter1->OnEditValue = std::bind(&TBankCommands::KXXSDExporter1EditValue, this, _1, _2, _3, _4, _5);
  KXXSDExporter1->OnProcessBookCode =
      std::bind(&TBankCommands::KXXSDExporter1ProcessBookCode, this, _1, _2, _3, _4, _5, _6);
  KXXSDExporter1->OnProcessChoices = std::bind(&TBankCommands::KXXSDExporter1ProcessChoices, this, _1, _2, _3, _4);
  KXXSDExporter1->OnProcessSpecialType =
      std::bind(&TBankCommands::KXXSDExporter1ProcessSpecialType, this, _1, _2, _3);
  // The root of the drive the component was given becomes the user's documents folder.
  KXXMLExport1->XMLFileName = filesys::SpecialFolderPath(filesys::SpecialFolder::UserDocuments) + "/posudek.xml";
  KXXMLExport1->RootElement = "Posudek";
  KXXMLExport1->OnExportXSDElement = std::bind(&TBankCommands::KXXMLExport1ExportXSDElement, this, _1, _2, _3);
  // The one dialog in which every bank writer shows what its export found wrong; it goes with
  // the window.
  FXSDEval = new TFXSDEval(host_.CommandWindow());
}

int TBankCommands::KXXSDExporter1EditOccurance(TKXXSDExporter* sender, const XSD::Element* element,
                                              TKXDataObject* data) {
  // A missing element is answered first, since the calls below dereference it.
  if (!element) return XSD::occOmitted;
  if (!IsRoutingChoice(*element)) return ProtocolSectionOccurrence(*element, data);
  // The routing belongs to the appraisal being exported, which need not be the active one.
  if (sender && sender->ExportedDocument) return RoutingOccurrence(*sender->ExportedDocument);
  // With no active document the routing counts as required. When a document is active but leads to
  // no appraisal, it is omitted instead.
  if (!host_.TxrApplication()->GetActiveDocument()) return XSD::occRequired;
  TKXReview* appraisal = ActiveAppraisal();
  return appraisal ? RoutingOccurrence(appraisal->GetRootData()) : XSD::occOmitted;
}

bool TBankCommands::KXXSDExporter1EditValue(TKXXSDExporter*, const XSD::Element* element, AnsiString& value, double&,
                                           TKXDataObject*) {
  // The value is changed in place and the answer is true whether or not it was padded.
  if (element) PadTerritorialCode(*element, value);
  return true;
}

bool TBankCommands::KXXSDExporter1ProcessBookCode(TKXXSDExporter*, const XSD::Element*, const BookCodeItem*,
                                                 std::int32_t, TKXString&, TKXString&) {
  return true;
}

int TBankCommands::KXXSDExporter1ProcessChoices(TKXXSDExporter*, char, const XSD::Element*, TKXDataObject*) {
  return -1;
}

int TBankCommands::KXXSDExporter1ProcessSpecialType(TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return 0; }

void TBankCommands::KXXMLExport1ExportXSDElement(TKXXMLExport*, XSDItem&, bool&) {}

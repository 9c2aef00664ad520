/*
 * Runs one bank export through the exporter shared by the bank writers. ExportBankXml first takes
 * the run flag, then points the exporter at the document and path, checks the data, and writes the
 * file only when there are no errors and any warnings were accepted. Both guards undo their work
 * on every way out, the document pointer before the flag.
 */
#include "services/banks/common/BankXmlExport.h"

#include "core/export/KXXSDExporter.h"
#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <filesystem>
#include <system_error>

namespace {

// Shared by all runs; it catches a writer started while another one's dialog is still open.
bool bankXmlExportRunning = false;

// The error code keeps a missing or locked file from throwing.
void RemoveBankXmlFile(const AnsiString& path) {
  std::error_code ignored;
  std::filesystem::remove(NativePath(path), ignored);
}

// The exporter follows the exported document only while the export runs.
class TExportedDocumentScope {
 public:
  TExportedDocumentScope(TKXXSDExporter& exporter, TKXDataObject& document)
      : exporter_(exporter), previous_(exporter.ExportedDocument) {
    exporter_.ExportedDocument = &document;
  }
  ~TExportedDocumentScope() { exporter_.ExportedDocument = previous_; }
  TExportedDocumentScope(const TExportedDocumentScope&) = delete;
  TExportedDocumentScope& operator=(const TExportedDocumentScope&) = delete;

 private:
  TKXXSDExporter& exporter_;
  TKXDataObject* previous_;
};

}  // namespace

// Reads the flag before setting it, so a second run sees true and is refused; its destructor then
// leaves the flag to the first.
TBankXmlExportRun::TBankXmlExportRun() : acquired_(!bankXmlExportRunning) { bankXmlExportRunning = true; }

TBankXmlExportRun::~TBankXmlExportRun() {
  if (acquired_) bankXmlExportRunning = false;
}

const char* BankXmlExportBusyText() {
  return "Export do XML nelze spustit, dokud neskončí export, který právě probíhá."_cp;
}

TXmlWarningsAnswer XmlWarningsAnswerOf(int modalResult) {
  switch (modalResult) {
    case 1: return TXmlWarningsAnswer::Send;
    case 2: return TXmlWarningsAnswer::Discard;
    default: return TXmlWarningsAnswer::Closed;
  }
}

bool ExportBankXml(TBankServices& services, const XSD::Element* tree, TKXDataObject& data, TKXDataObject& document,
                   const AnsiString& path) {
  const TBankXmlExportRun run;
  if (!run.Acquired()) {
    ShowMessageBox(BankXmlExportBusyText(), "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING);
    return false;
  }
  TKXXSDExporter* exporter = services.Exporter();
  if (!exporter) return false;
  const TExportedDocumentScope scope(*exporter, document);
  exporter->XMLFileName = path;
  // A failed export also removes a file that an earlier export left at this path.
  if (!exporter->ExportToXml(tree, &data, true)) {
    services.ShowXmlErrors(exporter->GetErrors() + "\n");
    RemoveBankXmlFile(path);
    return false;
  }
  const AnsiString warnings = exporter->GetWarnings();
  if (!warnings.empty() && services.AskXmlWarnings(warnings) != TXmlWarningsAnswer::Send) {
    RemoveBankXmlFile(path);
    return false;
  }
  return exporter->GenerateFile();
}

/*
 * Supplies the supervision page with three functions: one runs the template and returns the
 * report's bytes, one writes such text as a PDF, and one opens it as a document. Each looks up the
 * main window when it is called, so they can be installed before the window exists. Without a
 * window they return empty bytes, return false or do nothing.
 */
#include "SupervisionReportServices.h"

#include "MMainWindow.h"

#include "program/mainwindow/output/ReportOutputCommands.h"

#include "services/banks/forms/BHSupervize.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "services/protocols/document/ProtocolDocument.h"
#include "report/engine/reporter/KXReporter.h"

#include <exception>
#include <memory>

namespace {

AnsiString RunSupervisionTemplate(const std::vector<TKXDataObject*>& sources) {
  if (!FMainWindow) return {};
  TKXReporter& reporter = FMainWindow->KXReporter1();
  // A run under way owns the engine's data stack.
  if (reporter.IsBusy()) return {};
  // Profile, number symbols and data objects all have to be in the engine before ProcessTemplates
  // runs; null sources are skipped.
  reporter.SetIdProfilu(OptionGroup(ogPrint)->GetInt32("Profil"));
  TFMainWindow::ApplyNumberSymbols(reporter);
  for (TKXDataObject* source : sources)
    if (source) reporter.InsertDataObj(source);
  const std::unique_ptr<TMemoryStream> report = reporter.ProcessTemplates("Supervize BH");
  // An empty string also stands for a run that gave no report.
  return report ? report->Bytes() : AnsiString();
}

bool WriteSupervisionReportPdf(const AnsiString& rtf, const AnsiString& path) {
  TMainWindowReportOutput* output = FMainWindow ? ReportOutputOf(*FMainWindow) : nullptr;
  if (!output) return false;
  // Standard exceptions become a plain false, so the caller learns that writing failed but not
  // why.
  try {
    output->WriteProtocolPdf(rtf, ProtocolPageOf(*OptionGroup(ogPage), 0, false),
                             ProtocolPdfJpegLevel(OptionGroup(ogProgram)->GetByte("Kvalita PDF")), path);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void OpenSupervisionReport(const AnsiString& rtf, TKXReview& appraisal) {
  if (TMainWindowReportOutput* output = FMainWindow ? ReportOutputOf(*FMainWindow) : nullptr)
    output->ShowProtocolText(rtf, ProtocolPageOf(*OptionGroup(ogPage), 0, true), appraisal);
}

}  // namespace

void InstallSupervisionReportServices() {
  SetBHSupervizeServices({RunSupervisionTemplate, WriteSupervisionReportPdf, OpenSupervisionReport});
}

// The inspection protocol's document made by the main window's report engine, PDF writer and
// text windows.


#include "MMainWindow.h"
#include "MainWindowAppStatus.h"
#include "ProtocolDocumentServices.h"

#include "program/mainwindow/output/ReportOutputCommands.h"
#include "program/reportoutput/ReportFiles.h"
#include "program/reportoutput/ReportPageSetup.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/documents/KXTextDocument.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/print/WPHeaderFooters.h"
#include "platform/wp/text/WPRichText.h"
#include "report/engine/reporter/KXReporter.h"

#include <memory>

namespace {

// The JPEG quality in percent of each level, 1 the lowest.
constexpr int kProtocolJpegQuality[] = {10, 25, 50, 75, 100};

void SetProtocolPage(TWPRichText& text, const ProtocolPageSetup& page) {
  TWPPageSetup& setup = text.Document().Header.Page;
  // The paper preset is followed by the caller's own width and height, and the orientation is
  // fixed as portrait.
  setup.PageSize = wp_DinA4;
  setup.PageWidth = page.width;
  setup.PageHeight = page.height;
  setup.Landscape = false;
  setup.LeftMargin = page.left;
  setup.RightMargin = page.right;
  setup.TopMargin = page.top;
  setup.BottomMargin = page.bottom;
}

// The page setup comes after the text, so the caller's measures stand whatever page settings
// loading the RTF has left.
void LoadProtocolReport(TWPRichText& text, const AnsiString& rtf, const ProtocolPageSetup& page) {
  text.Clear();
  text.Header().DecimalTabChar = ',';
  text.SetRtfText(rtf);
  SetProtocolPage(text, page);
}

// Null when there is no main window or it has no report output; the callers then do nothing.
TMainWindowReportOutput* ProtocolReportOutput() { return FMainWindow ? ReportOutputOf(*FMainWindow) : nullptr; }

// Passes protocol requests on to the main window and its report output. It holds no state and
// looks the window up at every call, so a call made without a window does nothing or returns an
// empty text.
class TMainWindowProtocolDocument : public TProtocolDocumentServices {
 public:
  AnsiString RunProtocolTemplates(const std::vector<TKXDataObject*>& objects, std::int32_t profile) override {
    if (!FMainWindow) return {};
    TKXReporter& reporter = FMainWindow->KXReporter1();
    // A run under way owns the engine's data stack.
    if (reporter.IsBusy()) return {};
    // The profile, the number symbols and the data objects must all be in the engine before the
    // templates run. Null objects are skipped.
    reporter.SetIdProfilu(profile);
    TFMainWindow::ApplyNumberSymbols(reporter);
    for (TKXDataObject* object : objects)
      if (object) reporter.InsertDataObj(object);
    // The returned stream is owned here and freed on return. No stream gives an empty text, the
    // same answer as a busy engine.
    const std::unique_ptr<TMemoryStream> report = reporter.ProcessTemplates("Protokol");
    return report ? report->Bytes() : AnsiString();
  }
  void WriteProtocolPdf(const AnsiString& rtf, const ProtocolPageSetup& page, std::optional<int> jpegLevel,
                        const AnsiString& file) override {
    if (TMainWindowReportOutput* output = ProtocolReportOutput()) output->WriteProtocolPdf(rtf, page, jpegLevel, file);
  }
  void OpenProtocolText(const AnsiString& rtf, const ProtocolPageSetup& page, TKXReview& review) override {
    if (TMainWindowReportOutput* output = ProtocolReportOutput()) output->ShowProtocolText(rtf, page, review);
  }
  void ShowProgress(const AnsiString& text) override {
    if (FMainWindow) FMainWindow->TxrApplication()->ShowMessageWindow(text);
  }
  void HideProgress() override {
    if (FMainWindow) FMainWindow->TxrApplication()->HideMessageWindow();
  }
};

// A static object, so the pointer handed out on installation stays valid after the window has
// gone.
TMainWindowProtocolDocument protocolDocument;

}  // namespace

void TMainWindowReportOutput::WriteProtocolPdf(const AnsiString& rtf, const ProtocolPageSetup& page,
                                               std::optional<int> jpegLevel, const AnsiString& file) {
  TWPRichText text;
  LoadProtocolReport(text, rtf, page);
  TWPHeaderFooters headerFooters;
  AssignReportHeaderFooters(headerFooters, *OptionGroup(ogPage), AnsiString());
  // Level 1 gives 10 percent, 3 gives 50 and 5 gives 100. A missing level or one outside 1 to 5
  // leaves the quality already held in Output, which is also where a chosen level is kept.
  if (jpegLevel && *jpegLevel >= 1 && *jpegLevel <= 5) Output.PdfPictureQuality = kProtocolJpegQuality[*jpegLevel - 1];
  WriteReportPdf(text.Document(), headerFooters, file, Output.PdfInfo, Output.PdfPictureQuality);
}

void TMainWindowReportOutput::ShowProtocolText(const AnsiString& rtf, const ProtocolPageSetup& page, TKXReview& review) {
  TWPRichText text;
  LoadProtocolReport(text, rtf, page);
  TWPHeaderFooters headerFooters;
  AssignReportHeaderFooters(headerFooters, *OptionGroup(ogPage), AnsiString());
  auto document = std::make_unique<TKXTextDocument>();
  // The local text serves only to apply the page setup and the headers and footers; the window's
  // document receives the finished RTF and does not depend on it.
  document->RichText()->SetRtfText(ReportRtfText(text, &headerFooters));
  // The document is linked to the caller's appraisal itself, not to a copy.
  document->SourceReview = &review;
  // Ownership passes to the window here, so the document must be completely filled in before this
  // call.
  ShowDocumentWindow(std::move(document));
}

TProtocolDocumentServices& MainWindowProtocolDocument() { return protocolDocument; }

void InstallProtocolDocumentWindowServices() { InstallProtocolDocumentServices(&protocolDocument); }

// Only the registered pointer is cleared; the object lives on and can be installed again.
void RemoveProtocolDocumentWindowServices() { InstallProtocolDocumentServices(nullptr); }

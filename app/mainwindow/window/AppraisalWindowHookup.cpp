#include "AppraisalWindowHookup.h"

#include "MMainWindow.h"
#include "ReviewWindowClosing.h"

#include "app/AppraisalWindowHooks.h"
#include "appraisal/forms/AppraisalWindowServices.h"
#include "appraisal/forms/PosudekWindow.h"
#include "appraisal/forms/PosudekWindowBuilder.h"
#include "core/data/KXDataObject.h"
#include "document/options/OptionGroups.h"
#include "platform/rtl/files/Stream.h"
#include "report/engine/KXReporter.h"

#include <memory>

namespace {

// The appraisal window's services carried out by the main window.
class TMainWindowAppraisalServices : public TAppraisalWindowServices {
 public:
  void DisableEditorCommands() override {
    if (FMainWindow) FMainWindow->DisableEditorCommands(FMainWindow->EditorRichText);
  }
  bool SaveDocument(TKXDocument& document) override { return FMainWindow && FMainWindow->SaveDocument(&document); }
  void AskBeforeClosing(TKXForm& window, TKXDocument& document, bool& canClose) override {
    AskBeforeClosingReview(window, document, canClose);
  }
  AnsiString ProcessTemplate(const char* name, TKXDataObject& record, std::int32_t profile) override {
    if (!FMainWindow) return {};
    TKXReporter& reporter = FMainWindow->KXReporter1();
    // A run under way owns the engine's data stack.
    if (reporter.IsBusy()) return {};
    reporter.SetIdProfilu(profile);
    TFMainWindow::ApplyNumberSymbols(reporter);
    reporter.InsertDataObj(&record);
    const std::unique_ptr<TMemoryStream> report = reporter.ProcessTemplates(name);
    return report ? report->Bytes() : AnsiString();
  }
};

TMainWindowAppraisalServices mainWindowServices;

}  // namespace

void InstallAppraisalWindow() {
  InstallAppraisalWindowServices(&mainWindowServices);
  SetPosudekWindowLook(OptionGroup(ogProgram)->GetByte("Vzhled"));
  SetAppraisalWindowBuilder(CreatePosudekWindow);
}

void RebuildAppraisalNavigation(QObject* activeWindow) {
  if (auto* window = dynamic_cast<TFPosudek*>(activeWindow)) window->RebuildNavigation(false);
}

/*
 * Joins the appraisal windows to the program: InstallAppraisalWindow registers one static services
 * object, the window builder with its look, the makers of the pages' frames and the callbacks for
 * editors and default texts. The appraisal's pages later call these services, which pass the work
 * on to the main window's documents, tools, report engine and commands. FMainWindow is looked up
 * at each call, and where it is needed but null the service does nothing or answers with false, 0
 * or empty text.
 */
#include "AppraisalWindowHookup.h"

#include "MMainWindow.h"
#include "MainWindowEditor.h"
#include "ReviewWindowClosing.h"

#include "program/AppraisalWindowHooks.h"
#include "program/mainwindow/dialogs/MunicipalityChoice.h"
#include "program/options/OptionsServices.h"
#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "appraisal/sections/forms/NalezFrame.h"
#include "appraisal/sections/forms/ObjektTrhFrame.h"
#include "appraisal/sections/forms/PosouzeniNakladu.h"
#include "appraisal/sections/forms/PosudekWindow.h"
#include "appraisal/sections/forms/PosudekWindowBuilder.h"
#include "appraisal/sections/recap/RecapitulationCodeBooks.h"
#include "framework/editor/StackDefaultText.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/sections/forms/RizikaFrame.h"
#include "appraisal/sections/forms/Rekapitulace.h"
#include "appraisal/sections/forms/TitulniStranaFrame.h"
#include "appraisal/sections/title/TownLookup.h"
#include "services/banks/forms/BHSupervize.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/forms/PrehledRD.h"
#include "appraisal/methods/cost/forms/UnitOverviewPages.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/forms/Protokoly.h"
#include "services/protocols/forms/ProtokolyItem.h"
#include "report/engine/reporter/KXReporter.h"
#include "report/forms/texts/TextEditorFrame.h"
#include "report/forms/texts/TextEditorFrames.h"
#include "report/texts/TextStack.h"


#include <cstring>
#include <memory>

namespace {

// The appraisal window's services carried out by the main window.
class TMainWindowAppraisalServices : public TAppraisalWindowServices {
 public:
  void DisableEditorCommands() override {
    if (FMainWindow) FMainWindow->DisableEditorCommands(FMainWindow->EditorRichText);
  }
  // False means not saved, whether the saving failed or there is no main window to do it.
  bool SaveDocument(TKXDocument& document) override { return FMainWindow && FMainWindow->Documents().SaveDocument(&document); }
  void AskBeforeClosing(TKXForm& window, TKXDocument& document, bool& canClose) override {
    AskBeforeClosingReview(window, document, canClose);
  }
  // Runs the named template over one record and returns the report's bytes. Empty text stands for
  // no main window, a busy engine and a run without a report alike, so a caller can't tell these
  // apart.
  AnsiString ProcessTemplate(const char* name, TKXDataObject& record, std::int32_t profile) override {
    if (!FMainWindow) return {};
    TKXReporter& reporter = FMainWindow->KXReporter1();
    // A run under way owns the engine's data stack.
    if (reporter.IsBusy()) return {};
    // The engine is shared with the rest of the main window, so the profile and the number symbols
    // are set before each run here instead of being taken as they were left.
    reporter.SetIdProfilu(profile);
    TFMainWindow::ApplyNumberSymbols(reporter);
    // The record is lent by address and must live until ProcessTemplates returns.
    reporter.InsertDataObj(&record);
    const std::unique_ptr<TMemoryStream> report = reporter.ProcessTemplates(name);
    return report ? report->Bytes() : AnsiString();
  }
  // A name that Command does not find is passed over silently, here and in the two methods below.
  void ShowMainCommand(const char* name, bool shown) override {
    if (QAction* command = Command(name)) command->setVisible(shown);
  }
  void EnableMainCommand(const char* name, bool enabled) override {
    if (QAction* command = Command(name)) command->setEnabled(enabled);
  }
  void CaptionMainCommand(const char* name, const AnsiString& caption) override {
    if (QAction* command = Command(name)) command->setText(AnsiToQString(caption));
  }
  void ShowCalendar(TKXStringEdit* target) override {
    if (FMainWindow) FMainWindow->Tools().ShowCalendar(target);
  }
  int ChooseMunicipality(const std::vector<LexikonObecRecord>& municipalities) override {
    return ChooseMunicipalityFromList(municipalities);
  }
  // Without a main window the answer is 0, the same as when no area was chosen.
  DWORD ChooseCadastralArea(TCOMILexikonT& lexikon) override {
    return FMainWindow ? FMainWindow->Tools().ChooseCadastralArea(lexikon) : 0;
  }

 private:
  // The main window's commands that the appraisal's pages switch, by name.
  static QAction* Command(const char* name) {
    // The table below is built from the window's members at each call, so no action pointer is
    // kept from one main window to another. A listed member may itself be null, which the callers
    // treat like an unknown name.
    if (!FMainWindow) return nullptr;
    const std::pair<const char*, QAction*> commands[] = {
        {"SendReview", FMainWindow->SendReview}, {"SendProtokol", FMainWindow->SendProtokol},
        {"VstupdoXML1", FMainWindow->VstupdoXML1}, {"MObject", FMainWindow->MObject},
        {"MPreview", FMainWindow->MPreview},     {"MEdit", FMainWindow->MEdit},
        {"MWord", FMainWindow->MWord},           {"MRTF", FMainWindow->MRTF},
        {"BObject", FMainWindow->BObject},       {"BPreview", FMainWindow->BPreview},
        {"BEdit", FMainWindow->BEdit},           {"BWord", FMainWindow->BWord}};
    // Names are compared by content, not by address, and case counts: "MWord" finds its command,
    // "mword" gives null.
    for (const auto& [commandName, command] : commands)
      if (std::strcmp(commandName, name) == 0) return command;
    return nullptr;
  }
};

// Registered by address, so it is static and outlives the call that installs it. It has no fields
// of its own.
TMainWindowAppraisalServices mainWindowServices;

// The text stack's default snippet of the context, loaded when it is first asked for.
TStream* DefaultStackText(std::uint16_t context) {
  // The stack is looked up when a text is asked for, so this function may be installed before the
  // stack exists; until then the answer is null.
  return ZasobnikTextu ? ZasobnikTextu->FindDefaultText(context) : nullptr;
}

}  // namespace

void InstallAppraisalWindow() {
  InstallAppraisalWindowServices(&mainWindowServices);
  // The look is read once, so the options must be loaded before this runs, and a later change of
  // "Vzhled" does not reach the setting by itself.
  SetPosudekWindowLook(OptionGroup(ogProgram)->GetByte("Vzhled"));
  SetAppraisalWindowBuilder(CreatePosudekWindow);
  // Functions are registered here, and no frame is built yet. Current and future variants have
  // separate makers, so a new kind of page needs a line of its own. The attachments' page is
  // registered by InstallAttachmentFrameServices.
  SetAppraisalPageFrame(AppraisalPageFrame::TitlePage, CreateTitlePageFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::Findings, CreateFindingsFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::Identification, CreateIdentificationFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::Recapitulation, CreateRecapitulationFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::Risks, CreateRisksFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::CostAssessment, CreateCostAssessmentFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::CostCurrent, CreateCostCurrentPage);
  SetAppraisalPageFrame(AppraisalPageFrame::CostFuture, CreateCostFuturePage);
  SetAppraisalPageFrame(AppraisalPageFrame::Land, CreateLandPage);
  SetAppraisalPageFrame(AppraisalPageFrame::ComparisonCurrent, CreateComparisonCurrentPage);
  SetAppraisalPageFrame(AppraisalPageFrame::ComparisonFuture, CreateComparisonFuturePage);
  SetAppraisalPageFrame(AppraisalPageFrame::YieldCurrent, CreateYieldCurrentPage);
  SetAppraisalPageFrame(AppraisalPageFrame::YieldFuture, CreateYieldFuturePage);
  SetAppraisalPageFrame(AppraisalPageFrame::UnitOverview, CreateUnitOverviewFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::UnitOverviewFuture, CreateUnitOverviewFrameFuture);
  SetAppraisalPageFrame(AppraisalPageFrame::HouseOverview, CreateHouseOverviewFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::MethodsText, CreateMethodsTextFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::MarketAnalysisText, CreateMarketAnalysisTextFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::Protocols, CreateProtokolyFrame);
  SetAppraisalPageFrame(AppraisalPageFrame::Supervision, CreateSupervisionFrame);
  InstallProtocolEditorWindow();
  InstallChapterEditorFrames();
  // The commands are switched off only when the detached editor is the one the main window works
  // with. Without the comparison, detaching an editor in the background would disable the commands
  // for the editor in use.
  TFTextEditorFrame::DetachEditorCommands = [](TKXRichText* editor) {
    if (FMainWindow && FMainWindow->EditorRichText && FMainWindow->EditorRichText->RichText() == editor)
      FMainWindow->DisableEditorCommands(FMainWindow->EditorRichText);
  };
  // The approving technicians are the ones the bank options offer.
  SetRecapBankTechnicians([] { return BankTechnicians(); });
  SetStackDefaultTexts(DefaultStackText);
}

void RebuildAppraisalNavigation(QObject* activeWindow) {
  // The cast is null for a null pointer as well as for another kind of window, so a caller may
  // pass whatever is active.
  if (auto* window = dynamic_cast<TFPosudek*>(activeWindow)) window->RebuildNavigation(false);
}

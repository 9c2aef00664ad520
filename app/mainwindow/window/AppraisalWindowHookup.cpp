#include "AppraisalWindowHookup.h"

#include "MMainWindow.h"
#include "ReviewWindowClosing.h"

#include "app/AppraisalWindowHooks.h"
#include "app/options/OptionsServices.h"
#include "appraisal/forms/AppraisalWindowServices.h"
#include "appraisal/forms/PosudekWindow.h"
#include "appraisal/forms/PosudekWindowBuilder.h"
#include "appraisal/forms/RecapitulationCodeBooks.h"
#include "appraisal/forms/Rekapitulace.h"
#include "core/data/KXDataObject.h"
#include "document/options/OptionGroups.h"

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
};

TMainWindowAppraisalServices mainWindowServices;

}  // namespace

void InstallAppraisalWindow() {
  InstallAppraisalWindowServices(&mainWindowServices);
  SetPosudekWindowLook(OptionGroup(ogProgram)->GetByte("Vzhled"));
  SetAppraisalWindowBuilder(CreatePosudekWindow);
  SetAppraisalPageFrame(AppraisalPageFrame::Recapitulation, CreateRecapitulationFrame);
  // The approving technicians are the ones the bank options offer.
  SetRecapBankTechnicians([] { return BankTechnicians(); });
}

void RebuildAppraisalNavigation(QObject* activeWindow) {
  if (auto* window = dynamic_cast<TFPosudek*>(activeWindow)) window->RebuildNavigation(false);
}

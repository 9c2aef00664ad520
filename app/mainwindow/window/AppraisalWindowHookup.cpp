/*
 * Connects the appraisal window with the main window, the options and the text stack, which it
 * reaches only through what is installed here. InstallAppraisalWindow registers a services object,
 * the functions that build the window and its recapitulation page, and the sources of technicians
 * and default texts. Nothing is opened by that; the registered functions run when they are called
 * later.
 */
#include "AppraisalWindowHookup.h"

#include "MMainWindow.h"
#include "ReviewWindowClosing.h"

#include "app/AppraisalWindowHooks.h"
#include "app/options/OptionsServices.h"
#include "app/textstack/TextStack.h"
#include "appraisal/forms/AppraisalWindowServices.h"
#include "appraisal/forms/PosudekWindow.h"
#include "appraisal/forms/PosudekWindowBuilder.h"
#include "appraisal/forms/RecapitulationCodeBooks.h"
#include "appraisal/forms/Rekapitulace.h"
#include "core/data/KXDataObject.h"
#include "platform/rtl/files/Stream.h"
#include "document/options/OptionGroups.h"

namespace {

// The appraisal window's services carried out by the main window.
class TMainWindowAppraisalServices : public TAppraisalWindowServices {
 public:
  void DisableEditorCommands() override {
    // The services object is static and not tied to the main window's life, so the pointer is
    // tested at each call.
    if (FMainWindow) FMainWindow->DisableEditorCommands(FMainWindow->EditorRichText);
  }
  // Without a main window the answer is false, the same as for a save that did not succeed.
  bool SaveDocument(TKXDocument& document) override { return FMainWindow && FMainWindow->SaveDocument(&document); }
  void AskBeforeClosing(TKXForm& window, TKXDocument& document, bool& canClose) override {
    AskBeforeClosingReview(window, document, canClose);
  }
};

TMainWindowAppraisalServices mainWindowServices;

// The text stack's default snippet of the context, loaded when it is first asked for.
TStream* DefaultStackText(std::uint16_t context) {
  if (!ZasobnikTextu) return nullptr;
  for (int i = 0; i < ZasobnikTextu->Count(); ++i) {
    TPolozkaZasobniku& item = ZasobnikTextu->GetItem(i);
    // The first default item of the context wins; later ones are not looked at.
    if (item.Context != context || !item.Default) continue;
    if (!item.Text) ZasobnikTextu->LoadItemText(i);
    // The item keeps the stream, and the caller only borrows it.
    return item.Text.get();
  }
  return nullptr;
}

}  // namespace

void InstallAppraisalWindow() {
  InstallAppraisalWindowServices(&mainWindowServices);
  // The program options have to be there by now, and the look is read once, at this call.
  SetPosudekWindowLook(OptionGroup(ogProgram)->GetByte("Vzhled"));
  SetAppraisalWindowBuilder(CreatePosudekWindow);
  SetAppraisalPageFrame(AppraisalPageFrame::Recapitulation, CreateRecapitulationFrame);
  // The approving technicians are the ones the bank options offer.
  SetRecapBankTechnicians([] { return BankTechnicians(); });
  SetRecapDefaultTexts(DefaultStackText);
}

void RebuildAppraisalNavigation(QObject* activeWindow) {
  // The cast gives null for no window and for one of another kind, so only an appraisal window is
  // rebuilt.
  if (auto* window = dynamic_cast<TFPosudek*>(activeWindow)) window->RebuildNavigation(false);
}

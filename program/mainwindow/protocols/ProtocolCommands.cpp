/*
 * Handles the commands that create and send inspection protocols, switch the active appraisal's
 * kind and clear details from its comparables. The commands that change an appraisal fetch it from
 * the application status and end silently if another kind of document, or none, is active. A
 * change is made directly in the appraisal's root data, after which the appraisal is marked as not
 * written so that closing it offers to save.
 */
#include "ProtocolCommands.h"

#include "IProtocolCommandHost.h"

#include "program/mainwindow/commands/DocumentKindSwitch.h"
#include "program/mainwindow/commands/ValuoCleanup.h"
#include "program/mainwindow/window/AppraisalWindowHookup.h"
#include "program/mainwindow/window/MainWindowAppStatus.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "services/protocols/forms/ProtokolyItem.h"
#include "appraisal/review/model/Posudek.h"

namespace {

constexpr const char* kKindQuestionCaption = "Dotaz programu Taxaro";
// The page of the internal supervision, which only internal appraisals show.
constexpr std::int32_t kInternalPage = 30;

}  // namespace

void TProtocolCommands::BNewProtokolClick() {
  // The kind is 2 when the program option marks internal work and 3 otherwise.
  host_.CreateReview(OptionGroup(ogProgram)->GetBool("IsInterni") ? 2 : 3);
}

// Sends from the protocol editor the user works in.
void TProtocolCommands::SendProtokolClick() { SendFromActiveProtocolEditor(); }

void TProtocolCommands::Zmnitodhadnaprotokol1Click() {
  auto* review = dynamic_cast<TKXReview*>(host_.TxrApplication()->GetActiveDocument());
  if (!review) return;
  TKXDataObject& root = review->GetRootData();
  // Kinds that have no counterpart give no value, and the command ends without a question.
  const std::optional<KindSwitch> change = ProtocolSwitchOf(root.GetByte("Druh odhadu"));
  if (!change) return;
  if (host_.TxrApplication()->MessageBoxA(change->Question, kKindQuestionCaption, MB_ICONQUESTION | MB_YESNO) != IDYES) return;
  root.SetByte("Druh odhadu", change->OnYes);
  // The user is told to close and reopen the document: the close must offer to save it.
  review->SetWritten(false);
  host_.TxrApplication()->MessageBoxA(change->Confirmation, kKindQuestionCaption, MB_ICONINFORMATION);
}

// Switches between internal and external. Unlike the protocol switch, it takes effect in the open
// window, whose navigation is rebuilt after the new kind and the page's visibility are set.
void TProtocolCommands::ChangeOdhadVersionClick() {
  auto* review = dynamic_cast<TKXReview*>(host_.TxrApplication()->GetActiveDocument());
  if (!review) return;
  TKXDataClassObject& root = review->GetRootData();
  const VersionSwitch change = InternalExternalSwitchOf(root.GetByte("Druh odhadu"));
  if (host_.TxrApplication()->MessageBoxA(change.Question, kKindQuestionCaption, MB_ICONQUESTION | MB_YESNO) == IDYES) {
    root.SetByte("Druh odhadu", change.OnYes);
    // The page is touched only for banks with internal supervision; it appears on a switch to
    // internal and disappears on the way back.
    if (BankHasTrait(TBankTrait::InternalSupervision, ReadAppraisalCodes(root).methodology))
      review->SetInterfaceItemShown(kInternalPage, change.ToInternal);
    RebuildAppraisalNavigation(host_.TxrApplication()->GetActiveWindow());
    review->SetWritten(false);
  }
  // After No too: the user learns which state the appraisal stays in.
  host_.TxrApplication()->MessageBoxA(VersionConfirmationOf(root.GetByte("Druh odhadu")), kKindQuestionCaption,
                          MB_ICONINFORMATION);
}

void TProtocolCommands::OdstranitzodhadudetailnzznamydatabzeValuo1Click() {
  auto* review = dynamic_cast<TKXReview*>(host_.TxrApplication()->GetActiveDocument());
  if (!review) return;
  const int emptied = RemoveValuoDetails(*review);
  // With nothing emptied the appraisal keeps its saved state, but the user still gets the message
  // with the count.
  if (emptied > 0) review->SetWritten(false);
  host_.TxrApplication()->MessageBoxA(ValuoDetailsRemovedText(emptied), "Informace", MB_ICONINFORMATION);
}


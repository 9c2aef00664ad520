/*
 * Keeps the title page in step with the methodology, the valued subject and the type of valuation
 * chosen on it. A change arrives in a selection's handler, which writes the values that depend on
 * it into the appraisal, shows or hides rows, renews the choice lists and finally restacks the
 * page through Relayout. The fromLoaded flag separates a stored value being displayed from a
 * user's choice, and the handlers use it to hold back edits, questions and navigation rebuilds
 * while an appraisal opens. The page holds a long and a short version of several fields, bound to
 * shared handlers. The methodology last shown is remembered, because typed values can be carried
 * over only while both the old and the new code are known.
 */
#include "TitulniStranaFrame.h"

#include "AppraisalWindowServices.h"
#include "FormRows.h"
#include "PosudekWindow.h"
#include "TitleLogo.h"

#include "appraisal/methods/comparison/market/UnitPriceCarryOver.h"
#include "appraisal/sections/title/DeedListsEmptying.h"
#include "appraisal/sections/title/MethodologyChange.h"
#include "appraisal/sections/title/MethodologyChoiceItems.h"
#include "appraisal/sections/title/PropertyTypeChoices.h"
#include "appraisal/sections/title/TitleLayout.h"
#include "appraisal/sections/title/TitlePresets.h"
#include "appraisal/sections/title/TitleSections.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

constexpr const char* kTitleOutputCommands[] = {"MObject", "MPreview", "MEdit", "MWord", "MRTF"};

// The option may be stored as a byte or as a double word, so its type is tested before it is read.
// Only the lowest bit counts: a stored 3 gives true, a stored 2 gives false. A missing option
// group or another data type counts as not allowed.
bool TitleHasHsComponents() {
  TKXDataObject* banks = OptionGroup(ogBanky);
  const char* path = "HS.Allowed component";
  if (!banks) return false;
  switch (banks->TestData(path)) {
    case dtByte:
      return (banks->GetByte(path) & 1) != 0;
    case dtDword:
      return (banks->GetDword(path) & 1) != 0;
    default:
      return false;
  }
}

}  // namespace

TKXReview* TFTitulniStranaFrame::Review() { return FindDocumentContext(this); }

// The data object is fetched on first use by running Loaded, so handlers that fire early still
// find it. The result can still be null, which is why callers test it.
TKXDataObject* TFTitulniStranaFrame::Title() {
  if (!GetDataObject()) Loaded();
  return GetDataObject();
}

TKXDataObject* TFTitulniStranaFrame::Root() {
  TKXReview* review = Review();
  return review ? &review->GetRootData() : nullptr;
}

// Without an appraisal the kind is taken as 1, so the page does not fall into the branches for
// kind 0, which ApplyMortgageBankRows treats as internal.
std::uint8_t TFTitulniStranaFrame::AppraisalKind() {
  TKXDataObject* root = Root();
  return root ? root->GetByte("Druh odhadu") : 1;
}

std::int16_t TFTitulniStranaFrame::Methodology() {
  TKXDataObject* title = Title();
  return title ? std::int16_t(title->GetDword("Metodika")) : 0;
}

// Takes the result of a setter directly, so a write that altered nothing does not report the
// document as changed.
void TFTitulniStranaFrame::MarkChanged(bool changed) {
  if (changed) CallHook(Globals->OnDataChanged, this);
}

void TFTitulniStranaFrame::RebuildNavigation() {
  // Inside the main window's workspace the appraisal window is no top-level window of its own:
  // it is found among the frame's parents.
  TFPosudek* window = nullptr;
  for (QWidget* parent = parentWidget(); parent && !window; parent = parent->parentWidget())
    window = dynamic_cast<TFPosudek*>(parent);
  if (!window) return;
  // While the window builds this frame its navigation is in the middle of a rebuild or an
  // opening of its own: rebuilding it from inside would leave the tabs listed twice, so the
  // rebuild waits until the window is done.
  if (!window->IsBusy()) {
    window->RebuildNavigation(false);
    return;
  }
  // The zero delay runs the rebuild from the event loop, after the call that is building this
  // frame has returned. The guarded pointer is null if the window has been destroyed by then.
  QTimer::singleShot(0, window, [target = QPointer<TFPosudek>(window)] {
    if (target) target->RebuildNavigation(false);
  });
}

// Restacks the rows inside each group first, since the placing below depends on the final group
// heights. Handlers may call it freely: while the page is being built it does nothing.
void TFTitulniStranaFrame::Relayout() {
  if (building_) return;
  for (QWidget* group : {head_, shortHead_, photos_, ordering_, client_, address_, parts_}) StackRows(group);
  for (QWidget* group : bankGroups_) StackRows(group);
  int y = 4;
  // A hidden group takes no space. With the first shown group 100 high, it sits at 4 and the next
  // one at 110, whichever groups were skipped between them. The last y becomes the height of the
  // frame.
  auto place = [&y](QWidget* group) {
    if (IsHiddenByRule(group)) return;
    group->move(0, y);
    y += group->height() + 6;
  };
  place(head_);
  place(shortHead_);
  place(photos_);
  place(ordering_);
  place(client_);
  for (QWidget* group : bankGroups_) place(group);
  place(address_);
  place(parts_);
  resize(width(), y);
}

// The long and short versions of a field share one change handler, so a rule is applied the same
// way from either. Handlers that fill choice lists are mostly separate, because each selection has
// its own list of items.
void TFTitulniStranaFrame::BindHandlers() {
  for (TKXSelection* methodology : {metodika_, shortMetodika_}) {
    methodology->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { MetodikaSelectionChangeData(s, v, l); };
    methodology->OnSetParams = [this](TKXSelection* s) { MetodikaSelectionSetParams(s); };
    methodology->OnCanChange = [this](TKXSelection* s, std::int32_t v, bool& c) { MetodikaSelectionCanChange(s, v, c); };
  }
  for (TKXSelection* subject : {predmet_, shortPredmet_})
    subject->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) {
      PredmetOceneniSelectionChangeData(s, v, l);
    };
  predmet_->OnSetParams = [this](TKXSelection* s) { PredmetOceneniSelectionSetParams(s); };
  shortPredmet_->OnSetParams = [this](TKXSelection* s) { KXSelection2SetParams(s); };
  for (TKXSelection* type : {typOceneni_, shortTypOceneni_})
    type->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { TypOceneniSelectionChangeData(s, v, l); };
  typOceneni_->OnSetParams = [this](TKXSelection* s) { TypOceneniSelectionSetParams(s); };
  shortTypOceneni_->OnSetParams = [this](TKXSelection* s) { KXSelection5SetParams(s); };
  typDokumentu_->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  shortTypStavby_->OnSetParams = [this](TKXSelection* s) { TypStavbySelection1SetParams(s); };
  for (TKXCheckBox* box : usage_)
    box->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { UseInAppraisalChangeData(s, v, l); };
  inex_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox4ChangeData(s, v, l); };
  detail_->OnChangeData = [this](TKXGroupBox* s, std::int32_t v, bool l) { KXGroupBox6ChangeData(s, v, l); };
  shortDetail_->OnChangeData = [this](TKXGroupBox* s, std::int32_t v, bool l) { KXGroupBox7ChangeData(s, v, l); };
  druhCasti_->OnChangeData = [this](TKXGroupBox* s, std::int32_t v, bool l) { KXGroupBox1ChangeData(s, v, l); };
  // This check box is looked up by its object name and has no member of its own. If the name is
  // not found, the handler is simply not bound.
  if (auto* box = findChild<TKXCheckBox*>("KXCheckBox23"))
    box->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox23ChangeData(s, v, l); };
  BindEditHandlers();
}

void TFTitulniStranaFrame::MetodikaSelectionSetParams(TKXSelection* sender) {
  sender->SetParams(sender == shortMetodika_ ? MethodologyChoiceItemsFiltered() : MethodologyChoiceItems());
}

void TFTitulniStranaFrame::MetodikaSelectionCanChange(TKXSelection*, std::int32_t, bool&) {}

// Applies a methodology in a fixed order: ask about the title deeds, carry typed values over,
// store the kind of appraisal, lay the page out, then renew everything that depends on these. When
// called for a stored value it only shows the page and skips the question, the carrying over and
// the navigation.
void TFTitulniStranaFrame::MetodikaSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded) {
  TKXReview* review = Review();
  TKXDataObject* title = Title();
  if (!review || !title) return;
  TKXDataObject& root = review->GetRootData();
  const auto code = std::int16_t(value);
  const std::uint32_t group = MethodologyGroup(code);
  const TBankSending* send = MethodologySendInfo(code);
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  // The answer is kept for ApplyIdentificationModeForMethodology further down, which gets it
  // through a callback. That way the user is asked once, before anything has been altered.
  bool emptyingAgreed = false;
  // Asked only for a user's change that would empty the deed lists. The second button is the
  // default, so pressing Enter by habit keeps the deeds.
  if (!fromLoaded && identification && MethodologyChangeEmptiesDeedLists(*identification, send->deedListsPerState != 0)) {
    emptyingAgreed =
        ShowMessageBox(EmptyDeedListsQuestionFor(*review), "Upozornění"_cp, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
        IDYES;
    // Keeping the title deeds keeps the methodology they were entered under: a functional-unit
    // methodology over an identification by title deeds would leave both half applied.
    if (!emptyingAgreed && shownMethodology_) {
      RestoreMethodology(*title, *shownMethodology_);
      return;
    }
  }
  std::vector<ChangedComparisonValue> comparisonChanges;
  bool typedValuesKept = false;
  // Both steps need the old and the new code, so they must run before shownMethodology_ is
  // overwritten. On the first display there is no old code and nothing to carry.
  if (!fromLoaded && shownMethodology_) {
    MarkChanged(CarryHeatingToMethodology(*review, *shownMethodology_, code));
    comparisonChanges = CarryTypedComparisonValues(*review, *shownMethodology_, code);
    typedValuesKept = TypedComparisonValuesPutAside(*shownMethodology_, code);
  }
  shownMethodology_ = code;
  // The kind must be stored before LayOutForMethodology, which reads it back through AppraisalKind
  // to choose the mortgage bank rows and the main commands.
  if (!fromLoaded)
    MarkChanged(SetByteIfChanged(root, "Druh odhadu", AppraisalKindForGroup(root.GetByte("Druh odhadu"), group)));
  // The captions go back to their defaults first, because the layout replaces only those it has a
  // text for. Without this a caption of the previous methodology would stay.
  orderingCaption_->SetText(kTitleOrderingCaption);
  contactCaption_->SetText(kTitleContactCaption);
  clientCaption_->SetText(kTitleClientCaption);
  // The XML command and the two detail rows are hidden here since the layout step only ever turns
  // them on.
  AppraisalWindowServices().ShowMainCommand("VstupdoXML1", false);
  detailRow_->setVisible(false);
  shortDetailRow_->setVisible(false);
  LayOutForMethodology(code, fromLoaded);
  klientChckRow_->setVisible(TitleLayoutFor(code).clientOnRequest);
  if (!fromLoaded) ResetIdentificationValidation(*review, false);
  // A methodology without a caption of its own leaves the command's present caption as it is.
  if (send->estimateCommand) AppraisalWindowServices().CaptionMainCommand("SendReview", send->estimateCommand);
  if (send->protocolCommand) AppraisalWindowServices().CaptionMainCommand("SendProtokol", send->protocolCommand);
  if (identification)
    MarkChanged(ApplyIdentificationModeForMethodology(*identification, send->deedListsPerState != 0, !fromLoaded,
                                                      [emptyingAgreed] { return emptyingAgreed; }, &review->Lexikon()));
  MarkChanged(ResetClimateRisksForGroup(root, group, !fromLoaded));
  // The valued objects follow the deeds now rather than at the next save, so that a report
  // printed right after the change shows what the appraisal holds.
  if (!fromLoaded) SyncObjectsAfterIdentificationEdit(this, review, true);
  // Sections and method variants are worked out after the identification and the climate risks
  // have been adapted, so they see the appraisal as the new methodology leaves it. The choice
  // lists follow, and the page is restacked last.
  UpdateSections();
  UpdateMethodVariants();
  RefreshPropertyTypes();
  for (TKXSelection* type : {typOceneni_, shortTypOceneni_}) {
    type->UpdateParams();
    type->GetData();
  }
  Relayout();
  if (fromLoaded) return;
  RebuildNavigation();
  // The other methodology selection reads the stored code again, so the long and the short page
  // agree. The sender is refreshed after it.
  for (TKXSelection* methodology : {metodika_, shortMetodika_})
    if (methodology != sender) methodology->GetData();
  sender->GetData();
  TellChangedComparisonValues(comparisonChanges, typedValuesKept);
}

// The unit prices and totals typed for the market comparisons stay with them; where the new
// methodology computes them instead, the appraiser learns which values changed, once the page
// shows the new methodology.
void TFTitulniStranaFrame::TellChangedComparisonValues(const std::vector<ChangedComparisonValue>& changes,
                                                       bool typedValuesKept) {
  if (changes.empty()) return;
  MarkChanged(true);
  ShowMessageBox(ChangedComparisonValuesText(changes, typedValuesKept), "Informace programu Taxaro",
                 MB_OK | MB_ICONINFORMATION);
}

// Puts the previous code back into the data and lets both selections read it, so neither goes on
// showing the refused choice.
void TFTitulniStranaFrame::RestoreMethodology(TKXDataObject& title, std::int16_t code) {
  title.SetDword("Metodika", std::uint32_t(code));
  for (TKXSelection* methodology : {metodika_, shortMetodika_}) methodology->GetData();
}

// Turns one row of the layout table into visible groups, captions, commands and document types.
// The caller must have checked that the title data exist, as they are used here without a test.
void TFTitulniStranaFrame::LayOutForMethodology(std::int16_t code, bool fromLoaded) {
  TKXDataObject& title = *Title();
  const TitleLayoutRow& row = TitleLayoutFor(code);
  ShowLogo(code);
  // The bank groups are numbered from 1 in the layout. A value of 2 shows bankGroups_[1] and hides
  // the others, and 0 hides them all.
  for (std::size_t group = 0; group < bankGroups_.size(); ++group)
    bankGroups_[group]->setVisible(group + 1 == std::size_t(row.bankFields));
  // The branch choices offer the list of the methodology's bank.
  for (const char* branch : {"HBPobockaSelection", "ZAZIPobockaSelection"}) findChild<TKXSelection*>(branch)->UpdateParams();
  // The client group is shown either by the layout or, where the layout leaves it to the
  // appraiser, by the stored check box.
  client_->setVisible(row.clientGroup || (row.clientOnRequest && title.GetBool("KlientChck")));
  bankButton_->setVisible(row.bankButton);
  if (row.orderingCaption) orderingCaption_->SetText(row.orderingCaption);
  if (row.contactCaption) contactCaption_->SetText(row.contactCaption);
  if (row.clientCaption) clientCaption_->SetText(row.clientCaption);
  ApplyMainCommands(row);
  ApplyTitleFlags(*MethodologyTitleFlags(code));
  // The first argument picks the pair of document types, the second says whether the stored type
  // may be moved into it. SecondPair gives false and true, FirstPairKept gives true and false, and
  // any other value gives true and true.
  SetDocumentTypeChoice(row.documentTypes != TitleDocumentTypes::SecondPair,
                        row.documentTypes != TitleDocumentTypes::FirstPairKept);

  // One group of bank fields serves two layouts. With filing details it gets the mortgage bank's
  // rows, without them the branch, check box, workflow and usage rows are hidden.
  const bool filing = row.bankFields == TitleBankFields::MortgageFiling;
  const bool mortgageBank = filing && row.filingDetails;
  const bool mailboxOnly = filing && !row.filingDetails;
  if (row.detailRow) {
    detailRow_->setVisible(true);
    shortDetailRow_->setVisible(true);
  }
  if (mortgageBank) ApplyMortgageBankRows(AppraisalKind() == 0);
  if (mailboxOnly) {
    // The flag must be set before KXPanel39Update, which shows or hides the usage rows by it.
    usageShown_ = false;
    for (QWidget* hidden : {branchRow_, inexRow_, workflowRow_}) hidden->setVisible(false);
    KXPanel39Update();
  }
  // The e-mail is written only after a user's change, so opening a saved appraisal keeps the
  // address stored in it.
  if (!fromLoaded && row.hbEmail != TitleHbEmail::Kept) {
    const char* email = row.hbEmail == TitleHbEmail::BankMailbox ? MortgageBankMailbox() : "";
    MarkChanged(SetStringIfChanged(title, "HB Email", email));
    if (auto* edit = findChild<TKXStringEdit*>("KXStringEdit34")) edit->GetData();
  }
}

// An internal appraisal shows the usage boxes and the workflow row and hides the check box and the
// branch row. For the other kinds the check box decides between branch and workflow, so its
// handler runs last and overrides the visibility set above it.
void TFTitulniStranaFrame::ApplyMortgageBankRows(bool internal) {
  usageShown_ = internal;
  inexRow_->setVisible(!internal);
  branchRow_->setVisible(!internal);
  workflowRow_->setVisible(true);
  workflowCaption_->SetText(internal ? "Hash ID Workflow:" : "Identifikátor zakázky:"_cp);
  KXPanel39Update();
  if (!internal) KXCheckBox4ChangeData(inex_, inex_->GetChecked(), true);
}

void TFTitulniStranaFrame::ApplyMainCommands(const TitleLayoutRow& row) {
  TAppraisalWindowServices& services = AppraisalWindowServices();
  const bool protocol = IsStandAloneProtocol(AppraisalKind());
  // ByKind offers sending for every kind except a stand-alone protocol. Unchanged leaves the
  // command as an earlier step set it.
  switch (row.sendReview) {
    case TitleSendReview::ByKind: services.ShowMainCommand("SendReview", !protocol); break;
    case TitleSendReview::Always: services.ShowMainCommand("SendReview", true); break;
    case TitleSendReview::Never: services.ShowMainCommand("SendReview", false); break;
    case TitleSendReview::Unchanged: break;
  }
  if (row.xmlInput) services.ShowMainCommand("VstupdoXML1", true);
  if (row.protocolDisablesOutput && protocol)
    for (const char* command : kTitleOutputCommands) services.EnableMainCommand(command, false);
}

// Both logos are set together, so switching between the long and the short head needs no reload.
// Detail 1 is used when there is no title data.
void TFTitulniStranaFrame::ShowLogo(std::int16_t code) {
  TKXDataObject* title = Title();
  const std::uint32_t detail = title ? title->GetDword("MetodikaDetail") : 1;
  ShowTitleLogo(logo_, code, detail);
  ShowTitleLogo(shortLogo_, code, detail);
}

void TFTitulniStranaFrame::ApplyTitleFlags(const TBankTitlePanels& flags) {
  address_->setVisible(flags.address);
  prevzetiRow_->setVisible(flags.takeover);
  cisloOdhadceRow_->setVisible(flags.appraiserNumber);
  zaPritomnostiRow_->setVisible(flags.inPresenceOf);
  nazevRow_->setVisible(flags.name);
  pocetRow_->setVisible(flags.count);
  Relayout();
}

// Moves the stored document type into the wanted pair before the list is replaced, so that the
// value read back at the end is one the new list offers. With move false the stored type is left
// alone.
void TFTitulniStranaFrame::SetDocumentTypeChoice(bool firstPair, bool move) {
  TKXDataObject* title = Title();
  if (!title) return;
  if (move) {
    const std::uint8_t stored = title->GetByte("Typ dokumentu");
    MarkChanged(SetByteIfChanged(*title, "Typ dokumentu", DocumentTypeForPair(stored, firstPair)));
  }
  typDokumentu_->SetParams(DocumentTypeItems(firstPair));
  typDokumentu_->GetData();
}

void TFTitulniStranaFrame::KXSelection1SetParams(TKXSelection* sender) {
  sender->SetParams(DocumentTypeItems(GroupHasTrait(TBankTrait::FirstDocumentTypePair, MethodologyGroup(Methodology()))));
}

// The list is renewed before the value is read back, so the stored type is looked up among the
// types of the current methodology.
void TFTitulniStranaFrame::RefreshPropertyTypes() {
  predmet_->UpdateParams();
  predmet_->GetData();
}

// SetParams receives a bare pointer into the vector, so the items are kept in a member and outlive
// this call. The short page has a vector of its own, and refilling one does not disturb the rows
// of the other.
void TFTitulniStranaFrame::PredmetOceneniSelectionSetParams(TKXSelection* sender) {
  TKXDataObject* title = Title();
  propertyItems_ = PropertyTypeSelItems(Methodology(), title ? title->GetDword("MetodikaDetail") : 1,
                                        TitleHasHsComponents());
  sender->SetParams(propertyItems_.data());
}

void TFTitulniStranaFrame::KXSelection2SetParams(TKXSelection* sender) {
  TKXDataObject* title = Title();
  shortPropertyItems_ = PropertyTypeSelItems(Methodology(), title ? title->GetDword("MetodikaDetail") : 1,
                                             TitleHasHsComponents());
  sender->SetParams(shortPropertyItems_.data());
}

void TFTitulniStranaFrame::TypOceneniSelectionSetParams(TKXSelection* sender) {
  valuationItems_ = ValuationTypeSelItems(Title());
  sender->SetParams(valuationItems_.data());
}

void TFTitulniStranaFrame::KXSelection5SetParams(TKXSelection* sender) {
  shortValuationItems_ = ValuationTypeSelItems(Title());
  sender->SetParams(shortValuationItems_.data());
}

void TFTitulniStranaFrame::TypStavbySelection1SetParams(TKXSelection* sender) {
  TKXReview* review = Review();
  // The building types follow the property type of interface item 15, with 11 used when that item
  // is not found.
  const TKXReviewInterfaceItem* page = review ? review->FindInterfaceItem(15) : nullptr;
  buildingTypeItems_ = TypStavbySelItems(std::int16_t(page ? page->propertyType : 11));
  // An empty vector need not have a valid data pointer, so an end row is added to hand the
  // selection a proper empty list.
  if (buildingTypeItems_.empty()) buildingTypeItems_.push_back(kSelItemEndRow);
  sender->SetParams(buildingTypeItems_.data());
}

// Adapts the page to the chosen subject. Valuation types, building types, method variants,
// sections and navigation all depend on it and are renewed whether the value was loaded or chosen.
// Only the rebuilding of the valued objects is kept for a user's choice.
void TFTitulniStranaFrame::PredmetOceneniSelectionChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXReview* review = Review();
  TKXDataObject* title = Title();
  if (!review || !title) return;
  const auto type = std::int16_t(value);
  const std::uint32_t group = PropertyTypeGroup(type);
  // Parts are offered for groups 8 and 12, with type 84 left out whatever its group.
  const bool parts = (group == 12 || group == 8) && type != 84;
  parts_->setVisible(parts);
  if (!parts) {
    // When the parts group is hidden its stored value is fixed: 1 for type 84, 0 for the rest. A
    // subject whose parts are shown keeps the value already stored.
    MarkChanged(SetByteIfChanged(*title, "Druh casti", type == 84 ? 1 : 0));
    druhCasti_->GetData();
  }
  for (TKXSelection* types : {typOceneni_, shortTypOceneni_}) {
    types->UpdateParams();
    types->GetData();
  }
  pravoStavbyRow_->setVisible(TypeAllowsBuildingRight(type));
  UpdateMethodVariants();
  UpdateSections();
  // The objects follow the deeds when the subject is chosen; showing the page a saved appraisal
  // opens with rebuilds nothing, as the deeds' own edits keep the objects in step.
  if (!fromLoaded) SyncObjectsWithLv(review, true);
  KXPanel39Update();
  RebuildNavigation();
  shortTypStavby_->UpdateParams();
  shortTypStavby_->GetData();
  Relayout();
}

// The type of valuation decides which usage boxes and sections apply. Navigation is rebuilt only
// for a user's change.
void TFTitulniStranaFrame::TypOceneniSelectionChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  KXPanel39Update();
  UpdateSections();
  if (!fromLoaded) RebuildNavigation();
}

void TFTitulniStranaFrame::UseInAppraisalChangeData(TKXCheckBox*, bool, bool fromLoaded) {
  if (fromLoaded) return;
  UpdateSections();
  RebuildNavigation();
}

// A usage box is visible only when the layout allows usage rows at all and the title data call for
// that box. The first row depends on the layout's flag alone.
void TFTitulniStranaFrame::KXPanel39Update() {
  TKXDataObject* title = Title();
  if (!title) return;
  const TitleUsageBoxes boxes = UsageBoxesShown(*title);
  // The entries stand in the order of usage_, and the loop runs over usage_, so a box added there
  // needs an entry here too. Box i sits in row i + 1, because row 0 belongs to no box.
  const bool shown[] = {true, boxes.methodsFuture, true, boxes.methodsFuture, boxes.unitsCurrent, boxes.unitsFuture};
  usageRows_.front()->setVisible(usageShown_);
  for (std::size_t i = 0; i < usage_.size(); ++i) usageRows_[i + 1]->setVisible(usageShown_ && shown[i]);
  Relayout();
}

// Renews the sections of the appraisal through the global function of the same name, then swaps
// the heads: a stand-alone protocol gets the short head and logo, other kinds the long ones with
// the photos.
void TFTitulniStranaFrame::UpdateSections() {
  TKXReview* review = Review();
  if (!review || !Title()) return;
  ::UpdateSections(*review);
  const bool protocol = IsStandAloneProtocol(AppraisalKind());
  head_->setVisible(!protocol);
  photos_->setVisible(!protocol);
  logo_->setVisible(!protocol);
  shortHead_->setVisible(protocol);
  shortLogo_->setVisible(protocol);
  Relayout();
}

void TFTitulniStranaFrame::UpdateMethodVariants() {
  if (TKXReview* review = Review(); review && Title()) ::UpdateMethodVariants(*review);
}

// The workflow row and the branch row exclude each other here. Kind 0 leaves early because its
// rows are fixed by ApplyMortgageBankRows, and so do layouts without filing details.
void TFTitulniStranaFrame::KXCheckBox4ChangeData(TKXCheckBox*, bool value, bool) {
  if (AppraisalKind() == 0 || !TitleLayoutFor(Methodology()).filingDetails) return;
  workflowRow_->setVisible(value);
  branchRow_->setVisible(!value);
  Relayout();
}

namespace {

// The methodology of the group's bank whose detail row picks its logo; 0 when none has one. A
// change of the detail shows that logo whichever code of the group the appraisal has.
std::int16_t DetailLogoMethodology(std::int16_t methodology) {
  if (const TBankDescription* bank = BankOfGroup(MethodologyGroup(methodology)))
    for (const TBankMethodology& entry : bank->methodologies)
      if (entry.title.detailRow) return std::int16_t(entry.code);
  return 0;
}

}  // namespace

// The logo is drawn from the new value passed in. The property types are then renewed, since their
// list depends on the detail as well.
void TFTitulniStranaFrame::KXGroupBox6ChangeData(TKXGroupBox*, std::int32_t value, bool) {
  if (const std::int16_t shown = DetailLogoMethodology(Methodology())) ShowTitleLogo(logo_, shown, std::uint32_t(value));
  RefreshPropertyTypes();
}

// The short page's counterpart, which redraws only the short logo and renews only the short
// subject list.
void TFTitulniStranaFrame::KXGroupBox7ChangeData(TKXGroupBox*, std::int32_t value, bool) {
  if (const std::int16_t shown = DetailLogoMethodology(Methodology()))
    ShowTitleLogo(shortLogo_, shown, std::uint32_t(value));
  shortPredmet_->UpdateParams();
  shortPredmet_->GetData();
}

void TFTitulniStranaFrame::KXCheckBox23ChangeData(TKXCheckBox*, bool value, bool) {
  // A layout that always has the client group keeps it even when the box is cleared, the same rule
  // as in LayOutForMethodology.
  client_->setVisible(value || TitleLayoutFor(Methodology()).clientGroup);
  Relayout();
}

// The whole panel around casti_ is hidden for the value 0, so its caption goes with it and
// Relayout can close the gap.
void TFTitulniStranaFrame::KXGroupBox1ChangeData(TKXGroupBox*, std::int32_t value, bool) {
  casti_->parentWidget()->setVisible(value != 0);
  Relayout();
}

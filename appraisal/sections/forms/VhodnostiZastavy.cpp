/*
 * Shows one suitability condition in a modal form and stores its final wording when the form
 * closes. The edits are tied to items of the condition by their references, and the proposed
 * wording is a rich text whose merge fields take their values from the same object. A user's edit
 * therefore triggers a new merge, which makes the change visible in the text at once. The
 * constructor builds every panel, SetConditionKind then fills in defaults and shows the panels of
 * the kind, and LayOut stacks what is visible. SetConditionKind must run before the form is shown.
 */
#include "appraisal/sections/forms/VhodnostiZastavy.h"

#include "appraisal/sections/recap/SuitabilityConditions.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXListBox.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

constexpr int kConditionWidth = 700;
constexpr int kConditionMargin = 10;
constexpr int kConditionRow = 28;
constexpr int kConditionEditHeight = 22;
constexpr int kConditionCaptionWidth = 220;
constexpr int kConditionProposalHeight = 260;
constexpr int kConditionListHeight = 96;

// The panel spans the form less both margins, 700 - 20 = 680. Its height is 28 per row plus any
// extra, so the buildings panel with two rows and the list is 56 + 96 = 152 high.
TKXPanel* ConditionPanel(QWidget* parent, int rows, int extraHeight = 0) {
  auto* panel = new TKXPanel(parent);
  panel->SetBevelOuter(bvNone);
  panel->resize(kConditionWidth - 2 * kConditionMargin, rows * kConditionRow + extraHeight);
  return panel;
}

// The caption sits 3 lower than the edit beside it and is 4 shorter, which centres its text on the
// edit's line.
TKXLabel* ConditionCaption(QWidget* parent, int left, int top, int width, const char* text) {
  auto* caption = new TKXLabel(parent);
  caption->SetText(text);
  caption->setGeometry(left, top + 3, width, kConditionEditHeight - 4);
  return caption;
}

// A row of a panel, whole or one of its halves.
QRect ConditionFullRow(int row) { return {0, row * kConditionRow, kConditionWidth - 2 * kConditionMargin, kConditionEditHeight}; }
// Both halves are 330 wide: the first starts at 0, the second at 350 and ends at 680, level with a
// whole row. The space between them is 20.
QRect ConditionHalfRow(int half, int row) {
  const int width = (kConditionWidth - 2 * kConditionMargin) / 2;
  return {half * width + (half ? 10 : 0), row * kConditionRow, width - 10, kConditionEditHeight};
}

}  // namespace

// The controls and their references must exist before Loaded runs. This first layout still has the
// kind's panels hidden and is repeated by SetConditionKind.
TFVhodnostiZastavy::TFVhodnostiZastavy(TKXReview* appraisal, QWidget* owner) : TKXForm(owner), appraisal_(appraisal) {
  setWindowTitle(AnsiToQString("Podmínka vhodnosti zástavy"_cp));
  BuildControls();
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };
  Loaded();
  LayOut();
}

// The caption takes the left part of the given place and the edit the rest: a half row of 330 with
// a caption of 110 leaves 220 for the edit. Values arriving from the data do not start a merge,
// only a user's edit does.
TKXStringEdit* TFVhodnostiZastavy::AddRowEdit(QWidget* parent, QRect place, int captionWidth, const char* caption,
                                             const char* reference) {
  ConditionCaption(parent, place.left(), place.top(), captionWidth, caption);
  auto* edit = new TKXStringEdit(parent);
  edit->Reference = reference;
  edit->setGeometry(place.left() + captionWidth, place.top(), place.width() - captionWidth, kConditionEditHeight);
  edit->OnChangeData = [this](TKXStringEdit*, const char*, bool fromLoaded) {
    if (!fromLoaded) MergeAgain();
  };
  return edit;
}

void TFVhodnostiZastavy::BuildControls() {
  const int inner = kConditionWidth - 2 * kConditionMargin;
  Heading = new TKXLabel(this, "Heading");
  Heading->SetText("Podmínky vhodnosti zástavy"_cp);
  QFont bold = Heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  Heading->setFont(bold);
  Heading->setGeometry(kConditionMargin, kConditionMargin, kConditionCaptionWidth, kConditionEditHeight);
  ConditionName = new TKXStringEdit(this);
  ConditionName->Reference = "Nazev podminky";
  ConditionName->setGeometry(kConditionMargin + kConditionCaptionWidth, kConditionMargin, inner - kConditionCaptionWidth,
                             kConditionEditHeight);
  // Shares the heading's line and stays hidden except for the kind with the appraiser's own
  // wording.
  ConditionName->hide();

  DiscrepancyPanel = ConditionPanel(this, 1);
  Discrepancy = AddRowEdit(DiscrepancyPanel, ConditionFullRow(0), kConditionCaptionWidth, "Specifikace rozporu:", "Specifikace rozporu");
  UtilitiesPanel = ConditionPanel(this, 1);
  Utilities = AddRowEdit(UtilitiesPanel, ConditionFullRow(0), kConditionCaptionWidth, "Inženýrské sítě:"_cp, "Inzenyrske site");

  // This panel has no member. LayOut and SetConditionKind reach it as the parent of CadastralArea,
  // so the edit must stay its direct child.
  auto* cadastralRow = ConditionPanel(this, 1);
  CadastralArea = AddRowEdit(cadastralRow, ConditionFullRow(0), kConditionCaptionWidth, "Katastrální území:"_cp, "Katastralni uzemi");
  CadastralCaption = cadastralRow->findChild<TKXLabel*>();

  AccessPanel = ConditionPanel(this, 1);
  AccessParcels = AddRowEdit(AccessPanel, ConditionFullRow(0), kConditionCaptionWidth, "Přistup a přijezd přes pozemky:"_cp, "Pristupove pozemky");

  BuildingsPanel = ConditionPanel(this, 2, kConditionListHeight);
  Buildings = AddRowEdit(BuildingsPanel, ConditionFullRow(0), kConditionCaptionWidth, "Specifikace nemovitostí:"_cp, "Specifikace budovy");
  ConditionCaption(BuildingsPanel, 0, kConditionRow, inner, "Přehled dílčích nemovitostí (dvojklikem možno vybrat)"_cp);
  PartialProperties = new TKXListBox(BuildingsPanel);
  PartialProperties->setGeometry(0, 2 * kConditionRow, inner, kConditionListHeight - 4);
  PartialProperties->OnSelected = [this](TKXListBox*, int) { PartialPropertiesDoubleClick(); };

  // The insurance's merge values, entered where the insurance condition is worded.
  InsurancePanel = ConditionPanel(this, 4);
  AddRowEdit(InsurancePanel, ConditionHalfRow(0, 0), 110, "Do 6 měsíců:"_cp, "Specifikace nemovitosti 6");
  AddRowEdit(InsurancePanel, ConditionHalfRow(1, 0), 110, "Do 7 měsíců:"_cp, "Specifikace nemovitosti 7");
  const char* const amountCaptions[] = {"Pojistná částka (Kč):"_cp, "Následně (Kč):"_cp};
  const char* const amountItems[] = {"Vyse pojistne castky", "Vyse pojistne castky nasledne"};
  TKXDoubleEdit* amounts[2];
  for (int i = 0; i < 2; ++i) {
    const QRect place = ConditionHalfRow(i, 1);
    ConditionCaption(InsurancePanel, place.left(), place.top(), 140, amountCaptions[i]);
    amounts[i] = new TKXDoubleEdit(InsurancePanel);
    amounts[i]->Reference = amountItems[i];
    // An amount may be left without a number, so an unknown sum need not be entered as zero.
    amounts[i]->allowedNaN = true;
    amounts[i]->MaxValue = 100000000000.0;
    amounts[i]->setGeometry(place.left() + 140, place.top(), place.width() - 140, kConditionEditHeight);
    amounts[i]->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
      if (!fromLoaded) MergeAgain();
    };
  }
  InsuranceAmount = amounts[0];
  InsuranceAmountLater = amounts[1];
  AddRowEdit(InsurancePanel, ConditionHalfRow(0, 2), 140, "Pojistník:"_cp, "Specifikace osoby");
  AddRowEdit(InsurancePanel, ConditionHalfRow(1, 2), 140, "Pojistník následně:"_cp, "Specifikace osoby nasledne");
  AddRowEdit(InsurancePanel, ConditionHalfRow(0, 3), 140, "Datum smlouvy:", "Datum smlouvy");

  Proposal = new TKXRichText(this);
  Proposal->Reference = "Navrh zneni";
  Proposal->resize(inner, kConditionProposalHeight);
  // Called for a merge field when the wording is shown with values. The value is read from the
  // condition at that moment, so a change has to be stored there before the merge runs.
  Proposal->OnMailMergeGetText = [this](TKXRichText*, const AnsiString& field, TWPMMInsertTextContents& contents) {
    if (Condition()) SuitabilityMergeValue(*Condition(), field, contents.Text);
  };

  ChangeButton = new TKXButton(this);
  ChangeButton->SetCaption("Změnit"_cp);
  ChangeButton->resize(90, 28);
  ChangeButton->OnClick = [this](TKXWinControl*) {
    Proposal->SetFieldViewMode(Proposal->FieldViewMode() == vmNames ? vmValues : vmNames);
  };
  OkButton = new TKXButton(this);
  OkButton->SetCaption("OK");
  OkButton->resize(90, 28);
  OkButton->OnClick = [this](TKXWinControl*) {
    SetModalResult(1);
    close();
  };
  // The panels start explicitly hidden, since LayOut skips a row by that state. The cadastral row
  // is not in the list and shows by default.
  for (TKXPanel* panel : {DiscrepancyPanel, UtilitiesPanel, AccessPanel, BuildingsPanel, InsurancePanel}) panel->hide();
}

// Stacks the rows that are not hidden and fits the form around them. With only the cadastral row
// shown, top goes from 44 to 72, the wording starts at 76, the buttons at 346, and the form is 384
// high.
void TFVhodnostiZastavy::LayOut() {
  int top = kConditionMargin + kConditionRow + 6;
  QWidget* cadastralRow = CadastralArea->parentWidget();
  for (QWidget* row : {static_cast<QWidget*>(DiscrepancyPanel), static_cast<QWidget*>(UtilitiesPanel), cadastralRow,
                       static_cast<QWidget*>(AccessPanel), static_cast<QWidget*>(BuildingsPanel),
                       static_cast<QWidget*>(InsurancePanel)}) {
    // Asks for the hidden state and not for visibility, because no child counts as visible until
    // the form itself is shown.
    if (row->isHidden()) continue;
    row->move(kConditionMargin, top);
    top += row->height();
  }
  Proposal->move(kConditionMargin, top + 4);
  top += Proposal->height() + 14;
  ChangeButton->move(kConditionMargin, top);
  OkButton->move(kConditionWidth - kConditionMargin - OkButton->width(), top);
  resize(kConditionWidth, top + OkButton->height() + kConditionMargin);
}

// Prepares the form for one kind of condition. The wording shows field names while the defaults
// are written and goes back to values at the end, so the merge sees the finished data.
void TFVhodnostiZastavy::SetConditionKind(std::uint32_t kind) {
  TKXDataObject& condition = *Condition();
  Proposal->SetFieldViewMode(vmNames);
  TKXDataObject* deeds = appraisal_ ? appraisal_->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
  TKXDataObject* findings = appraisal_ ? appraisal_->GetRootData().GetDataObject("Nalez") : nullptr;
  // The default is offered only for an empty item, so an area the appraiser has typed survives
  // reopening the condition.
  if (condition.GetString("Katastralni uzemi").IsEmpty()) {
    condition.SetString("Katastralni uzemi", TKXString(DefaultCadastralArea(deeds)));
    CadastralArea->GetData();
  }
  Heading->SetText(SuitabilityKindHeading(kind));
  switch (kind) {
    case skAccess:
      if (condition.GetString("Pristupove pozemky").IsEmpty()) {
        condition.SetString("Pristupove pozemky", TKXString(AccessParcelsText(findings, kAccessParcelPrefix)));
        AccessParcels->GetData();
      }
      AccessPanel->show();
      break;
    case skLegalisation:
      BuildingsPanel->show();
      DiscrepancyPanel->show();
      break;
    case skLegalState:
      BuildingsPanel->show();
      break;
    case skInsurance:
      // The insurance amounts, persons and contract date are merge values only: the form
      // keeps their panel but no kind shows it.
      BuildingsPanel->show();
      break;
    case skUtilities:
      // For utilities the parcels are taken from the finding each time, whatever was stored, and
      // with a prefix different from the access kind. Their panel stays hidden, as they serve the
      // wording only.
      condition.SetString("Pristupove pozemky", TKXString(AccessParcelsText(findings, kUtilityParcelPrefix)));
      AccessParcels->GetData();
      BuildingsPanel->show();
      UtilitiesPanel->show();
      break;
    case skOwnWording:
      // The appraiser's own condition gets a name in the heading line, and the cadastral row gives
      // up its place.
      ConditionName->show();
      CadastralArea->parentWidget()->hide();
      break;
    default: break;
  }
  FillPartialProperties(kind);
  Proposal->SetFieldViewMode(vmValues);
  ChangeButton->hide();
  LayOut();
}

void TFVhodnostiZastavy::FillPartialProperties(std::uint32_t kind) {
  // Cleared first, so that setting the kind again does not list the properties twice. Without an
  // appraisal the deeds are passed on as null.
  PartialProperties->Clear();
  TKXDataObject* deeds = appraisal_ ? appraisal_->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
  for (const AnsiString& line : PartialPropertyLines(deeds, kind)) PartialProperties->AddString(line);
}

// Passing through the field names and back to the values makes the fields ask for their values
// again, which brings the current condition into the text.
void TFVhodnostiZastavy::MergeAgain() {
  Proposal->SetFieldViewMode(vmNames);
  Proposal->SetFieldViewMode(vmValues);
}

void TFVhodnostiZastavy::PartialPropertiesDoubleClick() {
  // Refreshing the edit and the wording below could lead back into this handler, and the same
  // property would then be appended twice.
  if (reentryGuard) return;
  reentryGuard = true;
  const int selected = PartialProperties->GetCurSel();
  if (selected >= 0) {
    TKXDataObject& condition = *Condition();
    const AnsiString details(condition.GetString("Specifikace budovy").c_str());
    // The chosen line is added to the details already there. Since the item is written directly
    // and not through the edit, the edit has to read it again and the merge is started here.
    condition.SetString("Specifikace budovy",
                        TKXString(AppendedBuildingDetails(details, PartialProperties->GetItemText(selected))));
    Buildings->GetData();
    MergeAgain();
  }
  reentryGuard = false;
}

void TFVhodnostiZastavy::FormClose() {
  // The edit that still has the focus hands over its text first, otherwise the last thing typed
  // would be missing from the stored wording.
  CommitActiveEdit(this);
  if (TKXDataObject* condition = Condition()) {
    // The field marks are removed from a scratch copy. The proposal in the form keeps its merge
    // fields, while the final wording is stored as text without them.
    TWPRichText scratch;
    scratch.SetRtfText(Proposal->GetRtfText());
    RemoveMergeFieldMarks(scratch);
    TWPRtfStorage wording;
    wording.GetRtfText()->SetRtf(scratch.GetRtfText());
    condition->SetRichText("Finalni zneni", &wording);
  }
  SetModalResult(2);
}

// The condition must be announced before the form is constructed, because the constructor already
// loads the data. The kind is set between construction and the modal run, so the form opens with
// its panels in place, and it is destroyed when this function returns.
void ShowSuitabilityCondition(TKXReview* appraisal, TKXDataObject& condition) {
  const std::uint32_t kind = condition.GetDword("Druh podminky");
  SetNextFormData(&condition, nullptr);
  auto form = std::make_unique<TFVhodnostiZastavy>(appraisal);
  form->SetConditionKind(kind);
  RunFormModal(*form);
}

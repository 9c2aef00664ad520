/*
 * Works out which parts of the recapitulation form apply to the present appraisal and arranges the
 * form to match. UpdateFromData collects the facts into a context, LayOutRecapitulation turns them
 * into a set of flags, and ApplyLayout carries these out on the controls. Stacking comes last
 * because it depends on which panels are left visible. The layout also leaves behind euroValues
 * and onlyCurrentState, which the edit handlers consult later. A factory function at the end
 * chooses between this form and the development one.
 */
#include "appraisal/sections/forms/Rekapitulace.h"

#include "appraisal/sections/forms/CenoveUkazatele.h"
#include "appraisal/sections/forms/RecapControls.h"
#include "appraisal/sections/forms/RecapValueSources.h"
#include "appraisal/sections/forms/RekapitulaceDP.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/forms/PravoStavbyFrame.h"
#include "appraisal/review/model/Posudek.h"

#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int kRecapLayoutMargin = 5;

void RecapShow(bool visible, std::initializer_list<QWidget*> widgets) {
  for (QWidget* widget : widgets) widget->setVisible(visible);
}

}  // namespace

void TFRekapitulace::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t,
                                    std::uint16_t methodologyCode) {
  TRecapitulationContext context;
  context.propertyType = propertyType;
  context.buildingType = buildingType;
  context.methodologyCode = methodologyCode;
  // Without an appraisal the remaining context fields keep their defaults, and a layout is still
  // applied.
  if (TKXReview* appraisal = Appraisal()) {
    TKXDataObject& root = appraisal->GetRootData();
    context.documentType = root.GetByte("Titulni strana.Typ dokumentu");
    context.partKind = root.GetByte("Titulni strana.Druh casti");
    if (TKXDataObject* title = root.GetDataObject("Titulni strana")) context.buildingRight = HasBuildingRight(*title);
    context.appraisalKind = root.GetByte("Druh odhadu");
  }
  // An administrator is treated like an internal user of the bank.
  if (TKXDataObject* options = OptionGroup(ogBanky))
    context.bankInternalUser = options->GetBool("HB.IsInterni") || options->GetBool("HB.IsAdmin");
  ApplyLayout(context);
}

void TFRekapitulace::ApplyLayout(const TRecapitulationContext& context) {
  layout_ = LayOutRecapitulation(context);
  const TRecapitulationLayout& l = layout_;
  // Overview and parts sheets.
  HeadingsPanel->setVisible(l.overview && l.columnHeadings);
  CostPanel->setVisible(l.overview && l.costPanel);
  ReproductionPanel->setVisible(l.overview && l.reproductionPanel);
  ComparisonPanel->setVisible(l.overview && l.comparisonPanel);
  YieldPanel->setVisible(l.overview && l.yieldPanel);
  LandPanel->setVisible(l.overview && l.landPanel);
  for (QWidget* edit : futureValueEdits_) edit->setVisible(l.futureValueEdits);
  for (QWidget* edit : futureLandEdits_) edit->setVisible(l.futureLandEdits);
  PartsPanel->setVisible(l.partsSheets);
  PartsTabs->setTabVisible(1, l.futureTab);
  // State 0 is the current one and state 1 the future one, in the same order as the tabs. Each
  // sheet has its own row of totals, which must follow the sheet's columns.
  for (int state = 0; state < 2; ++state) {
    PartsSheets[state]->Columns[3]->SetVisible(l.landColumnInSheets);
    std::vector<TKXDoubleEdit*>& totals = TotalEdits[state];
    totals[2]->setVisible(l.landColumnInSheets);
    // Without the land column the totals behind it stand one column further left.
    const int step = totals[1]->x() - totals[0]->x();
    // Positions are reckoned from the first total and not from where each edit stands now, so
    // repeated calls do not shift them further. With the first total at x = 100 and a step of 90,
    // total 3 goes to 370 with the land column and to 280 without it, which is the place of the
    // hidden total 2.
    for (int i = 3; i < 6; ++i) totals[std::size_t(i)]->move(totals[0]->x() + (l.landColumnInSheets ? i : i - 1) * step, totals[0]->y());
  }

  // Purchase price and agricultural land.
  RecapShow(l.purchasePrice, {PurchasePanel, PurchaseTextPanel});
  AgriculturalPanel->setVisible(l.agricultural);
  for (TKXDoubleEdit* price : AgriculturalPrices)
    ShowFilledElsewhere(*price, l.agriculturalPricesReadOnly, kRecapLandUnitPriceSource);
  AgriculturalButton->setVisible(l.agriculturalButton);
  AcceptedPriceRow->setVisible(l.acceptedPriceRow);
  PurchaseHelp->setVisible(l.helpIcons);
  MinimumPriceHelp->setVisible(l.helpIcons);
  // The chosen and the typed document kind are alternatives, so one flag drives both in opposite
  // directions.
  DocumentKind->setVisible(!l.typedDocumentKind);
  RecapShow(l.typedDocumentKind, {DocumentKindTyped, DocumentKindMenuButton});

  // Usual prices.
  for (QWidget* row : StandardRows) row->setVisible(!l.compactLayout);
  // Standard and compact rows exclude each other. The single rows set below repeat the
  // compactLayout test next to their own flag, so that they do not appear in the wrong layout.
  for (QWidget* row : CompactRows) row->setVisible(l.compactLayout);
  UnitSumsRow->setVisible(!l.compactLayout && l.unitSums);
  UnitSumsCaption->SetText(l.unitSumsCaption);
  // Agricultural land sums the value of its land methods, not the prices of units.
  for (TKXDoubleEdit* sum : UnitSums) ShowFilledElsewhere(*sum, true, l.agricultural ? kRecapLandSumSource : kRecapUnitSumSource);
  // The future sum needs both flags: the sum itself must apply, and there must be a future usual
  // price to set it against.
  UnitSums[1]->setVisible(l.futureUnitSum && l.futureUsualPrice);
  for (QWidget* future : futureUsualWidgets_) future->setVisible(l.futureUsualPrice);
  EuroRow->setVisible(!l.compactLayout && l.euro);
  // If the bank options are missing, the date caption keeps its previous text.
  if (TKXDataObject* options = OptionGroup(ogBanky)) EuroDate->SetText(AnsiString(options->GetString("Oberbank.Kurz ke dni").c_str()));
  MinimumPriceRow->setVisible(!l.compactLayout && l.minimumPrice);
  InvestmentsRow->setVisible(!l.compactLayout && l.investments);
  CompactFutureRow->setVisible(l.compactLayout && l.futureUsualPrice);
  CompactMinimumRow->setVisible(l.compactLayout && l.minimumPrice);
  CompactSumsRow->setVisible(l.compactLayout && l.unitSums);
  CompactInvestmentsRow->setVisible(l.compactLayout && l.investments);

  // Price indicators, texts and approval.
  BuildingRight->setVisible(l.buildingRightFrame);
  BuildingRight->DoubleEdit(5)->MaxValue = l.maxRiskRate;
  BuildingRight->IntEdit(1)->MinValue = std::int32_t(l.minRightYears);
  PriceIndicators->setVisible(l.priceIndicators != TPriceIndicatorsMode::hidden);
  // Setup is skipped for hidden indicators, as there is then no mode to set them up for.
  if (l.priceIndicators != TPriceIndicatorsMode::hidden)
    PriceIndicators->Setup(l.priceIndicators == TPriceIndicatorsMode::frontGarden, true, context.methodologyCode);
  CommentCaption->SetText(l.commentCaption);
  SuitabilitySheetPanel->setVisible(l.suitabilitySheet);
  SuitabilityTextPanel->setVisible(l.suitabilityText);
  FutureSuitabilityTextPanel->setVisible(l.futureSuitabilityText);
  StrengthsPanel->setVisible(l.strengths);
  InternalMessagePanel->setVisible(l.internalMessage);
  ApprovalPanel->setVisible(l.approval);
  WordValueTerm(context.documentType);
  NameSourcePages(l.group);

  // Both fields must be set before the block below, which already uses onlyCurrentState to pick
  // its keys.
  euroValues = l.euro;
  onlyCurrentState = l.onlyCurrentState;
  if (TKXDataObject* recapitulation = GetDataObject()) {
    // The suffix selects the state to copy. With onlyCurrentState set, "Obvykla cena SS" goes into
    // "JCZP Obvykla cena" and "Vecna poz SS" into "PS Hodnota pozemku"; otherwise the " BS" values
    // are taken. The copy is made here as well as in the price handlers because a new layout can
    // switch the state without any price being edited.
    const char* state = onlyCurrentState ? " SS" : " BS";
    recapitulation->SetDouble("JCZP Obvykla cena", recapitulation->GetDouble((AnsiString("Obvykla cena") + state).c_str()));
    recapitulation->SetDouble("PS Hodnota pozemku", recapitulation->GetDouble((AnsiString("Vecna poz") + state).c_str()));
    const bool approvalBySupervisor = recapitulation->GetDword("Supervizi schvali") == 1;
    RecapShow(approvalBySupervisor, {TechnicianCaption, Technician});
  }
  // The indicators are recalculated after their two inputs have been written, otherwise they would
  // show figures for the previous state.
  PriceIndicators->Recalculate();
  StackPanels();
}

void TFRekapitulace::WordValueTerm(std::uint32_t documentType) {
  for (const auto& [label, design] : valueTermCaptions_) label->SetText(ReplaceValueTermMarkersForDocument(design, documentType));
  // Column 7 of both sheets carries the value term as its caption, so it is reworded together with
  // the labels.
  for (TKXSheet* sheet : PartsSheets) sheet->Columns[7]->SetCaption(ReplaceValueTermMarkersForDocument("<OC>", documentType));
}

void TFRekapitulace::NameSourcePages(std::uint32_t propertyGroup) {
  TKXReview* appraisal = Appraisal();
  if (!appraisal) return;
  // The hint naming the source page is looked up from the pair stored with each edit, the
  // interface items of the appraisal and the property group, so it must be renewed whenever the
  // group changes.
  for (const auto& [edit, kind] : sourcedEdits_)
    ShowFilledElsewhere(*edit, true,
                        RecapSourceHint(kind.first, kind.second, appraisal->InterfaceItems(), propertyGroup).c_str());
}

void TFRekapitulace::StackPanels() {
  int top = kRecapLayoutMargin;
  int width = 0;
  for (QWidget* panel : panels_) {
    // isHidden is tested rather than isVisible because a Qt widget is not visible until its
    // parents are. With isVisible, stacking before the form is first shown would skip each panel.
    if (panel->isHidden()) continue;
    panel->move(kRecapLayoutMargin, top);
    top += panel->height() + 2;
    width = std::max(width, panel->width());
  }
  // Two panels of heights 100 and 60 land at y = 5 and y = 107, which leaves top at 169 and makes
  // the form 174 high. With no panel left the form shrinks to 10 by 10.
  resize(width + 2 * kRecapLayoutMargin, top + kRecapLayoutMargin);
}

// Property type group 17 gets the development form. Any other group gets the standard form, and so
// does a parent for which no document context is found.
TWinControl* CreateRecapitulationFrame(TForm* window, TWinControl* parent) {
  if (TKXReview* appraisal = FindDocumentContext(WidgetOf(parent))) {
    TKXDataObject& root = appraisal->GetRootData();
    const std::uint16_t propertyType = root.GetWord("Titulni strana.Typ nemovitosti");
    if (PropertyTypeGroup(std::int16_t(propertyType)) == 17)
      return CreateDevelopmentRecapitulationFrame(window, parent, root, propertyType);
  }
  auto* frame = new TFRekapitulace(FormOf(window));
  // setParent puts the frame under the given parent, which from then on deletes it as its Qt
  // parent.
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}

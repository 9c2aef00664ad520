/*
 * Fits the findings page to the appraised property and to the values stored in its record.
 * UpdateFromData gathers the context, has LayOutFindings turn it into a layout, and applies that
 * in two passes: first what the layout alone decides, then the rows that also depend on stored
 * values. The flag building_ holds Relayout back until both passes are done, and the certificate
 * step then lays the page out once. The change handlers for reconstructions and remaining life
 * correct the record first and reread the controls afterwards.
 */
#include "appraisal/sections/forms/NalezFrame.h"

#include "appraisal/sections/findings/AccessParcels.h"
#include "appraisal/sections/findings/FindingsChoices.h"
#include "appraisal/sections/forms/FormRows.h"
#include "appraisal/sections/forms/StavNemovitostiFrame.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/document/KXConfig.h"
#include "core/classes/KXBasic.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <memory>

namespace {

void ShowFindingsWidgets(const std::vector<QWidget*>& widgets, bool shown) {
  for (QWidget* widget : widgets) widget->setVisible(shown);
}

}  // namespace

// Call it whenever the property type, building type or methodology changes. The third parameter is
// unused. It works without a record or an appraisal: the context fields that need them keep their
// defaults, and the steps that write data are skipped.
void TFNalezFrame::UpdateFromData(std::uint16_t propertyType, std::uint8_t buildingType, std::uint8_t,
                                  std::uint16_t methodologyCode) {
  TKXDataObject* data = Findings();
  TFindingsContext context{.propertyType = propertyType, .buildingType = buildingType, .methodologyCode = methodologyCode};
  if (TKXDataObject* program = OptionGroup(ogProgram)) context.internal = program->GetBool("IsInterni");
  TKXReview* appraisal = Appraisal();
  if (appraisal) {
    TKXDataObject& root = appraisal->GetRootData();
    if (TKXDataObject* title = root.GetDataObject("Titulni strana")) context.buildingRight = HasBuildingRight(*title);
    context.additionalCoOwnership = HasAdditionalCoOwnership(root.GetDataObject("Listy vlastnictvi"));
  }
  // A missing record counts as an empty economic life, the same as a stored NaN.
  context.economicLifeEmpty = !data || is_NaN(data->GetDouble("Zbyvajici ekon zivotnost"));
  // Set before ApplyLayout, which passes the code to Group2ReferenceShown, as does the decree
  // handler of the second energy panel.
  methodologyCode_ = methodologyCode;
  layout_ = LayOutFindings(context);
  group_ = layout_.group;
  Reason->SetParams(layout_.reasons ? layout_.reasons : NoMissingCertificateItems);
  // This step changes the record, not just the page, and runs before the rows are applied. Without
  // the deeds the cadastral code handed over is 0.
  if (layout_.splitOldParcels && data) {
    TKXDataObject* deeds = appraisal ? appraisal->GetRootData().GetDataObject("Listy vlastnictvi") : nullptr;
    SplitOldAccessParcels(*data, deeds ? deeds->GetDword("KU code") : 0);
  }
  // Handlers set off while rows are shown and hidden may call Relayout; the flag turns those calls
  // into no-ops so that half-applied layouts are not measured.
  building_ = true;
  ApplyLayout();
  ApplyValueRows();
  // The certificate's own rules follow the stored choice.
  building_ = false;
  // The flag must be cleared first, otherwise the Relayout at the end of this call would do
  // nothing and the page would keep its old positions. Passing true keeps the stored energy
  // demand.
  CertificateChanged(CertificateCategory(), true);
}

void TFNalezFrame::ApplyLayout() {
  const TFindingsLayout& l = layout_;
  LandTypesRow->setVisible(l.landTypes);
  for (QWidget* row : {CompletionRow}) row->setVisible(l.completionBlock);
  ShowFindingsWidgets(Standard.rows, l.completionBlock && l.standardReconstruction);
  ShowFindingsWidgets(Group2.rows, l.group2Reconstruction);
  TopBlock->findChild<QWidget*>("TechnicalStateRow")->setVisible(l.completionBlock);
  ShowFindingsWidgets(TaxonomyRows, l.euTaxonomy);
  BuildingBlock->setVisible(l.buildingAndUnit);
  WearRow->setVisible(l.wear);
  // The height is cut to 1 before the setup, so the frame does not enter it with the height of the
  // previous property type.
  PropertyState->resize(PropertyState->width(), 1);
  SetupPropertyStateFrame(*PropertyState, l.propertyStateSubject, l.propertyStateFuture);
  ShowFindingsWidgets(StateNotes, l.stateNotes);
  CompletionCaption->SetText(l.completionCaption);
  ShowFindingsWidgets(RemainingLifeRows, l.remainingLife);
  // With the remaining life rows hidden, the economic life widgets are left as they are.
  if (l.remainingLife) ShowFindingsWidgets(EconomicLifeWidgets, l.economicLife);
  EnergyDemandPanel->setVisible(l.energyDemandPanel);
  // The decree handler covers later choices; here the rows are set from the stored decree when the
  // methodology may have changed while the decree did not.
  if (TKXDataObject* data = Findings(); data && l.energyPanel == TEnergyPanel::group2)
    ShowFindingsWidgets(Group2Reference, Group2ReferenceShown(methodologyCode_, data->GetDword("Vyhlaska PENB")));
  BuildingRightBlock->setVisible(l.buildingRight);
  CoOwnershipBlock->setVisible(l.coOwnership);
  LeaseBlock->setVisible(l.lease);
  CadastralBlock->setVisible(l.cadastralDetails);
  ValuationBlock->setVisible(l.valuationApproach);
  DescriptionBlock->setVisible(l.description);
  // The two sheets exclude each other, so one is shown at a time. Their parent widgets are
  // switched because these are what Relayout sizes.
  VerifiedSheet->parentWidget()->setVisible(l.verifiedSheet);
  PlainSheet->parentWidget()->setVisible(!l.verifiedSheet);
  for (TKXButton* icon : HelpIcons) icon->setVisible(l.helpIcons);
  PropertyState->HelpIcon->setVisible(l.helpIcons);
  CertificateBlock->setVisible(l.certificateBlock);
  TopBlock->setVisible(l.topBlock);
  CombinedSourcesRow->setVisible(l.combinedSources);
  // With a certificate block the panel depends on the category and is left to CertificateChanged.
  // Here the layout names it, counted from 1, with 0 for none.
  if (!l.certificateBlock)
    for (int panel = 0; panel < 3; ++panel) EnergyPanels[panel]->setVisible(int(l.panelWithoutCertificate) == panel + 1);
}

// Must follow ApplyLayout: it asks whether the rules hid a group and narrows down just the groups
// left visible, so a stored value cannot bring back a row the layout took away. TaxonomyRows and
// Group2.rows must not be empty, as their first widget stands for the group.
void TFNalezFrame::ApplyValueRows() {
  TKXDataObject* data = Findings();
  if (!data) return;
  if (!IsHiddenByRule(TaxonomyRows.front()))
    TaxonomyYearRow->setVisible(data->GetDword("Kriterium taxonomie") != kNoTaxonomyCriterion);
  const bool group2 = !IsHiddenByRule(Group2.rows.front());
  const std::uint32_t bits = data->GetDword("Rekonstrukce");
  // Boxes 0 and 1 are the total and the partial reconstruction, so the parts begin at 2:
  // partRows[0] goes with number 2, partRows[3] with number 5.
  for (std::size_t part = 0; part < Group2.partRows.size(); ++part)
    ShowFindingsWidgets(Group2.partRows[part], group2 && Group2PartRowShown(bits, int(part) + 2));
}

void TFNalezFrame::Relayout() {
  if (building_) return;
  // A sheet fits its height to its lines.
  for (TKXSheet* sheet : {PlainSheet, VerifiedSheet})
    sheet->parentWidget()->resize(sheet->parentWidget()->width(), sheet->height() + 4);
  // The inner rows are stacked before the blocks are placed, because the loop below adds up the
  // heights this produces. PropertyState arranges its own rows.
  for (QWidget* block : blocks_)
    if (block != PropertyState) StackRows(block);
  PropertyState->Relayout();
  // Two shown blocks 100 and 50 high land at 4 and 110, and the page ends at 166. A hidden block
  // takes neither height nor gap.
  int y = 4;
  for (QWidget* block : blocks_) {
    if (IsHiddenByRule(block)) continue;
    block->move(0, y);
    y += block->height() + 6;
  }
  resize(width(), y);
}

void TFNalezFrame::RefreshPanel(ReconstructionPanel& panel) {
  for (TKXCheckBox* box : panel.boxes) box->GetData();
  // A panel may lack a year row, so null entries are passed over, as is a row without an integer
  // edit.
  for (QWidget* row : {panel.totalYearRow, panel.partialYearRow})
    if (row)
      if (auto* year = row->findChild<TKXIntEdit*>()) year->GetData();
}

// Brings the record and the panel into agreement after a box changes. The panel must be the
// frame's own member, since Group2 is recognised by its address and a copy would be treated as the
// other kind.
void TFNalezFrame::ReconstructionChanged(ReconstructionPanel& panel, const TReconstructionItems& items, int bit,
                                         bool checked, bool fromLoaded) {
  TKXDataObject* data = Findings();
  if (!data) return;
  const bool group2 = &panel == &Group2;
  // The checks run when the user ticks a box. Bit 0 is the total reconstruction; the partial one
  // and every part go to the partial check.
  if (!fromLoaded && checked) {
    if (bit == 0) CheckTotalReconstruction(*data, items);
    else CheckPartialReconstruction(*data, items);
  }
  // Also on loading: a stored year of a reconstruction that is not ticked does not stay.
  EmptyUnusedReconstructionYears(*data, items);
  // Reread after both corrections above, so the boxes and years show what the record now holds,
  // including boxes other than the one clicked.
  RefreshPanel(panel);
  std::uint32_t bits = data->GetDword(items.bits);
  // An empty field is a marker value, not a set of bits; tested as it is, its bits would read as
  // ticked reconstructions.
  if (is_NaN(bits)) bits = 0;
  panel.totalYearRow->setEnabled(bits & kTotalReconstructionBit);
  const bool partial = bits & kPartialReconstructionBit;
  if (group2) {
    // Without the part boxes the row of boxes takes one line.
    QWidget* boxes = panel.rows.front();
    // Three lines with the part boxes, one without, each DefaultControlHeight + 3 high; Relayout
    // below moves the rest of the page accordingly.
    boxes->resize(boxes->width(), (partial ? 3 : 1) * (DefaultControlHeight + 3));
    for (std::size_t part = 0; part < panel.partRows.size(); ++part) {
      panel.boxes[part + 2]->setVisible(partial);
      ShowFindingsWidgets(panel.partRows[part], Group2PartRowShown(bits, int(part) + 2));
    }
  } else {
    // This panel keeps its part boxes in view and greys them out, so its height does not change.
    for (std::size_t box = 2; box < panel.boxes.size(); ++box) panel.boxes[box]->setEnabled(partial);
    panel.partialYearRow->setEnabled(partial);
  }
  Relayout();
}

void TFNalezFrame::RemainingLifeInputChanged(bool fromLoaded) {
  TKXReview* appraisal = Appraisal();
  if (fromLoaded || !appraisal) return;
  // The preparation recomputes the remaining lives of the findings among the report's data,
  // which the page does not keep.
  std::unique_ptr<TKXBasic> reportData(appraisal->PrepareReportData());
  // The edits still show the old values at this point and have to fetch the recomputed ones from
  // the record.
  for (QWidget* row : RemainingLifeRows)
    if (auto* life = row->findChild<TKXDoubleEdit*>()) life->GetData();
}

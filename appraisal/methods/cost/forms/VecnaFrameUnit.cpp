/*
 * Builds the unit tab of the cost-method frame, connects its controls, offers the title-deed
 * entries a building or unit can be linked to, and copies one state's data over the other's. The
 * controls share the frame's data object with the building tab, so a field shown on both, such as
 * the unit price, is reloaded on the other side after a change. Choosing a deed entry brings the
 * review's building and land objects in line with it. BuildUnitTab must run before
 * ConnectUnitHandlers, which also hooks controls that other parts of the frame create.
 */
#include "appraisal/methods/cost/forms/VecnaFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/cost/CostMethodComputation.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/identification/texts/ChoiceLists.h"
#include "appraisal/methods/cost/choices/CostFrameLayout.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/methods/cost/choices/EnergyAndFloorTables.h"
#include "appraisal/methods/cost/elements/ConstructionRows.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "appraisal/methods/cost/forms/VecnaFrameRows.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <string>

namespace {

using vecnarows::Caption;
using vecnarows::Check;
using vecnarows::Choice;
using vecnarows::DoubleEdit;
using vecnarows::kField;
using vecnarows::MakePanel;
using vecnarows::UnitText;

// Id of the row that stands for no deed. Found in first place, it means that the list has no entry
// to offer.
constexpr std::uint32_t kVecnaNoDeedItem = 0xFFFFFFFF;

// The deeds a building or unit is picked from: with the title-deed identification those of the
// state the data describes (the future state's when the current list offers nothing). The last
// row, "Není", takes a choice back.
ChoiceTable VecnaDeedChoices(TKXDataObject& root, std::int16_t methodology, std::uint8_t stateClass, bool future,
                             bool units) {
  const char* const none = "Není"_cp;
  TKXDataObject* identification = root.GetDataObject("Listy vlastnictvi");
  // Without the title-deed mode the choices come from the identification as a whole, and neither
  // state nor future flag matters.
  if (!UsesLvIdentificationMode(MethodologySendInfo(methodology), root)) {
    return units ? AppraisedUnitChoiceList(identification, none) : AppraisedBuildingChoiceList(identification, none);
  }
  const auto choices = [&](const char* list) {
    // A missing identification or list is passed on as null, not treated as an error here.
    TKXList* lvs = identification ? identification->GetList(list) : nullptr;
    return units ? UnitChoiceListFc(lvs, none) : BuildingChoiceListFc(identification, lvs, none, false);
  };
  // Only state class 3 looks at the future flag; any other class takes the future state's deeds.
  const bool futureDeeds = stateClass != 3 || future;
  ChoiceTable table = choices(futureDeeds ? "Listy vlastnictvi BS" : "Listy vlastnictvi");
  // For class 3 with the flag off, a current list that starts with the "none" row is replaced by
  // the future one. A table without items is left as it is.
  if (!futureDeeds && table.Items() && table.Items()->id == kVecnaNoDeedItem) table = choices("Listy vlastnictvi BS");
  return table;
}

}  // namespace

// Adds the tab's panels and sub-frames to unitPanels_. Fields such as "Typ" and "Konstrukce" have
// their own controls here, separate from those of the building tab.
void TFVecnaFrame::BuildUnitTab(QWidget* page) {
  TKXPanel* type = MakePanel(page, "PanelTypJ", 4);
  Caption(type, "Typ stavby:", 0);
  TypStavbySelection3 = Choice(type, "TypStavbySelection3", "Typ", TKXSelection::itDWord, 0);
  Caption(type, "Druh stavby:", 1);
  DruhStavbyBDSelection = Choice(type, "DruhStavbyBDSelection", "Druh stavby", TKXSelection::itDWord, 1);
  Caption(type, "Jednotka na LV:", 2);
  KXSelection10 = Choice(type, "KXSelection10", "IdxStavbaLV", TKXSelection::itDWord, 2);
  KXButton4 = vecnarows::Button(type, "KXButton4", kTakeOverFromCurrent, 3, kField, 260);
  unitPanels_.push_back(type);

  // The rows below run from 0 to 10. A new row needs a higher count here, or CompactRows will pass
  // over the last one.
  TKXPanel* unit = MakePanel(page, "PanelJednotka", 11);
  // Each caption uses the current row, and the last control of that row moves it on with row++. A
  // second control in a row must therefore come before the increment.
  int row = 0;
  Caption(unit, "Podlaží jednotky:"_cp, row);
  Choice(unit, "KXSelection11", "Podlazi bytu", TKXSelection::itDWord, row++, kField, 200)->SetParams(FlatFloorChoiceItems());
  Caption(unit, "Dispozice jednotky:", row);
  Choice(unit, "KXSelection15", "Typ bytu", TKXSelection::itDWord, row++, kField, 200)->SetParams(FlatLayoutItems());
  Caption(unit, "Orientace hlavní místnosti:"_cp, row);
  // The position in this array is the bit number in "Orientace", so a new order would change the
  // meaning of stored data. Ticking "S" (bit 0) and "SV" (bit 4) gives 1 + 16 = 17.
  const char* const sides[] = {"S", "J", "V", "Z", "SV", "SZ", "JV", "JZ"};
  for (int bit = 0; bit < 8; ++bit) {
    TKXCheckBox* side = Check(unit, (std::string("Orientace") + sides[bit]).c_str(), "Orientace", sides[bit], row,
                              kField + bit * 50, 48);
    side->IntType = eCheckIntType::itDword;
    side->BitNr = bit;
  }
  ++row;
  Caption(unit, "Výtah v domě:"_cp, row);
  Choice(unit, "VytahSelection", "Vytah", TKXSelection::itByte, row++, kField, 110)->SetParams(LiftItems());
  Caption(unit, "Konstrukce budovy:", row);
  Choice(unit, "KXSelection16", "Konstrukcni charakteristika", TKXSelection::itDWord, row++)->SetParams(CharacteristicItems());
  Caption(unit, "Způsob určení podílu:"_cp, row);
  Choice(unit, "KXSelection17", "Zpusob urceni podilu", TKXSelection::itDWord, row++)->SetParams(UnitShareRuleItems());
  Caption(unit, "Technický stav jednotky:"_cp, row);
  Choice(unit, "KXSelection18", "Technicky stav J", TKXSelection::itByte, row++)->SetParams(UnitTechnicalStateItems());
  Caption(unit, "Vytápění:"_cp, row);
  KXSelection14 = Choice(unit, "KXSelection14", "Vytapeni", TKXSelection::itDWord, row++);
  Caption(unit, "Doplňkový zdroj vytápění:"_cp, row)->setObjectName("DoplnkovyJLabel");
  ZdrojVytapeniSelectionByt = Choice(unit, "ZdrojVytapeniSelectionByt", "Doplnkovy zdroj vytapeni", TKXSelection::itDWord, row++);
  Caption(unit, "Využití doplňkového zdroje:"_cp, row)->setObjectName("VyuzitiJLabel");
  DoplnkoveZdrojeSelectionByt = Choice(unit, "DoplnkoveZdrojeSelectionByt", "Vyuziti doplnkoveho zdroje",
                                       TKXSelection::itDWord, row++);
  Caption(unit, "Konstrukce:", row)->setObjectName("KonstrukceJLabel");
  // Shares row 10 with the unit price below, at the same left edge, so the two are meant to be
  // shown one at a time; hence the names on their captions, by which each set can be found and
  // hidden.
  KonstrukceSelection2 = Choice(unit, "KonstrukceSelection2", "Konstrukce", TKXSelection::itByte, row);
  Caption(unit, "Jednotková cena:"_cp, row)->setObjectName("JednotkaJCLabel");
  JednotkaJCDoubleEdit = DoubleEdit(unit, "JednotkaJCDoubleEdit", "Jednotkova cena", row, 2, kField, 130);
  UnitText(unit, "Kč / m2"_cp, row, kField + 136, 80)->setObjectName("JednotkaJCUnit");
  unitPanels_.push_back(unit);

  TKXPanel* unusable = MakePanel(page, "PanelRozpocetJ", 2);
  KXCheckBox3 = Check(unusable, "KXCheckBox3", "IsRozpocet", "Stávající stav neumožňuje užívání"_cp, 0, vecnarows::kLeft, 400);
  Caption(unusable, "Odhad nákladů na zprovoznění:"_cp, 1)->setObjectName("RozpocetJLabel");
  RozpocetJEdit = DoubleEdit(unusable, "RozpocetJEdit", "Rozpocet", 1, 0, kField, 130);
  UnitText(unusable, "Kč"_cp, 1, kField + 136, 30)->setObjectName("RozpocetJUnit");
  unitPanels_.push_back(unusable);

  // Names the page only while the two sub-frames are constructed with this frame as their parent.
  // Setting it, constructing and clearing it must stay in this order.
  subFrameContainer_ = page;
  FJednotkyFrame1 = new TFJednotkyFrame(this);
  FJednotkyFrame1->setObjectName("FJednotkyFrame1");
  Opotrebeni3 = new TFOpotrebeniFrame(this);
  Opotrebeni3->setObjectName("Opotrebeni3");
  subFrameContainer_ = nullptr;
  unitPanels_.push_back(FJednotkyFrame1);
  unitPanels_.push_back(Opotrebeni3);
}

// KXSelection2 and KXButton3 are not made by BuildUnitTab and must exist by now as well. Lists
// that depend on the data or the property are asked for through OnSetParams; fixed ones are set
// once.
void TFVecnaFrame::ConnectUnitHandlers() {
  TypStavbySelection3->OnSetParams = [this](TKXSelection* s) { TypStavbySelection1SetParams(s); };
  TypStavbySelection3->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { TypStavbySelectionChangeData(s, v, l); };
  DruhStavbyBDSelection->SetParams(PlacementItems());
  KonstrukceSelection2->AlwaysSetParams = true;
  KonstrukceSelection2->OnSetParams = [this](TKXSelection* s) { KonstrukceSelection1SetParams(s); };
  KonstrukceSelection2->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KonstrukceSelection1ChangeData(s, v, l); };
  // Counterpart of JCenaDoubleEditChangeData: the price was typed here, so both edits of the
  // building tab are reloaded before the recalculation.
  JednotkaJCDoubleEdit->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
    if (fromLoaded || loading_) return;
    JCenaDoubleEdit->GetData();
    JCenaSimpleEdit->GetData();
    Recalculate();
  };
  // The heating choices depend on methodology and property type, which can change while the frame
  // exists.
  KXSelection14->AlwaysSetParams = true;
  KXSelection14->OnSetParams = [this](TKXSelection* s) {
    s->SetParams(UnitHeatingItems(std::uint8_t(methodologyGroup_), propertyGroup_, propertyType_));
  };
  ZdrojVytapeniSelectionByt->SetParams(SupplementaryHeatingItems());
  ZdrojVytapeniSelectionByt->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) {
    SupplementaryHeatingChangeData(s, v, l);
  };
  DoplnkoveZdrojeSelectionByt->SetParams(SupplementaryShareItems());
  KXCheckBox3->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { RozpocetCheckChangeData(s, v, l); };
  RozpocetJEdit->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
    if (!fromLoaded && !loading_) Recalculate();
  };
  // The wear frame's own handler is kept and runs first; this frame's reaction follows it.
  // Assigning without the saved handler would cut the wear frame off from its own choice.
  auto own = Opotrebeni3->VariantSelection()->OnChangeData;
  Opotrebeni3->VariantSelection()->OnChangeData = [this, own](TKXSelection* s, std::int32_t v, bool l) {
    if (own) own(s, v, l);
    Opotrebeni1SelectionChangeData(s, v, l);
  };
  KXSelection2->AlwaysSetParams = true;
  KXSelection2->OnSetParams = [this](TKXSelection* s) { KXSelection2SetParams(s); };
  KXSelection2->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection2ChangeData(s, v, l); };
  KXSelection10->AlwaysSetParams = true;
  KXSelection10->OnSetParams = [this](TKXSelection* s) { KXSelection10SetParams(s); };
  KXSelection10->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection10ChangeData(s, v, l); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  KXButton4->OnClick = [this](TKXWinControl*) { KXButton4Click(); };
}

void TFVecnaFrame::KXSelection2SetParams(TKXSelection* sender) {
  TKXDataObject* root = Root();
  TKXDataObject* data = GetDataObject();
  if (!root || !data) return;
  // Kept in a member so that the items handed to SetParams outlive this call. The list is built
  // anew each time, as it depends on the deeds and on "IsFuture".
  deedChoices_ = VecnaDeedChoices(*root, methodology_, stateClass_, data->GetBool("IsFuture"), false);
  sender->SetParams(deedChoices_.Items());
}

// Same as KXSelection2SetParams, but for units, with a table of its own so that neither choice
// overwrites the other's items.
void TFVecnaFrame::KXSelection10SetParams(TKXSelection* sender) {
  TKXDataObject* root = Root();
  TKXDataObject* data = GetDataObject();
  if (!root || !data) return;
  unitDeedChoices_ = VecnaDeedChoices(*root, methodology_, stateClass_, data->GetBool("IsFuture"), true);
  sender->SetParams(unitDeedChoices_.Items());
}

void TFVecnaFrame::KXSelection2ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  // Loading must not touch the review's objects; only a choice made by the user does.
  if (fromLoaded || loading_) return;
  SyncBuildingObjectsWithLv(Review());
  SyncLandObjectsWithLv(Review());
}

void TFVecnaFrame::KXSelection10ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  TKXDataObject* root = Root();
  TKXDataObject* data = GetDataObject();
  if (fromLoaded || loading_ || !root || !data) return;
  SyncBuildingObjectsWithLv(Review());
  SyncLandObjectsWithLv(Review());
  // Follows the rule of VecnaDeedChoices: outside state class 3 the data counts as the future
  // state.
  const bool future = stateClass_ == 3 ? data->GetBool("IsFuture") : true;
  // The energy tab shows only for the lead unit of a building, and the new deed can change which
  // unit that is.
  SetTabShown(EnergieTab, IsLeadUnitOfBuilding(*root, data, future));
}

void TFVecnaFrame::KXButton3Click() { TakeOverOtherState(true); }

void TFVecnaFrame::KXButton4Click() { TakeOverOtherState(false); }

// Replaces this state's data with a copy of the other state's, then brings controls and sub-frames
// up to date. What was entered here before is overwritten.
void TFVecnaFrame::TakeOverOtherState(bool buildingTab) {
  TKXReview* review = Review();
  TKXDataObject* data = GetDataObject();
  if (!review || !data) return;
  const bool future = data->GetBool("IsFuture");
  // Looks for the opposite state: from the current one it finds the future data, and the other way
  // round.
  TKXDataObject* source = review->FindMethodData("SG_OBJEKTY", !future);
  // Nothing is copied when the other state does not exist or turns out to be this same object.
  if (!source || source == data) return;
  data->Assign(source);
  // Assign brings the source's flag along too, so the flag saved above is put back; otherwise this
  // data would pass for the other state.
  data->SetBool("IsFuture", future);
  // A building taken over into the future state is set to 100 percent complete; a unit, or a
  // take-over into the current state, keeps the copied value.
  if (buildingTab && future) SetCompletion(data, 100.0);
  // The sub-frames are bound before the reload, so that they show the data just copied.
  BindEmbeddedFrames();
  ReloadControls();
  const std::uint8_t wear = data->GetByte("Opotrebeni.Opotrebeni typ");
  // Both wear frames get the copied wear type with fromLoaded true, as on opening a document, so
  // that it is handled as a stored value and not as a new choice.
  for (TFOpotrebeniFrame* frame : {Opotrebeni1, Opotrebeni3}) frame->KXSelection1ChangeData(frame->VariantSelection(), wear, true);
  Opotrebeni1SelectionChangeData(nullptr, wear, true);
  emit RowsChanged();
  Recalculate();
}

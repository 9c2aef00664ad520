/*
 * Builds the building tab of the cost form and keeps its controls in step with the data object.
 * Controls are bound to named fields while the panels are built; the callbacks are attached
 * afterwards and need those controls and the sub-frames to exist. Change handlers get the new
 * value and a fromLoaded flag. As a rule, visibility, captions and lists also follow a load, while
 * derived fields are written and Recalculate runs just for a change made by the user, with neither
 * fromLoaded nor loading_ set. Dependent lists are filled from the data object, so the upper field
 * has to be stored before they are updated.
 */
#include "appraisal/methods/cost/forms/VecnaFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/FlatLayouts.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/catalogues/EngineeringStructures.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLayout.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/methods/cost/elements/ConstructionRows.h"
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "appraisal/methods/cost/forms/VecnaFrameRows.h"
#include "appraisal/methods/cost/forms/VymeraFrameVecna.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

#include <algorithm>
#include <string>

namespace {

using vecnarows::Caption;
using vecnarows::Check;
using vecnarows::Choice;
using vecnarows::DoubleEdit;
using vecnarows::IntEdit;
using vecnarows::kField;
using vecnarows::MakePanel;
using vecnarows::UnitText;

// Compared with the kind that FindTypStavby gives for the chosen type; this kind swaps the
// construction, roof and heating panels for PanelIng.
constexpr std::uint8_t kVecnaKindEngineering = 5;
constexpr int kVecnaFlatCount = 3;
// The top value of a byte, held as a 32-bit number because the change handlers receive their value
// in that width.
constexpr std::int32_t kVecnaIngUnset = 255;

// Field names in the data object, indexed by flat from 0 to 2. The four arrays run in parallel, so
// raising kVecnaFlatCount means adding an entry to each of them; the loops below index them
// without a check.
const char* const kVecnaFlatLayouts[] = {"Typ bytu1 kod", "Typ bytu2 kod", "Typ bytu3 kod"};
const char* const kVecnaFlatRooms[] = {"Pocet mistnosti bytu1", "Pocet mistnosti bytu2", "Pocet mistnosti bytu3"};
const char* const kVecnaFlatKitchens[] = {"Pocet kuchyni bytu1", "Pocet kuchyni bytu2", "Pocet kuchyni bytu3"};
const char* const kVecnaFlatKitchenettes[] = {"Kuchynsky kout bytu1", "Kuchynsky kout bytu2", "Kuchynsky kout bytu3"};

// The rows of the flats panel: the count, then one per flat.
constexpr int kVecnaFlatFirstRow = 1;

// The name is what findChild looks up later. setObjectName takes a QString made from the text, so
// a name built in a temporary std::string may be passed.
void VecnaNamed(QWidget* widget, const char* name) { widget->setObjectName(name); }

}  // namespace

// Creates the panels first, then the three sub-frames, then the standard's description, and
// appends each to buildingPanels_ as it goes. ConnectBuildingHandlers uses what is created here,
// so it can run only after this method.
void TFVecnaFrame::BuildBuildingTab(QWidget* page) {
  BuildClassificationPanels(page);
  BuildHousingPanels(page);
  BuildPricePanels(page);
  // Holds the page just while the three sub-frames are constructed, since they are given the frame
  // and not the page as their argument. It goes back to null before anything else is built.
  subFrameContainer_ = page;
  FPodlaziFrameVecna1 = new TFPodlaziFrameVecna(this);
  FPodlaziFrameVecna1->setObjectName("FPodlaziFrameVecna1");
  FVymeraFrameVecna1 = new TFVymeraFrameVecna(this);
  FVymeraFrameVecna1->setObjectName("FVymeraFrameVecna1");
  Opotrebeni1 = new TFOpotrebeniFrame(this);
  Opotrebeni1->setObjectName("Opotrebeni1");
  subFrameContainer_ = nullptr;
  buildingPanels_.push_back(FPodlaziFrameVecna1);
  buildingPanels_.push_back(FVymeraFrameVecna1);
  buildingPanels_.push_back(Opotrebeni1);

  TKXPanel* standard = MakePanel(page, "PanelStandard", 4);
  Caption(standard, "Popis standardu", 0);
  // The standard's description is the appraiser's to write; nothing is put there for him.
  PopisStandardu = new TKXMemo(standard);
  PopisStandardu->setObjectName("PopisStandardu");
  // The memo is three rows high and starts in the first row, which fits the four rows given to its
  // panel.
  PopisStandardu->setGeometry(kField, 4, vecnarows::kChoiceWidth + 60, 3 * vecnarows::kRow);
  vecnarows::InRow(PopisStandardu, 0);
  buildingPanels_.push_back(standard);
}

// Builds the panels that TypStavbySelectionChangeData shows or hides by kind of building. It finds
// them by the names given here, so a name changed here has to be changed there too.
void TFVecnaFrame::BuildClassificationPanels(QWidget* page) {
  TKXPanel* type = MakePanel(page, "PanelTyp", 4);
  Caption(type, "Typ stavby:", 0);
  TypStavbySelection1 = Choice(type, "TypStavbySelection1", "Typ", TKXSelection::itDWord, 0);
  Caption(type, "Druh stavby:", 1);
  DruhStavbySelection1 = Choice(type, "DruhStavbySelection1", "Druh stavby", TKXSelection::itDWord, 1);
  Caption(type, "Stavba na LV:", 2);
  KXSelection2 = Choice(type, "KXSelection2", "IdxStavbaLV", TKXSelection::itDWord, 2);
  KXButton3 = vecnarows::Button(type, "KXButton3", kTakeOverFromCurrent, 3, kField, 260);
  buildingPanels_.push_back(type);

  TKXPanel* construction = MakePanel(page, "PanelKonstrukce", 1);
  Caption(construction, "Konstrukce:", 0);
  KonstrukceSelection1 = Choice(construction, "KonstrukceSelection1", "Konstrukce", TKXSelection::itByte, 0);
  buildingPanels_.push_back(construction);

  TKXPanel* roof = MakePanel(page, "PanelStrecha", 2);
  // Texts with Czech letters carry _cp to be in code page 1250, like the strings AnsiToQString
  // takes. Plain ASCII captions need no suffix because the code page agrees with ASCII.
  Caption(roof, "Střecha:"_cp, 0);
  StrechaSelection1 = Choice(roof, "StrechaSelection1", "Strecha", TKXSelection::itByte, 0);
  Caption(roof, "Podkroví:"_cp, 1);
  PodkroviSelection1 = Choice(roof, "PodkroviSelection1", "Podkrovi", TKXSelection::itByte, 1);
  buildingPanels_.push_back(roof);

  // The three selections form a chain: the type decides the objects offered, and type and object
  // together decide the constructions. Two caption labels are kept in members because their text
  // and width change with the type.
  TKXPanel* engineering = MakePanel(page, "PanelIng", 4);
  Caption(engineering, "Typ stavby:", 0);
  IngSelection1 = Choice(engineering, "IngSelection1", "IngTyp", TKXSelection::itByte, 0);
  IngLabel1 = Caption(engineering, "Objekt:", 1);
  IngLabel1->setObjectName("IngLabel1");
  IngSelection2 = Choice(engineering, "IngSelection2", "IngObjekt", TKXSelection::itByte, 1);
  IngLabel2 = Caption(engineering, "Konstrukční charakteristika:"_cp, 2);
  IngLabel2->setObjectName("IngLabel2");
  IngSelection3 = Choice(engineering, "IngSelection3", "IngKonstrukce", TKXSelection::itByte, 2);
  // IngSelection1ChangeData looks up this label and the unit by name to hide them together with
  // the edit. It uses the result directly, so the names have to stay the same in both places.
  VecnaNamed(Caption(engineering, "Hloubka uložení potrubí:"_cp, 3), "IngHloubkaLabel");
  IngHloubkaEdit = DoubleEdit(engineering, "IngHloubkaEdit", "IngHloubka", 3, 2);
  VecnaNamed(UnitText(engineering, "m", 3, kField + 116, 30), "IngHloubkaUnit");
  buildingPanels_.push_back(engineering);

  TKXPanel* heating = MakePanel(page, "PanelVytapeni", 4);
  KXLabelCharakteristika = Caption(heating, "Konstrukční charakteristika:"_cp, 0);
  KXLabelCharakteristika->setObjectName("CharakteristikaLabel");
  KXSelection3 = Choice(heating, "KXSelection3", "Konstrukcni charakteristika", TKXSelection::itDWord, 0);
  KXLabelVytapeni = Caption(heating, "Vytápění:"_cp, 1);
  KXLabelVytapeni->setObjectName("VytapeniLabel");
  KXSelection8 = Choice(heating, "KXSelection8", "Vytapeni", TKXSelection::itDWord, 1);
  VecnaNamed(Caption(heating, "Doplňkový zdroj vytápění:"_cp, 2), "DoplnkovyLabel");
  KXSelection26 = Choice(heating, "KXSelection26", "Doplnkovy zdroj vytapeni", TKXSelection::itDWord, 2);
  VecnaNamed(Caption(heating, "Využití doplňkového zdroje:"_cp, 3), "VyuzitiLabel");
  KXSelection23 = Choice(heating, "KXSelection23", "Vyuziti doplnkoveho zdroje", TKXSelection::itDWord, 3);
  buildingPanels_.push_back(heating);
}

// Adds the panels for flats, unit counts, garage, reconstruction and the unusable state. Labels
// that a handler has to hide or grey out later get an object name, the others do not.
void TFVecnaFrame::BuildHousingPanels(QWidget* page) {
  // Row 0 holds the count, rows 1 to 3 the flats and row 4 the non-residential units, so 1 + 3 + 1
  // gives five rows.
  TKXPanel* flats = MakePanel(page, "PanelBytyRD", kVecnaFlatFirstRow + kVecnaFlatCount + 1);
  Caption(flats, "Počet bytů:"_cp, 0);
  KXSelection4 = Choice(flats, "KXSelection4", "Pocet bytovych jednotek RD", TKXSelection::itDWord, 0, kField, 100);
  for (int flat = 0; flat < kVecnaFlatCount; ++flat) {
    const int row = kVecnaFlatFirstRow + flat;
    const std::string caption = std::to_string(flat + 1) + ". byt:";
    // The number in the name counts from 1 while the arrays count from 0: flat 1 in the loop is
    // FlatLabel2. KXSelection4ChangeData builds the same name with the same + 1.
    VecnaNamed(Caption(flats, caption.c_str(), row), ("FlatLabel" + std::to_string(flat + 1)).c_str());
    // Gives the names KXSelection5 to KXSelection7. The number after them is already taken by the
    // heating selection, so a fourth flat would need another naming.
    FlatLayoutSelections[flat] = Choice(flats, ("KXSelection" + std::to_string(5 + flat)).c_str(), kVecnaFlatLayouts[flat],
                                        TKXSelection::itDWord, row, kField, 104);
    FlatRoomEdits[flat] = IntEdit(flats, ("FlatRooms" + std::to_string(flat + 1)).c_str(), kVecnaFlatRooms[flat], itWord,
                                  row, kField + 106, 40);
    // One room is the least that can be entered, while the kitchens below get an upper limit and
    // no lower one set here.
    FlatRoomEdits[flat]->MinValue = 1;
    FlatRoomEdits[flat]->MaxValue = 1000;
    VecnaNamed(UnitText(flats, "pokojů"_cp, row, kField + 150, 48), ("FlatRoomsLabel" + std::to_string(flat + 1)).c_str());
    FlatKitchenEdits[flat] = IntEdit(flats, ("FlatKitchens" + std::to_string(flat + 1)).c_str(), kVecnaFlatKitchens[flat],
                                     itWord, row, kField + 200, 40);
    FlatKitchenEdits[flat]->MaxValue = 20;
    VecnaNamed(UnitText(flats, "kuchyní"_cp, row, kField + 244, 52), ("FlatKitchensLabel" + std::to_string(flat + 1)).c_str());
    FlatKitchenetteChecks[flat] = Check(flats, ("FlatKitchenette" + std::to_string(flat + 1)).c_str(),
                                        kVecnaFlatKitchenettes[flat], "kuchyňský kout"_cp, row, kField + 298, 124);
  }
  Caption(flats, "Počet nebytových jednotek:"_cp, kVecnaFlatFirstRow + kVecnaFlatCount)->setObjectName("NebytoveLabel");
  NonResidentialCountEdit = IntEdit(flats, "NonResidentialCountEdit", "Pocet nebytovych jednotek", itDWord,
                                    kVecnaFlatFirstRow + kVecnaFlatCount);
  buildingPanels_.push_back(flats);

  TKXPanel* counts = MakePanel(page, "PanelPocty", 2);
  Caption(counts, "Počet bytů/nebytových prostor:"_cp, 0);
  IntEdit(counts, "BytoveCountEdit", "Pocet bytovych jednotek", itDWord, 0);
  IntEdit(counts, "NebytoveCountEdit", "Pocet nebytovych jednotek", itDWord, 0, kField + 90);
  UnitText(counts, "/", 0, kField + 76, 12);
  buildingPanels_.push_back(counts);

  TKXPanel* garage = MakePanel(page, "PanelGaraz", 2);
  Caption(garage, "Garáž v objektu:"_cp, 0);
  KXGroupBox3 = new TKXGroupBox(garage);
  KXGroupBox3->setObjectName("KXGroupBox3");
  KXGroupBox3->Reference = "IsGaraz";
  KXGroupBox3->SetHideBorder(true);
  KXGroupBox3->setGeometry(kField, 2, 160, DefaultControlHeight + 4);
  vecnarows::InRow(KXGroupBox3, 0);
  // The index is the value that goes with IsGaraz: 1 for yes and 0 for no. KXGroupBox3ChangeData
  // tests for 1, so the indexes must not be swapped when the buttons are rearranged.
  for (const auto& [index, text, left] : {std::tuple{1, "ano", 4}, std::tuple{0, "ne", 80}}) {
    auto* button = new TKXRadioButton(KXGroupBox3);
    button->Index = index;
    button->SetText(text);
    button->setGeometry(left, 2, 70, DefaultControlHeight);
  }
  VecnaNamed(Caption(garage, "Počet stání:"_cp, 1), "PocetStaniLabel");
  PocetStaniEdit = IntEdit(garage, "PocetStaniEdit", "Pocet stani", itWord, 1);
  buildingPanels_.push_back(garage);

  TKXPanel* reconstruction = MakePanel(page, "PanelRekonstrukceJ", 5);
  Caption(reconstruction, "Rekonstrukce jednotky:", 0);
  // The position in this list is the bit number in the stored field. Reordering the texts would
  // give the bits already stored in documents another meaning; a new item belongs at the end.
  const char* const works[] = {"celková"_cp, "dílčí"_cp, "koupelna", "kuchyňská linka"_cp, "podlahy", "okna", "dveře"_cp};
  for (int bit = 0; bit < 7; ++bit) {
    // All seven boxes share the one field and differ by bit. Four fit on the first row and the
    // rest go to the second: bit 5, the windows, lands in row 1 at kField + 118, since 5 % 4 is 1.
    TKXCheckBox* box = Check(reconstruction, ("RekonstrukceJ" + std::to_string(bit)).c_str(), "Rekonstrukce J", works[bit],
                             bit < 4 ? 0 : 1, kField + (bit % 4) * 118, 116);
    // The shared field is a double word, so the box has to be told both its width and the one bit
    // that belongs to it.
    box->IntType = eCheckIntType::itDword;
    box->BitNr = bit;
  }
  Caption(reconstruction, "Rok celkové rekonstrukce:"_cp, 2);
  // The value is a year, so it is shown without a thousands separator.
  IntEdit(reconstruction, "RokCelkoveJ", "Rok celkove rekonstrukce J", itWord, 2)->UseNrSeparator = false;
  Caption(reconstruction, "Rok dílčí rekonstrukce:"_cp, 3);
  IntEdit(reconstruction, "RokDilciJ", "Rok dilci rekonstrukce J", itWord, 3)->UseNrSeparator = false;
  Caption(reconstruction, "Technický stav:"_cp, 4);
  Choice(reconstruction, "TechnickyStavJ", "Technicky stav J", TKXSelection::itByte, 4)->SetParams(UnitTechnicalStateItems());
  buildingPanels_.push_back(reconstruction);

  TKXPanel* unusable = MakePanel(page, "PanelRozpocet", 2);
  KXCheckBox2 = Check(unusable, "KXCheckBox2", "IsRozpocet", "Stávající stav neumožňuje užívání"_cp, 0, vecnarows::kLeft, 400);
  VecnaNamed(Caption(unusable, "Odhad nákladů na zprovoznění:"_cp, 1), "RozpocetLabel");
  RozpocetEdit = DoubleEdit(unusable, "RozpocetEdit", "Rozpocet", 1, 0, kField, 130);
  VecnaNamed(UnitText(unusable, "Kč"_cp, 1, kField + 136, 30), "RozpocetUnit");
  buildingPanels_.push_back(unusable);
}

// Attaches lists and change handlers to the controls that BuildBuildingTab created. Fixed lists
// are handed over at once; lists that depend on the property or on another field are filled in
// OnSetParams. Call it once, as a second call would wrap the wear handler again and run this
// frame's part twice for each change.
void TFVecnaFrame::ConnectBuildingHandlers() {
  TypStavbySelection1->OnSetParams = [this](TKXSelection* s) { TypStavbySelection1SetParams(s); };
  TypStavbySelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { TypStavbySelectionChangeData(s, v, l); };
  DruhStavbySelection1->SetParams(PlacementItems());
  // The constructions offered depend on the stored building type, so the list is asked for again
  // instead of being kept from the first fill.
  KonstrukceSelection1->AlwaysSetParams = true;
  KonstrukceSelection1->OnSetParams = [this](TKXSelection* s) { KonstrukceSelection1SetParams(s); };
  KonstrukceSelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KonstrukceSelection1ChangeData(s, v, l); };
  KXSelection3->SetParams(CharacteristicItems());
  KXSelection3->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection3ChangeData(s, v, l); };
  StrechaSelection1->SetParams(RoofShapeItems());
  StrechaSelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { StrechaSelection1ChangeData(s, v, l); };
  PodkroviSelection1->SetParams(AtticItems());
  PodkroviSelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { PodkroviSelection1ChangeData(s, v, l); };
  IngSelection1->OnSetParams = [this](TKXSelection* s) {
    // SetParams is given a bare pointer into the vector, so the items are kept in a member and
    // outlive this callback. The object and construction lists below do the same.
    ingTypes_ = IngTypSelItems(kIngCodeList);
    s->SetParams(ingTypes_.data());
  };
  IngSelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { IngSelection1ChangeData(s, v, l); };
  IngSelection2->AlwaysSetParams = true;
  IngSelection2->OnSetParams = [this](TKXSelection* s) {
    TKXDataObject* data = GetDataObject();
    // Reads the type from the data object and not from the upper selection, so the type has to be
    // stored before UpdateParams is called. Without a data object the list for type 0 is used.
    ingObjects_ = IngObjektSelItems(kIngCodeList, data ? data->GetByte("IngTyp") : 0);
    s->SetParams(ingObjects_.data());
  };
  IngSelection2->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { IngSelection2ChangeData(s, v, l); };
  IngSelection3->AlwaysSetParams = true;
  IngSelection3->OnSetParams = [this](TKXSelection* s) {
    TKXDataObject* data = GetDataObject();
    ingConstructions_ = IngKonstrukceSelItems(kIngCodeList, data ? data->GetByte("IngTyp") : 0,
                                              data ? data->GetByte("IngObjekt") : 0);
    s->SetParams(ingConstructions_.data());
  };
  IngSelection3->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { IngSelection3ChangeData(s, v, l); };
  KXSelection8->AlwaysSetParams = true;
  KXSelection8->OnSetParams = [this](TKXSelection* s) {
    // If there are no heating items for this methodology group and property, the selection keeps
    // the list it has.
    if (const SelItem* items = BuildingHeatingItems(std::uint8_t(methodologyGroup_), propertyGroup_, propertyType_))
      s->SetParams(items);
  };
  KXSelection26->SetParams(SupplementaryHeatingItems());
  KXSelection26->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { SupplementaryHeatingChangeData(s, v, l); };
  KXSelection23->SetParams(SupplementaryShareItems());
  KXSelection4->SetParams(FlatCountItems());
  KXSelection4->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection4ChangeData(s, v, l); };
  for (int flat = 0; flat < kVecnaFlatCount; ++flat) {
    FlatLayoutSelections[flat]->SetParams(FlatLayoutItems());
    // The flat's index is captured by value, which lets one handler serve all three selections
    // after the loop has ended.
    FlatLayoutSelections[flat]->OnChangeData = [this, flat](TKXSelection*, std::int32_t v, bool l) {
      FlatLayoutChangeData(flat, v, l);
    };
  }
  KXGroupBox3->OnChangeData = [this](TKXGroupBox* s, std::int32_t v, bool l) { KXGroupBox3ChangeData(s, v, l); };
  KXCheckBox2->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { RozpocetCheckChangeData(s, v, l); };
  for (TKXSelection* wear : {Opotrebeni1->VariantSelection()}) {
    // The wear sub-frame may already have a handler on its selection. It is copied and called
    // first, so the sub-frame has dealt with the change before this frame switches the tab and
    // recalculates; plain assignment would drop it.
    auto own = wear->OnChangeData;
    wear->OnChangeData = [this, own](TKXSelection* s, std::int32_t v, bool l) {
      if (own) own(s, v, l);
      Opotrebeni1SelectionChangeData(s, v, l);
    };
  }
  // The parameters are generic because selections, integer edits and the double edit pass
  // different control and value types. It serves the fields with no side effect other than a new
  // calculation.
  const auto recalculate = [this](auto*, auto, bool fromLoaded) {
    if (!fromLoaded && !loading_) Recalculate();
  };
  for (TKXSelection* choice : {DruhStavbySelection1, KXSelection8, KXSelection23})
    choice->OnChangeData = recalculate;
  for (TKXIntEdit* edit : {PocetStaniEdit, NonResidentialCountEdit}) edit->OnChangeData = recalculate;
  RozpocetEdit->OnChangeData = recalculate;
  FPodlaziFrameVecna1->FloorSheet();
}

// Each of the two selections keeps a table of its own: it shows from it until it is set again.
void TFVecnaFrame::TypStavbySelection1SetParams(TKXSelection* sender) {
  std::vector<SelItem>& table = sender == TypStavbySelection3 ? unitBuildingTypes_ : buildingTypes_;
  // The assignment can free the storage the sender was last given, so the new pointer has to
  // follow straight away.
  table = TypStavbySelItems(propertyType_);
  sender->SetParams(table.data());
}

// Rebuilds the construction element rows in the data object for the current variant and building
// type, then tells listeners with RowsChanged. Without a data object, or when no element kind
// fits, the rows stay as they are and no signal is sent.
void TFVecnaFrame::UpdateElementRows() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  const auto type = std::int32_t(data->GetDword("Typ"));
  const std::optional<std::uint32_t> kind =
      ChooseElementKind(variantIndex_, type, data->GetByte("Zpusob"), data->GetByte("Typ podily"));
  if (!kind) return;
  // Starts as all zeros and is filled only for the RTS kind with a catalogue at hand. For RTS
  // without a catalogue the element table is therefore asked for with zero shares.
  std::array<std::uint16_t, kRtsElementCount> rtsShares{};
  if (*kind == kElementKindRts) {
    if (const TRTS* rts = GetRtsCatalogue())
      rtsShares = rts->VolumeShares(data->GetByte("DBidx"), std::int32_t(data->GetDword("rtsJKSOidx")),
                                    data->GetByte("KMCHidx"));
  }
  UpdateConstructionRows(data, *kind, ElementTableOf(*kind, type, rtsShares));
  emit RowsChanged();
}

// Reacts only to a user's choice of a real type; loads and negative values are passed over. The
// element rows and construction lists are refreshed for every variant, but the panels are switched
// only for variant 1. A kind not named in the switch leaves the four panels as they were.
void TFVecnaFrame::TypStavbySelectionChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  if (fromLoaded || loading_ || value < 0) return;
  UpdateElementRows();
  KonstrukceSelection1->UpdateParams();
  KonstrukceSelection2->UpdateParams();
  if (variantIndex_ != 1) {
    StackPanels();
    return;
  }
  const std::uint8_t kind = FindTypStavby(value).kind;
  const bool engineering = kind == kVecnaKindEngineering;
  switch (kind) {
    // Kinds 0 and 1 differ from the next group only in having no roof panel.
    case 0:
    case 1:
      Panel("PanelKonstrukce")->show();
      Panel("PanelStrecha")->hide();
      Panel("PanelIng")->hide();
      Panel("PanelVytapeni")->show();
      break;
    case 2:
    case 3:
    case 4:
    case 9:
    case 15:
      Panel("PanelKonstrukce")->show();
      Panel("PanelStrecha")->show();
      Panel("PanelIng")->hide();
      Panel("PanelVytapeni")->show();
      break;
    case kVecnaKindEngineering:
      Panel("PanelKonstrukce")->hide();
      Panel("PanelStrecha")->hide();
      Panel("PanelIng")->show();
      Panel("PanelVytapeni")->hide();
      // Passing true for fromLoaded brings the captions, lists and unit label up to date without
      // clearing the stored object and construction or pricing them anew.
      IngSelection1ChangeData(IngSelection1, GetDataObject()->GetByte("IngTyp"), true);
      break;
    default:
      break;
  }
  // The construction type sets the characteristic; the heating takes its row.
  KXLabelCharakteristika->setVisible(engineering);
  KXSelection3->setVisible(engineering);
  StackPanels();
}

// Takes the list from the stored type. With no data object it asks for type -1, and when no list
// comes back the sender keeps its present one.
void TFVecnaFrame::KonstrukceSelection1SetParams(TKXSelection* sender) {
  TKXDataObject* data = GetDataObject();
  if (const SelItem* items = TypStavbyConstructions(data ? std::int32_t(data->GetDword("Typ")) : -1))
    sender->SetParams(items);
}

// Construction and characteristic are two fields for one fact, and each handler writes the other's
// field. The selection is then reloaded from the data object, and the fromLoaded check keeps a
// reload from being answered with another write.
void TFVecnaFrame::KonstrukceSelection1ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (fromLoaded || loading_ || !data) return;
  data->SetDword("Konstrukcni charakteristika", CharacteristicOfConstruction(std::uint8_t(value)));
  KXSelection3->GetData();
  Recalculate();
}

void TFVecnaFrame::KXSelection3ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (fromLoaded || loading_ || !data) return;
  // The reverse of the mapping above. Both construction selections are reloaded from the changed
  // field so that they agree.
  data->SetByte("Konstrukce", ConstructionOfCharacteristic(std::uint32_t(value)));
  KonstrukceSelection1->GetData();
  KonstrukceSelection2->GetData();
}

void TFVecnaFrame::StrechaSelection1ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  if (!fromLoaded && !loading_) Recalculate();
}

// Offers the attic box in the floors sub-frame only for value 1. Value 0 also clears IsPodkrovi,
// on a load as well; any other value hides the box but leaves the stored flag alone.
void TFVecnaFrame::PodkroviSelection1ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  if (!fromLoaded && !loading_) Recalculate();
  TKXCheckBox* attic = FPodlaziFrameVecna1->AtticBox();
  attic->setVisible(value == 1);
  if (value == 0 && GetDataObject()) {
    GetDataObject()->SetBool("IsPodkrovi", false);
    attic->GetData();
  }
}

// Top of the engineering chain. On a user's change the order matters: the lower fields are
// cleared, the lists refilled from them, the first entries chosen, and only then is the price
// looked up. A load takes the same path but leaves the stored choices, price and unit untouched.
void TFVecnaFrame::IngSelection1ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  // No type chosen yet. A load leaves it so; otherwise the first entry is chosen and stored. A
  // negative id means there is no entry to choose.
  if (value == kVecnaIngUnset) {
    if (fromLoaded || loading_) return;
    const std::int32_t first = IngSelection1->GetFirstId();
    if (first >= 0) IngSelection1->SetData(&first, setStore);
    return;
  }
  // The depth row belongs to types 11 and 12 only: with 11 the edit, its caption and its unit
  // appear, with 10 all three are hidden.
  const bool pipes = value == 11 || value == 12;
  for (QWidget* depth : {static_cast<QWidget*>(IngHloubkaEdit), findChild<QWidget*>("IngHloubkaLabel"),
                         findChild<QWidget*>("IngHloubkaUnit")})
    depth->setVisible(pipes);
  const char* objectLabel = IngObjektLabel(kIngCodeList, value);
  IngLabel1->SetText(AnsiString(objectLabel ? objectLabel : "") + ":");
  const char* suffix = IngKonstrukceLabel(kIngCodeList, value);
  // A suffix is put in brackets before the colon; with no suffix the caption ends in the colon
  // alone.
  IngLabel2->SetText(AnsiString("Konstrukční charakteristika"_cp) + (suffix ? AnsiString(" (") + suffix + "):" : AnsiString(":")));
  SizeEngineeringLabels();
  if (!fromLoaded && !loading_) {
    // An object or construction chosen under the old type may not exist under the new one, and the
    // lists below are built from these fields.
    data->SetByte("IngObjekt", 0);
    data->SetByte("IngKonstrukce", 0);
  }
  IngSelection2->UpdateParams();
  IngSelection3->UpdateParams();
  if (!fromLoaded && !loading_) {
    IngSelection2->SetFirst(false);
    IngSelection3->SetFirst(false);
    EngineeringPrice();
  }
  // The unit's caption follows on a load too, but the stored unit is replaced only on a user's
  // change. A type without a unit text leaves both as they were.
  if (const std::optional<std::string> unit = IngUnitText(kIngCodeList, value, true)) {
    if (!fromLoaded && !loading_) data->SetString("Jednotka", unit->c_str());
    ShowUnitLabels(unit->c_str());
  }
  if (!fromLoaded && !loading_) Recalculate();
  StackPanels();
}

// Middle of the chain: a new object clears the construction and refills its list, while the type
// stays. On a load only the list is refilled.
void TFVecnaFrame::IngSelection2ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  if (!fromLoaded && !loading_) data->SetByte("IngKonstrukce", 0);
  IngSelection3->UpdateParams();
  if (fromLoaded || loading_) return;
  IngSelection3->SetFirst(false);
  EngineeringPrice();
  Recalculate();
}

// Last of the chain, with nothing below it to refill, so only the price and the calculation
// follow.
void TFVecnaFrame::IngSelection3ChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  if (fromLoaded || loading_) return;
  EngineeringPrice();
  Recalculate();
}

// Looks up the unit price from the three stored engineering bytes, overwrites the price field and
// reloads its edit. It does not recalculate; the handlers here call Recalculate after it.
void TFVecnaFrame::EngineeringPrice() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  data->SetDouble("Jednotkova cena", IngUnitPrice(kIngCodeList, data->GetByte("IngTyp"), data->GetByte("IngObjekt"),
                                                  data->GetByte("IngKonstrukce")));
  JCenaDoubleEdit->GetData();
}

// A long label pushes its selection right; a short one leaves it under the type selection.
void TFVecnaFrame::SizeEngineeringLabels() {
  for (const auto& [label, choice] : {std::pair{IngLabel1, IngSelection2}, std::pair{IngLabel2, IngSelection3}}) {
    const int width = QFontMetrics(label->font()).horizontalAdvance(AnsiToQString(label->GetText().c_str()));
    label->resize(width + 4, label->height());
    // The selection starts 10 pixels after the text, but never left of the type selection, and
    // keeps the same right edge. For a type selection at 160, 300 wide, a label at 8 with a 200
    // pixel text gives left 218 and width 242; a 100 pixel text gives 160 and 300. If less than
    // half kChoiceWidth remains, that half is used and the right edge moves out.
    const int left = std::max(label->x() + width + 10, IngSelection1->x());
    const int right = IngSelection1->x() + IngSelection1->width();
    choice->setGeometry(left, choice->y(), std::max(right - left, vecnarows::kChoiceWidth / 2), choice->height());
  }
}

// Shows as many flat rows as the count says; the first row always stays. With value 2, flat 1
// passes value > flat and flat 2 is hidden. Hiding a row does not clear its stored fields.
void TFVecnaFrame::KXSelection4ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  for (int flat = 1; flat < kVecnaFlatCount; ++flat) {
    const bool shown = value > flat;
    findChild<QWidget*>(("FlatLabel" + std::to_string(flat + 1)).c_str())->setVisible(shown);
    FlatLayoutSelections[flat]->setVisible(shown);
    // Only hiding is done here. Whether a visible row shows its room and kitchen fields depends on
    // its layout, which the second loop settles.
    if (!shown) {
      for (QWidget* part : {static_cast<QWidget*>(FlatRoomEdits[flat]), static_cast<QWidget*>(FlatKitchenEdits[flat]),
                            static_cast<QWidget*>(FlatKitchenetteChecks[flat]),
                            findChild<QWidget*>(("FlatRoomsLabel" + std::to_string(flat + 1)).c_str()),
                            findChild<QWidget*>(("FlatKitchensLabel" + std::to_string(flat + 1)).c_str())})
        part->hide();
    }
  }
  for (int flat = 0; flat < kVecnaFlatCount && data; ++flat) {
    if (flat > 0 && value <= flat) continue;
    // Takes the layout from the data object and passes fromLoaded on, so a load only sets
    // visibility while a user's change also writes the rooms and kitchens.
    FlatLayoutChangeData(flat, std::int32_t(data->GetDword(kVecnaFlatLayouts[flat])), fromLoaded);
  }
  if (!fromLoaded && !loading_) Recalculate();
  StackPanels();
}

// With the layout given by counts, the user fills in rooms, kitchens and kitchenette, and the
// fields keep their last values as a start. With any other layout these controls are hidden and
// the three fields are written from the decoded layout.
void TFVecnaFrame::FlatLayoutChangeData(int flat, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  const bool byCounts = std::uint32_t(value) == kFlatLayoutByCounts;
  for (QWidget* part : {static_cast<QWidget*>(FlatRoomEdits[flat]), static_cast<QWidget*>(FlatKitchenEdits[flat]),
                        static_cast<QWidget*>(FlatKitchenetteChecks[flat]),
                        findChild<QWidget*>(("FlatRoomsLabel" + std::to_string(flat + 1)).c_str()),
                        findChild<QWidget*>(("FlatKitchensLabel" + std::to_string(flat + 1)).c_str())})
    part->setVisible(byCounts);
  StackPanels();
  if (byCounts || fromLoaded || loading_ || !data || value < 0) return;
  const FlatLayout layout = DecodeFlatLayoutType(std::uint32_t(value));
  data->SetWord(kVecnaFlatRooms[flat], layout.rooms);
  data->SetWord(kVecnaFlatKitchens[flat], layout.kitchens);
  data->SetBool(kVecnaFlatKitchenettes[flat], layout.kitchenette);
  // The fields were written behind the controls' backs, so the hidden edits are reloaded to hold
  // the same values when they are shown again.
  for (TKXWinControl* control : {static_cast<TKXWinControl*>(FlatRoomEdits[flat]),
                                 static_cast<TKXWinControl*>(FlatKitchenEdits[flat]),
                                 static_cast<TKXWinControl*>(FlatKitchenetteChecks[flat])})
    control->GetData();
  Recalculate();
}

// Shows the number of parking places only with a garage and keeps that number consistent with the
// answer after a user's change.
void TFVecnaFrame::KXGroupBox3ChangeData(TKXGroupBox*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  const bool garage = value == 1;
  PocetStaniEdit->setVisible(garage);
  findChild<QWidget*>("PocetStaniLabel")->setVisible(garage);
  StackPanels();
  if (!data || fromLoaded || loading_) return;
  const std::uint16_t places = data->GetWord("Pocet stani");
  // A garage needs at least one place: an empty or zero count becomes 1, while a count of 3 stays.
  // Without a garage the count goes to 0, except where ClassifiesAUnit holds, and there it is
  // kept.
  if (garage && (is_NaN(places) || places == 0)) data->SetWord("Pocet stani", 1);
  if (!garage && !ClassifiesAUnit(propertyGroup_, propertyType_)) data->SetWord("Pocet stani", 0);
  PocetStaniEdit->GetData();
  Recalculate();
}

// Serves both the building's and the unit's check box; the sender decides which edit and label
// names are meant, such as RozpocetLabel or RozpocetJLabel. Unticking disables the amount but does
// not clear it, and a label that is not found is passed over.
void TFVecnaFrame::RozpocetCheckChangeData(TKXCheckBox* sender, bool value, bool fromLoaded) {
  const bool unit = sender == KXCheckBox3;
  TKXDoubleEdit* edit = unit ? RozpocetJEdit : RozpocetEdit;
  edit->setEnabled(value);
  const std::string prefix = unit ? "RozpocetJ" : "Rozpocet";
  for (const char* part : {"Label", "Unit"})
    if (auto* label = findChild<TKXLabel*>(QString::fromStdString(prefix + part))) label->SetLabelEnabled(value);
  if (!fromLoaded && !loading_) Recalculate();
}

// Shared by the house and the unit selection. The share of the supplementary source is shown only
// if the methodology group has the trait and a source above 0 is chosen; the stored share is not
// cleared when it is hidden.
void TFVecnaFrame::SupplementaryHeatingChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded) {
  const bool unit = sender == ZdrojVytapeniSelectionByt;
  const bool shown = GroupHasTrait(TBankTrait::HouseEnergySupplement, methodologyGroup_) && value > 0;
  (unit ? DoplnkoveZdrojeSelectionByt : KXSelection23)->setVisible(shown);
  findChild<QWidget*>(unit ? "VyuzitiJLabel" : "VyuzitiLabel")->setVisible(shown);
  StackPanels();
  if (!fromLoaded && !loading_) Recalculate();
}

// The analysis tab goes with wear variant 2 alone. It is switched on a load too, so an opened
// document shows the right tabs.
void TFVecnaFrame::Opotrebeni1SelectionChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  SetTabShown(AnalytikaTab, value == 2);
  if (!fromLoaded && !loading_) Recalculate();
}

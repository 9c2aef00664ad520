/*
 * Builds the price panels of the cost-method frame and reacts to their changes. The price source
 * decides which panels show; a change made by the user then runs downwards, from source to default
 * catalogue item, to price column, to the field "Jednotkova cena", to the unit of measure and last
 * to the recalculation. All of it goes through the frame's data object: a handler writes a field
 * and then has the bound control reload it. Handlers that get fromLoaded skip those writes when it
 * or loading_ is set, so opening a document changes no stored value. BuildPricePanels must run
 * before ConnectPriceHandlers, which dereferences the controls it makes.
 */
#include "appraisal/methods/cost/forms/VecnaFrame.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "framework/controls/sheet/SheetFollowers.h"
#include "core/data/KXDataObject.h"
#include "appraisal/methods/cost/catalogues/PriceCatalogueServices.h"
#include "appraisal/methods/cost/catalogues/RtsCatalogue.h"
#include "appraisal/methods/cost/catalogues/UrsCatalogue.h"
#include "appraisal/methods/cost/choices/CostFrameChoices.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "appraisal/methods/cost/forms/VecnaFrameRows.h"
#include "appraisal/methods/cost/forms/VymeraFrameVecna.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <cstring>

namespace {

using vecnarows::Caption;
using vecnarows::Choice;
using vecnarows::DoubleEdit;
using vecnarows::kField;
using vecnarows::MakePanel;
using vecnarows::UnitText;

// Values of the byte "Zpusob", which KXSelection1 edits and the price handlers compare.
// KXSelection1ChangeData sends whatever is neither RTS nor URS to its default branch.
constexpr std::uint8_t kVecnaSourceRts = 0;
constexpr std::uint8_t kVecnaSourceUrs = 1;
constexpr std::uint8_t kVecnaSourceManual = 2;
// Height of the object list in rows. The panel adds three more: one for the JKSO choice above the
// list and two for the average, minimum and maximum below it.
constexpr int kVecnaUrsRows = 5;

// A damaged catalogue counts as a missing one here; its message comes with the catalogue's
// own window.
const TRTS* VecnaRtsCatalogue() {
  // Only the library's Exception is turned into null; anything else thrown still passes through.
  // Callers answer null with a list that holds just its end row, or with a price of 0.
  try {
    return GetRtsCatalogue();
  } catch (const Exception&) {
    return nullptr;
  }
}

const TURS* VecnaUrsCatalogue() {
  try {
    return GetUrsCatalogue();
  } catch (const Exception&) {
    return nullptr;
  }
}

// The reference serves both as the column's name and as the data field it shows, so the two cannot
// drift apart. Columns stand in the order of the calls.
TGridColumn* VecnaUrsColumn(TKXSheet& sheet, const char* reference, const char* caption, TGridColumnType type,
                            int width) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = reference;
  column->SetCaption(caption);
  column->SetReference(reference);
  column->SetColumnType(type);
  column->SetWidth(width);
  return column;
}

}  // namespace

// Every panel made here is also entered in buildingPanels_. The row count passed to MakePanel must
// be larger than the highest row used in the panel, because CompactRows skips controls whose row
// lies outside that count.
void TFVecnaFrame::BuildPricePanels(QWidget* page) {
  TKXPanel* source = MakePanel(page, "PanelZdroj", 2);
  Caption(source, "Zdroj cen:", 0)->setObjectName("ZdrojLabel");
  KXSelection1 = Choice(source, "KXSelection1", "Zpusob", TKXSelection::itByte, 0);
  THUButton = vecnarows::Button(source, "THUButton",
                                "České stavební standardy - online cenové ukazatele (bez DPH)..."_cp, 1, vecnarows::kLeft, 460);
  buildingPanels_.push_back(source);

  // Why a catalogue is missing from the price sources, and where its file belongs.
  TKXPanel* notes = MakePanel(page, "PanelCeniky", 3);
  // ShowCatalogueNotes finds the labels by these names and uses the result without a null check,
  // so a rename has to be made in both places.
  const char* noteNames[] = {"RtsNoteLabel", "UrsNoteLabel", "CatalogueFoldersLabel"};
  // A note names a folder, which may be longer than the row: it shows shortened, whole in its tip.
  for (int row = 0; row < 3; ++row) {
    TKXLabel* note = Caption(notes, "", row, vecnarows::kLeft, vecnarows::kPanelWidth - vecnarows::kLeft);
    note->setObjectName(noteNames[row]);
    note->ElideWithToolTip = true;
  }
  buildingPanels_.push_back(notes);

  TKXPanel* rts = MakePanel(page, "PanelRTS", 3);
  Caption(rts, "Ceník RTS:"_cp, 0);
  RTSDatabaseSelection = Choice(rts, "RTSDatabaseSelection", "DBidx", TKXSelection::itByte, 0);
  Caption(rts, "JKSO:", 1);
  RTSJKSOSelection = Choice(rts, "RTSJKSOSelection", "rtsJKSOidx", TKXSelection::itDWord, 1);
  Caption(rts, "Materiálová charakteristika:"_cp, 2);
  RTSKonstSelection = Choice(rts, "RTSKonstSelection", "KMCHidx", TKXSelection::itByte, 2);
  buildingPanels_.push_back(rts);

  // With five list rows this makes eight: JKSO in row 0, the list over rows 1 to 5, the average in
  // row 6, minimum and maximum in row 7.
  TKXPanel* urs = MakePanel(page, "PanelURS", kVecnaUrsRows + 3);
  Caption(urs, "JKSO:", 0);
  UrsSelection = Choice(urs, "UrsSelection", "ursJKSOidx", TKXSelection::itDWord, 0);
  UrsSheet = new TKXSheet(urs);
  UrsSheet->setObjectName("UrsSheet");
  UrsSheet->Reference = "Urs_objekty";
  // The top, 28 + 4 = 32, is where row 1 begins, and the height is 5 * 28 = 140 pixels.
  UrsSheet->setGeometry(vecnarows::kLeft, vecnarows::kRow + 4, 500, kVecnaUrsRows * vecnarows::kRow);
  VecnaUrsColumn(*UrsSheet, "JKSO", "JKSO", gctEdit, 90);
  VecnaUrsColumn(*UrsSheet, "NAZEV", "Název"_cp, gctEdit, 290);
  VecnaUrsColumn(*UrsSheet, "U CENA", "Jedn. cena", gctAuto, 100);
  // The objects scroll in a place of their own above the average price.
  vecnarows::InRow(PlaceSheetInScrollArea(UrsSheet, UrsSheet->geometry()), 1);
  // The list has no command of this frame that fills or empties it.
  UrsAddButton = vecnarows::Button(urs, "UrsAddButton", "Přidat z databáze"_cp, 1, 516, 150);
  UrsRemoveButton = vecnarows::Button(urs, "UrsRemoveButton", "Odebrat", 2, 516, 150);
  UrsAddButton->setEnabled(false);
  UrsRemoveButton->setEnabled(false);
  const int totals = kVecnaUrsRows + 1;
  Caption(urs, "Průměrná jednotková cena:"_cp, totals);
  // Disabled like the minimum and maximum below: these fields can be read here but not typed into.
  DoubleEdit(urs, "PrumJCenaEdit", "Prum_jcena", totals, 2)->setEnabled(false);
  UnitText(urs, "Min:", totals + 1, vecnarows::kLeft, 40);
  DoubleEdit(urs, "MinJCenaEdit", "Min_jcena", totals + 1, 2, 50)->setEnabled(false);
  UnitText(urs, "Max:", totals + 1, 180, 40);
  DoubleEdit(urs, "MaxJCenaEdit", "Max_jcena", totals + 1, 2, 222)->setEnabled(false);
  buildingPanels_.push_back(urs);

  TKXPanel* shares = MakePanel(page, "PanelPodily", 1);
  Caption(shares, "Stanovit objemové podíly:"_cp, 0);
  PodilySelection = Choice(shares, "PodilySelection", "Typ podily", TKXSelection::itByte, 0);
  buildingPanels_.push_back(shares);

  TKXPanel* price = MakePanel(page, "PanelJCena", 2);
  Caption(price, "Jednotková cena:"_cp, 0);
  // Bound to the same field as JCenaSimpleEdit below and JednotkaJCDoubleEdit on the unit tab. A
  // change in one does not by itself refresh the others, so the change handlers call GetData on
  // them.
  JCenaDoubleEdit = DoubleEdit(price, "JCenaDoubleEdit", "Jednotkova cena", 0, 2, kField, 130);
  JCenaUnitLabel = UnitText(price, "Kč / m3"_cp, 0, kField + 136, 300);
  JCenaUnitLabel->setObjectName("JCenaUnitLabel");
  Caption(price, "Měrná jednotka:"_cp, 1)->setObjectName("JednotkaCaption");
  // The unit is stored twice: its code in "Jednotka typ" by this choice, its text in "Jednotka" by
  // the edit beside it. The labels show the text, so whoever changes the code must keep the text
  // in step, as ApplyMeasureUnit does.
  JednotkaSelection = Choice(price, "JednotkaSelection", "Jednotka typ", TKXSelection::itByte, 1, kField, 260);
  JednotkaStringEdit = new TKXStringEdit(price);
  JednotkaStringEdit->setObjectName("JednotkaStringEdit");
  JednotkaStringEdit->Reference = "Jednotka";
  JednotkaStringEdit->setGeometry(kField + 270, vecnarows::kRow + 4, 120, DefaultControlHeight);
  // Must follow setGeometry, since InRow records the y the control has at that moment.
  vecnarows::InRow(JednotkaStringEdit, 1);
  buildingPanels_.push_back(price);

  TKXPanel* simple = MakePanel(page, "PanelSimple", 3);
  TKXLabel* title = Caption(simple, "Stanovení jednotkové ceny"_cp, 0);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  Caption(simple, "Jednotková cena:"_cp, 1);
  JCenaSimpleEdit = DoubleEdit(simple, "JCenaSimpleEdit", "Jednotkova cena", 1, 2, kField, 130);
  UnitText(simple, "Kč/m2 zastavěné plochy všech podlaží"_cp, 1, kField + 136, 300);
  Caption(simple, "Srážka za ztracené náklady:"_cp, 2)->setObjectName("SrazkaLabel");
  KXDoubleEdit7 = DoubleEdit(simple, "KXDoubleEdit7", "Srazka ztracene naklady", 2, 2, kField, 80);
  // The deduction is a percentage, so it cannot exceed the whole.
  KXDoubleEdit7->MaxValue = 100;
  UnitText(simple, "%", 2, kField + 86, 20)->setObjectName("SrazkaUnit");
  buildingPanels_.push_back(simple);
}

// Besides the price controls, the floors frame and the area frame must already exist, as their
// sheets are hooked here. The choice lists are kept in members rather than locals, so the pointer
// handed to SetParams stays valid after the lambda has returned.
void TFVecnaFrame::ConnectPriceHandlers() {
  KXSelection1->OnSetParams = [this](TKXSelection* s) { s->SetParams(BuildPriceSourceChoices()); };
  KXSelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };
  RTSDatabaseSelection->OnSetParams = [this](TKXSelection* s) {
    const TRTS* rts = VecnaRtsCatalogue();
    // Without a catalogue the list is not an empty vector but one end row, so whoever walks it
    // still finds the terminator.
    rtsDatabases_ = rts ? rts->GetCatalogueSelItems() : std::vector<SelItem>{kSelItemEndRow};
    s->SetParams(rtsDatabases_.data());
  };
  RTSDatabaseSelection->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) {
    if (fromLoaded || loading_) return;
    // Another database makes the item list stale. After it is renewed, the source handler runs as
    // if RTS had just been picked, which sets a fresh default item, column and price.
    RTSJKSOSelection->UpdateParams();
    KXSelection1ChangeData(KXSelection1, kVecnaSourceRts, false);
  };
  // The items depend on "DBidx", and the columns of RTSKonstSelection on the chosen item too, so a
  // list filled just once would go stale.
  RTSJKSOSelection->AlwaysSetParams = true;
  RTSJKSOSelection->OnSetParams = [this](TKXSelection* s) {
    const TRTS* rts = VecnaRtsCatalogue();
    TKXDataObject* data = GetDataObject();
    rtsItems_ = rts && data ? rts->GetItemTree(data->GetByte("DBidx")) : std::vector<SelItem>{kSelItemEndRow};
    s->SetParams(rtsItems_.data());
  };
  RTSJKSOSelection->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { RTSJKSOSelectionChangeData(s, v, l); };
  RTSKonstSelection->AlwaysSetParams = true;
  RTSKonstSelection->OnSetParams = [this](TKXSelection* s) {
    const TRTS* rts = VecnaRtsCatalogue();
    TKXDataObject* data = GetDataObject();
    // "No item" is -1, stored in the unsigned field as 0xFFFFFFFF; the cast back to a signed
    // number restores the -1.
    rtsColumns_ = rts && data ? rts->GetKmchSelItems(data->GetByte("DBidx"), std::int32_t(data->GetDword("rtsJKSOidx")))
                              : std::vector<SelItem>{kSelItemEndRow};
    s->SetParams(rtsColumns_.data());
  };
  RTSKonstSelection->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { RTSKonstSelectionChangeData(s, v, l); };
  UrsSelection->OnSetParams = [this](TKXSelection* s) {
    const TURS* urs = VecnaUrsCatalogue();
    ursItems_ = urs ? urs->GetSubgroupSelItems(0) : std::vector<SelItem>{kSelItemEndRow};
    s->SetParams(ursItems_.data());
  };
  UrsSelection->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { UrsSelectionChangeData(s, v, l); };
  PodilySelection->SetParams(ShareRuleItems());
  PodilySelection->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { PodilySelectionChangeData(s, v, l); };
  JednotkaSelection->SetParams(MeasureUnitItems(false));
  JednotkaSelection->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { JednotkaSelectionChangeData(s, v, l); };
  JednotkaStringEdit->OnChangeData = [this](TKXStringEdit* s, const char* v, bool l) { JednotkaStringEditChangeData(s, v, l); };
  // One handler serves both edits; it tells by the sender which of them still has to be reloaded.
  for (TKXDoubleEdit* edit : {JCenaDoubleEdit, JCenaSimpleEdit})
    edit->OnChangeData = [this](TKXDoubleEdit* s, double v, bool l) { JCenaDoubleEditChangeData(s, v, l); };
  KXDoubleEdit7->OnChangeData = [this](TKXDoubleEdit*, double, bool fromLoaded) {
    if (!fromLoaded && !loading_) Recalculate();
  };
  THUButton->OnClick = [this](TKXWinControl*) { THUButtonClick(); };
  // Wraps the sheet's own handler instead of replacing it, and calls it first, so the
  // recalculation runs after the sheet's frame has dealt with the change. Each further call on the
  // same sheet would add another layer and another recalculation.
  const auto recalculateOnFloors = [this](TKXSheet* sheet) {
    auto own = sheet->OnDataChanged;
    sheet->OnDataChanged = [this, own](TSheetModel* model, int row, int col, const AnsiString& text) {
      if (own) own(model, row, col, text);
      // This event carries no fromLoaded flag, so loading_ alone holds the recalculation back.
      if (!loading_) Recalculate();
    };
  };
  recalculateOnFloors(FPodlaziFrameVecna1->FloorSheet());
  recalculateOnFloors(FPodlaziFrameVecna1->VolumeSheet());
  recalculateOnFloors(FVymeraFrameVecna1->Sheet());
}

// An empty note hides its label. The panel shows only when price sources are offered and at least
// one note has text: with an RTS note alone it shows that note and the folders hint, with both
// notes empty it stays hidden.
void TFVecnaFrame::ShowCatalogueNotes(bool sourcesOffered) {
  const TKXString notes[] = {PriceCatalogueNote(PriceCatalogue::Rts, VecnaRtsCatalogue() != nullptr),
                             PriceCatalogueNote(PriceCatalogue::Urs, VecnaUrsCatalogue() != nullptr)};
  const char* labels[] = {"RtsNoteLabel", "UrsNoteLabel"};
  bool any = false;
  for (int i = 0; i < 2; ++i) {
    auto* label = findChild<TKXLabel*>(labels[i]);
    label->SetText(AnsiString(notes[i].c_str()));
    label->setVisible(!notes[i].IsEmpty());
    any = any || !notes[i].IsEmpty();
  }
  findChild<TKXLabel*>("CatalogueFoldersLabel")->SetText(PriceCatalogueFoldersHint());
  Panel("PanelCeniky")->setVisible(sourcesOffered && any);
}

const SelItem* TFVecnaFrame::BuildPriceSourceChoices() {
  // The list is built on the first call and then kept; an empty vector means "not built yet". A
  // catalogue that turns up later enters the choices only after priceSources_ has been emptied.
  if (priceSources_.empty()) priceSources_ = PriceSourceItems(VecnaRtsCatalogue() != nullptr, VecnaUrsCatalogue() != nullptr);
  return priceSources_.data();
}

// Lays out the panels for the source on every call, but picks default items and recalculates only
// after a change by the user. The defaults go through the item handlers, which check "Zpusob"
// themselves, so the data must already hold the new source.
void TFVecnaFrame::KXSelection1ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  const bool quiet = fromLoaded || loading_;
  // The catalogue panels belong to variant 0 with the full price; in other cases they stay hidden
  // whatever the source.
  const bool catalogues = variantIndex_ == 0 && !simplifiedPrice_;
  TKXPanel* rts = Panel("PanelRTS");
  TKXPanel* urs = Panel("PanelURS");
  // With a catalogue source the unit comes from the chosen item, so the unit choice is offered
  // only in the default branch.
  const auto measureUnitShown = [this](bool shown) {
    JednotkaSelection->setVisible(shown);
    findChild<QWidget*>("JednotkaCaption")->setVisible(shown);
  };
  switch (value) {
    case kVecnaSourceRts:
      if (!quiet) {
        const std::uint8_t database = data->GetByte("DBidx");
        const TRTS* catalogue = VecnaRtsCatalogue();
        // Without a catalogue the item is -1, and the item handler below then ends with a price of
        // 0 and an empty unit.
        const std::int32_t item = catalogue ? catalogue->LastAscendingIndex(database) : -1;
        data->SetDword("rtsJKSOidx", std::uint32_t(item));
        data->SetByte("KMCHidx", RtsFirstPriceColumn(database, item));
        // GetData makes the control show the value just written. The handler is then called
        // directly with fromLoaded false, so that column, price and unit follow the new item.
        RTSJKSOSelection->GetData();
        RTSJKSOSelectionChangeData(RTSJKSOSelection, item, false);
      }
      urs->hide();
      measureUnitShown(false);
      rts->setVisible(catalogues);
      break;
    case kVecnaSourceUrs:
      if (!quiet) {
        VecnaUrsCatalogue();
        data->SetDword("ursJKSOidx", 0);
        UrsSelection->GetData();
        // Takes over the unit of item 0, the default set above.
        UrsSelectionChangeData(UrsSelection, 0, false);
      }
      rts->hide();
      measureUnitShown(false);
      urs->setVisible(catalogues);
      Panel("PanelPodily")->setVisible(variantIndex_ == 0);
      break;
    default:
      rts->hide();
      urs->hide();
      Panel("PanelPodily")->hide();
      measureUnitShown(true);
      break;
  }
  if (!quiet) {
    // The element rows are renewed first, so that the recalculation works with the current ones.
    UpdateElementRows();
    Recalculate();
  }
  // Comes last and also runs while loading, since the branches above may have shown or hidden
  // panels.
  StackPanels();
}

// Follows a new RTS item: renews its columns, selects the first price column, takes over the price
// and then the unit. The column list is read from "rtsJKSOidx", so that field must hold the new
// item before this runs; "value" alone is not enough.
void TFVecnaFrame::RTSJKSOSelectionChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (fromLoaded || loading_ || !data || data->GetByte("Zpusob") != kVecnaSourceRts) return;
  const std::uint8_t database = data->GetByte("DBidx");
  RTSKonstSelection->UpdateParams();
  data->SetByte("KMCHidx", RtsFirstPriceColumn(database, value));
  RTSKonstSelection->GetData();
  RtsColumnChanged(false);
  const TRTS* catalogue = VecnaRtsCatalogue();
  const TRTSRecord* record = catalogue ? catalogue->GetRecord(database, value) : nullptr;
  // No catalogue or no record gives an empty unit, which replaces the text in "Jednotka" and
  // leaves the unit code as it was.
  const char* unit = record ? RtsMeasureUnit(record->unit) : "";
  data->SetString("Jednotka", unit);
  if (std::strcmp(unit, "m3") == 0) {
    data->SetByte("Jednotka typ", kMeasureUnitVolume);
    JednotkaSelection->GetData();
    // Passing true keeps ApplyMeasureUnit from writing "Jednotka" again, as it was set above; only
    // the layout changes. A unit other than m3 leaves both code and layout alone.
    ApplyMeasureUnit(kMeasureUnitVolume, true);
  }
  ShowUnitLabels(unit);
}

void TFVecnaFrame::RTSKonstSelectionChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  if (fromLoaded || loading_) return;
  RtsColumnChanged(false);
  Recalculate();
}

// Copies the price of the chosen database, item and column into "Jednotkova cena", overwriting
// what stood there. It does nothing under another source, so a price from elsewhere is kept.
void TFVecnaFrame::RtsColumnChanged(bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (fromLoaded || !data || data->GetByte("Zpusob") != kVecnaSourceRts) return;
  const TRTS* catalogue = VecnaRtsCatalogue();
  const double price = catalogue ? catalogue->UnitPrice(data->GetByte("DBidx"), std::int32_t(data->GetDword("rtsJKSOidx")),
                                                        data->GetByte("KMCHidx"))
                                 : 0.0;
  data->SetDouble("Jednotkova cena", price);
  JCenaDoubleEdit->GetData();
  if (variantIndex_ == 0 && data->GetByte("Typ podily") == 1) UpdateElementRows();
}

// Unlike the RTS item handler, this one also runs while loading, but then it only shows the unit
// stored in the data. After a user's change the same last line shows the text just written.
void TFVecnaFrame::UrsSelectionChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  if (!data || data->GetByte("Zpusob") != kVecnaSourceUrs) return;
  const char* unit = TURS::UnitText(0, value);
  if (!fromLoaded && !loading_) {
    data->SetString("Jednotka", unit);
    if (std::strcmp(unit, "m3") == 0) {
      data->SetByte("Jednotka typ", kMeasureUnitVolume);
      JednotkaSelection->GetData();
      ApplyMeasureUnit(kMeasureUnitVolume, true);
    }
  }
  ShowUnitLabels(data->GetString("Jednotka").c_str());
}

void TFVecnaFrame::PodilySelectionChangeData(TKXSelection*, std::int32_t, bool fromLoaded) {
  if (fromLoaded || loading_ || variantIndex_ != 0) return;
  UpdateElementRows();
  Recalculate();
}

void TFVecnaFrame::JCenaDoubleEditChangeData(TKXDoubleEdit* sender, double, bool fromLoaded) {
  if (fromLoaded || loading_) return;
  // Both edits show the same price.
  (sender == JCenaDoubleEdit ? JCenaSimpleEdit : JCenaDoubleEdit)->GetData();
  JednotkaJCDoubleEdit->GetData();
  Recalculate();
  FPodlaziFrameVecna1->RecalcTotals();
}

void TFVecnaFrame::JednotkaSelectionChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  // The layout has to follow the stored code on loading too; only the text write and the
  // recalculation are held back.
  ApplyMeasureUnit(std::uint8_t(value), fromLoaded || loading_);
  if (!fromLoaded && !loading_) Recalculate();
}

// Shows either the floors frame or the area frame, never both, as the unit's layout says. With
// fromLoaded true it changes visibility and labels but writes nothing.
void TFVecnaFrame::ApplyMeasureUnit(std::uint8_t code, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  const MeasureUnitLayout layout = MeasureUnitLayoutOf(code, simplifiedPrice_);
  FPodlaziFrameVecna1->setVisible(layout.floors);
  FVymeraFrameVecna1->setVisible(!layout.floors);
  if (layout.floors) {
    // The volume part's panels: the buttons below the floors, the volume list below them and
    // the total at the top.
    for (const char* name : {"KXPanel3", "KXPanel1", "KXPanel11"})
      if (TKXPanel* panel = FPodlaziFrameVecna1->Panel(name)) panel->setVisible(layout.volumePanels);
    // This KXButton3 is a child of the floors frame, not this frame's member of the same name.
    if (auto* volumeButton = FPodlaziFrameVecna1->findChild<QWidget*>("KXButton3")) volumeButton->setVisible(layout.volumePanels);
    FitFloorsFrame();
  }
  JednotkaStringEdit->setVisible(layout.ownUnitText);
  // A standard unit brings its own text. With kMeasureUnitOwn the text in "Jednotka" is the user's
  // and is left alone.
  if (code != kMeasureUnitOwn && !fromLoaded && data) {
    data->SetString("Jednotka", MeasureUnitText(code));
    JednotkaStringEdit->GetData();
  }
  // Read back after the write above, so the labels are right for a standard unit as well as for
  // the user's own.
  if (data) ShowUnitLabels(data->GetString("Jednotka").c_str());
  StackPanels();
}

void TFVecnaFrame::JednotkaStringEditChangeData(TKXStringEdit*, const char* value, bool fromLoaded) {
  if (fromLoaded || loading_) return;
  ShowUnitLabels(value);
  Recalculate();
}

// Puts the unit beside the price, beside the area and over the quantity column: "m2" gives "Kč /
// m2". It changes captions only, no data.
void TFVecnaFrame::ShowUnitLabels(const char* unit) {
  JCenaUnitLabel->SetText(AnsiString("Kč / "_cp) + unit);
  FVymeraFrameVecna1->UnitLabel()->SetText(unit);
  if (TGridColumn* quantity = FVymeraFrameVecna1->Sheet()->Columns[1]) quantity->SetCaption(unit);
}

// The floors frame stacks its panels by its mode; the unit of measure shows or hides the volume
// part on top of that, so the visible panels close up again.
void TFVecnaFrame::FitFloorsFrame() {
  int top = 0;
  // The names stand in their order from top to bottom. A visible panel missing from this list
  // would keep its old place and not count in the frame's height.
  for (const char* name : {"KXPanel11", "KXPanel7", "KXPanel2", "KXPanel6", "PanelPodlazi", "PanelPodlahovePlochy",
                           "VytapenaPlochaPanel", "KXPanel5", "KXPanel3", "KXPanel1"}) {
    TKXPanel* panel = FPodlaziFrameVecna1->Panel(name);
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while a
    // parent is not on screen, and the frame would then shrink to nothing.
    if (!panel || panel->isHidden()) continue;
    panel->move(0, top);
    top += panel->height();
  }
  // With two visible panels of 30 and 50 pixels, the second stands at 30 and the frame becomes 80
  // high.
  FPodlaziFrameVecna1->resize(FPodlaziFrameVecna1->width(), top);
}

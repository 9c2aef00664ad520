/*
 * Connects the parcel sheet, the unit-price panel and the switches of the land valuation frame to
 * the method's data, and shapes the frame for the appraisal around it. The constructor lays out
 * the controls, attaches the handlers and then binds the data. A parcel edit runs from a sheet
 * callback into the parcel record, on through the recomputation of the method, and back to the
 * screen when the sheet and the totals are read again. ApplyFormMode derives setup_ from the
 * appraisal's codes; cell states, price checks and column widths depend on what it stored, so it
 * has to run again when those codes change.
 */
#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/ValueTermMarkers.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/land/LandMethodWalk.h"
#include "appraisal/methods/land/OtherStructures.h"
#include "appraisal/methods/land/ValuedParcelChoice.h"
#include "appraisal/methods/land/forms/LandSheetRows.h"
#include "appraisal/methods/land/forms/SubItemsList.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

namespace {

// Serves both as the width of the built-up column and as the distance the totals move, so the
// totals stay under their columns only while both uses share this value.
constexpr int kParcelBuiltUpWidth = 35;

// The runner lives in a function-local static, so it is created empty on first use and shared by
// every frame. While it is empty, KXButton6Click runs the manager as a normal modal form.
TPozemkyPMMainFrame::ParcelManagerRunner& LandManagerRunner() {
  static TPozemkyPMMainFrame::ParcelManagerRunner runner;
  return runner;
}

// The method of the object window around the frame, which the window values.
TKXMethod* LandHostMethod(QWidget* widget) {
  // The walk begins at the given widget itself and climbs the parents, so the nearest enclosing
  // window wins. A null widget skips the loop.
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (auto* window = dynamic_cast<TKXValuedObjectWindow*>(w)) return window->GetMethod();
  return nullptr;
}

}  // namespace

// Hands back the runner that was installed before, so a caller can put it back afterwards.
TPozemkyPMMainFrame::ParcelManagerRunner TPozemkyPMMainFrame::SetParcelManagerRunner(ParcelManagerRunner runner) {
  ParcelManagerRunner previous = LandManagerRunner();
  LandManagerRunner() = std::move(runner);
  return previous;
}

// The order matters: the Bind methods use the controls that BuildLayout creates, and the handlers
// are attached before the data arrives. Without a method no data is taken here and the owned
// controls are neither loaded nor refreshed.
TPozemkyPMMainFrame::TPozemkyPMMainFrame(QWidget* owner, TKXMethod* method) : TKXMainFrame(owner), method_(method) {
  setObjectName("PozemkyPMMainFrame");
  BuildLayout();
  BindParcelSheet();
  BindComparables();
  BindOtherStructures();
  BindUnitPrices();
  if (method_) {
    TKXObject* object = method_->GetObject();
    TakeData(&method_->GetData(), object ? &object->GetData() : nullptr);
  }
  Loaded();
  if (method_) {
    LoadOwnedControls(this);
    RefreshControls();
  }
}

TPozemkyPMMainFrame::~TPozemkyPMMainFrame() = default;

// Requires a bound data object, since the pointer is dereferenced unchecked. Handlers that the
// sheet may call while there is none, such as those for cell texts and cell states, test
// GetDataObject first.
TKXDataObject& TPozemkyPMMainFrame::Data() const { return *GetDataObject(); }

// The document found around the frame takes precedence over the method's own. The result is null
// when there is neither, and callers treat that as nothing to do.
TKXReview* TPozemkyPMMainFrame::Review() const {
  if (TKXReview* review = FindDocumentContext(const_cast<TPozemkyPMMainFrame*>(this))) return review;
  return method_ ? method_->GetDocument() : nullptr;
}

// This and the lookups below search the child widgets by type and object name. A name that differs
// from the one set in the layout yields null, which the callers here dereference straight away, so
// rename a control in both places.
TKXPanel* TPozemkyPMMainFrame::Panel(const char* name) const { return findChild<TKXPanel*>(name); }
TKXButton* TPozemkyPMMainFrame::Button(const char* name) const { return findChild<TKXButton*>(name); }
TKXDoubleEdit* TPozemkyPMMainFrame::Edit(const char* name) const { return findChild<TKXDoubleEdit*>(name); }
TKXCheckBox* TPozemkyPMMainFrame::Check(const char* name) const { return findChild<TKXCheckBox*>(name); }
TKXLabel* TPozemkyPMMainFrame::Label(const char* name) const { return findChild<TKXLabel*>(name); }
// Numbers start at 1, and texts_ has two entries, so only 1 and 2 are valid.
TKXRichText* TPozemkyPMMainFrame::RichText(int number) const { return ChapterEditorText(texts_[number - 1]); }

void TPozemkyPMMainFrame::BindParcelSheet() {
  parcels_->OnDataChanged = [this](TSheetModel*, int row, int col, const AnsiString&) {
    PozemkySheetDataChanged(row, col);
  };
  parcels_->OnEditControlEnable = [this](TSheetSender, int row, int col, const AnsiString&, eEnableCell& enabled) {
    enabled = LandSheetCellState(PozemkySheetEditControlEnable(row, col));
  };
  parcels_->OnButtonClick = [this](TSheetModel*, int row, int col, const AnsiString&) { PozemkySheetButtonClick(row, col); };
  // The text of the split column is worked out from the parcel's KindOfPart each time the sheet
  // asks for it. A kind without a text gives an empty cell.
  parcels_->OnCellSetText = [this](TGridCell*, int row, int col, const AnsiString&, AnsiString& text) {
    if (col != kParcelSplitColumn || !GetDataObject()) return;
    TKXDataObject* parcel = LandListRecord(Data().GetList("Pozemky"), row);
    if (!parcel) return;
    const char* cell = ParcelSplitCellText(parcel->GetByte("KindOfPart"));
    text = cell ? cell : "";
  };
  // This callback passes the column before the row, unlike the click and data callbacks above.
  // Swapping them would compile without complaint, because both are int.
  parcels_->OnButtonTextChanged = [this](TSheetModel*, int col, int row, AnsiString& text) {
    if (col != kParcelSplitColumn || !GetDataObject()) return;
    TKXDataObject* parcel = LandListRecord(Data().GetList("Pozemky"), row);
    if (!parcel) return;
    const char* caption = ParcelSplitButtonCaption(parcel->GetByte("KindOfPart"));
    text = caption ? caption : "";
  };
  // Column comes before row here too. The column test must stay ahead of the cast, because the
  // untyped value is read as a double and only the two unit-price columns are handled that way.
  parcels_->OnValidateField = [this](TKXWinControl*, int col, int row, const void* value, const AnsiString&,
                                     TKXString& message, bool& result) {
    if (col != kParcelUnitPriceColumn && col != kParcelFutureUnitPriceColumn) return;
    AnsiString text;
    result = PozemkySheetValidateField(col, row, *static_cast<const double*>(value), text);
    // An accepted price leaves the text empty, and the sheet's own message then stays as it was.
    if (!text.empty()) message = text;
  };
  // The user can't add or remove parcel lines directly: the flag is true only while
  // PozemkySheetButtonClick splits or joins a parcel.
  parcels_->OnCanInsertLine = [this](TSheetModel*, int, bool& can) { can = lineEditAllowed_; };
  parcels_->OnCanDeleteLine = [this](TSheetModel*, int, bool& can) { can = lineEditAllowed_; };
}

void TPozemkyPMMainFrame::BindUnitPrices() {
  Button("KXButton7")->OnClick = [this](TKXWinControl*) { KXButton7Click(); };
  Button("KXButton10")->OnClick = [this](TKXWinControl*) { KXButton10Click(); };
  Button("KXButton6")->OnClick = [this](TKXWinControl*) { KXButton6Click(); };
  Button("KXButton1")->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  Check("KXCheckBox1")->OnChangeData = [this](TKXCheckBox*, bool value, bool loaded) {
    KXCheckBox1ChangeData(value, loaded);
  };
  Check("KXCheckBox3")->OnChangeData = [this](TKXCheckBox*, bool value, bool loaded) {
    KXCheckBox3ChangeData(value, loaded);
  };
}

// The window's valued method is recomputed, or the frame's own one without a window.
void TPozemkyPMMainFrame::RecomputeMethod() {
  TKXMethod* method = LandHostMethod(parentWidget());
  if (!method) method = method_;
  // A method outside a document is not computed.
  if (!method || !method->GetDocument()) return;
  method->Compute(nullptr);
}

// Reads the area and the two price totals back from the data, so it belongs after the
// recomputation; called earlier it would show the old sums.
void TPozemkyPMMainFrame::ReadTotals() {
  for (const char* name : {"KXDoubleEditPlocha", "KXDoubleEditCena", "KXDoubleEditCenaB"}) Edit(name)->GetData();
}

// Collects what decides the state of a parcel cell. The values go in by position, and the two
// false entries stand for the cadastral area and the deed identification mode, which stay false
// when no appraisal is found.
ParcelSheetView TPozemkyPMMainFrame::SheetView() const {
  ParcelSheetView view{setup_.builtUpShown, setup_.currentPricesShown, setup_.futurePricesShown, false, false,
                       propertyWithParts_};
  if (TKXReview* review = Review()) {
    TKXDataObject& root = review->GetRootData();
    view.cadastralAreaHidden = root.GetByte("Listy vlastnictvi.LV mode") == 2;
    const AppraisalCodes codes = ReadAppraisalCodes(root);
    view.lvIdentificationMode = UsesLvIdentificationMode(MethodologySendInfo(codes.methodology), root);
  }
  return view;
}

// The following row's record is passed along because the change of one row may concern the next.
// The row is updated first, then the method is computed from it, and only then are sheet and
// totals shown again.
void TPozemkyPMMainFrame::PozemkySheetDataChanged(int row, int col) {
  TKXList* list = Data().GetList("Pozemky");
  TKXDataObject* parcel = LandListRecord(list, row);
  if (!parcel) return;
  ParcelRowChanged(*parcel, LandListRecord(list, row + 1), col);
  RecomputeMethod();
  parcels_->Refresh();
  ReadTotals();
}

// Without data or without a record for the row the cell counts as editable, so an empty line can
// be typed into.
LandCellState TPozemkyPMMainFrame::PozemkySheetEditControlEnable(int row, int col) {
  if (!GetDataObject()) return LandCellState::Editable;
  TKXDataObject* parcel = LandListRecord(Data().GetList("Pozemky"), row);
  if (!parcel) return LandCellState::Editable;
  return ParcelCellState(SheetView(), *parcel, col);
}

void TPozemkyPMMainFrame::PozemkySheetButtonClick(int row, int col) {
  // The test for a negative row also protects the cast below, where -1 would turn into 65535.
  if (col != kParcelSplitColumn || row < 0) return;
  TKXList* list = Data().GetList("Pozemky");
  lineEditAllowed_ = true;
  const bool changed = SplitOrJoinParcel(*list, std::uint16_t(row));
  // Lowered before the early return, so a click that changes nothing doesn't leave the lines open
  // to editing.
  lineEditAllowed_ = false;
  if (!changed) return;
  parcels_->GetData();
  parcels_->Refresh();
}

// There are three outcomes: a refused price returns false with a message for the sheet, an
// accepted one may still bring up a notice, and otherwise it passes silently. A row without a
// record is checked as a parcel that gives no access.
bool TPozemkyPMMainFrame::PozemkySheetValidateField(int col, int row, double value, AnsiString& message) {
  if (col != kParcelUnitPriceColumn && col != kParcelFutureUnitPriceColumn) return true;
  TKXDataObject* parcel = LandListRecord(Data().GetList("Pozemky"), row);
  const bool access = parcel && parcel->GetBool("IsPristupovyPozemek");
  const ParcelUnitPriceCheck check = CheckParcelUnitPrice(value, propertyGroup_, access);
  if (!check.accepted) {
    message = check.message;
    return false;
  }
  // The notice goes to a message box and not into the message argument, because the price is kept.
  if (check.message) ShowMessageBox(check.message, "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
  return true;
}

void TPozemkyPMMainFrame::KXButton7Click() {
  ApplyPresetUnitPrices(Data());
  RecomputeMethod();
  ReadTotals();
  parcels_->Refresh();
}

// Takes over the preset prices of the land method before this one, if there is one. Only the seven
// preset fields, KXDoubleEditJC1 to KXDoubleEditJC7, are read again; the parcels keep their prices
// until KXButton7Click applies the presets.
void TPozemkyPMMainFrame::KXButton10Click() {
  TKXReview* review = Review();
  if (!review) return;
  TKXDataObject* previous = PreviousLandMethodData(LandMethodDataOf(*review), GetDataObject());
  if (!previous) return;
  CopyPresetUnitPrices(*previous, Data());
  for (int i = 1; i <= 7; ++i) Edit(("KXDoubleEditJC" + std::to_string(i)).c_str())->GetData();
}

void TPozemkyPMMainFrame::KXCheckBox1ChangeData(bool value, bool fromLoaded) {
  TKXDoubleEdit* price = Edit("KXDoubleEdit1");
  price->SetReadOnly(!value);
  // Loading a record with the box unticked stops here, after locking the field. Only the user's
  // own unticking goes on to clear the manual price and read the field again.
  if (fromLoaded || value) return;
  ManualUnitPriceCleared(Data());
  price->GetData();
}

// Keeps the panel in step with the box; ApplyFormMode sets the same panel from the stored IsPorov.
void TPozemkyPMMainFrame::KXCheckBox3ChangeData(bool value, bool) { Panel("KXPanel41")->setVisible(value); }

// Rebuilds the auxiliary parcels from the title deeds and opens the manager over them. Without an
// appraisal or without its deeds nothing is built and no form opens.
void TPozemkyPMMainFrame::KXButton6Click() {
  TKXReview* review = Review();
  if (!review) return;
  TKXDataObject& root = review->GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  const bool future = ParcelsFromFutureDeeds(MethodologySendInfo(codes.methodology), root);
  TKXDataObject* deeds = root.GetDataObject("Listy vlastnictvi");
  if (!deeds) return;
  BuildAuxiliaryParcels(Data(), *deeds, future, LandMethodDataOf(*review));
  // The data is set before the manager is constructed, since it is meant for the next form
  // created. Keep the two lines in this order.
  SetNextFormData(&Data(), nullptr);
  TFSubItemsList manager(this);
  if (LandManagerRunner())
    LandManagerRunner()(manager);
  else
    RunFormModal(manager);
  // Read again however the manager was closed, as its outcome isn't examined.
  parcels_->GetData();
  parcels_->Refresh();
}

// The mode number is ignored, because everything is derived from the appraisal's codes. Without an
// appraisal the frame stays as it is.
void TPozemkyPMMainFrame::ApplyFormMode(std::uint8_t) {
  TKXReview* review = Review();
  if (!review) return;
  TKXDataObject& root = review->GetRootData();
  const AppraisalCodes codes = ReadAppraisalCodes(root);
  subject_ = codes.subject;
  // Kept as members because handlers need them later: the property group in the unit-price check,
  // the methodology group in the states of the unit cells.
  propertyGroup_ = codes.propertyGroup;
  methodologyGroup_ = codes.methodologyGroup;
  propertyWithParts_ = IsPropertyWithParts(codes.propertyType, root.GetDword("Titulni strana.Druh casti"));
  // Everything below reads setup_, so it must be filled before the first panel is switched.
  setup_ = SetUpLandFrame(codes, *FindMethodologyRules(codes.methodology), propertyWithParts_);

  Panel("KXPanelOuter4")->setVisible(setup_.landCardShown);
  const std::uint32_t documentKind = root.GetDword("Titulni strana.Typ dokumentu");
  Label("KXLabel17")->SetText(
      ReplaceValueTermMarkersForDocument("Ostatní stavby s cenovým vlivem na <ocu>"_cp, documentKind));
  Label("KXLabel11")->SetText(
      ReplaceValueTermMarkersForDocument("Ostatní stavby s cenovým vlivem na <ocu> (budoucí stav)"_cp, documentKind));
  Panel("KXPanel1")->setVisible(setup_.comparisonShown);
  Panel("KXPanel41")->setVisible(Data().GetBool("IsPorov"));
  Panel("KXPanelPopisSrovnatelne")->setVisible(setup_.comparablesDescriptionShown);
  Panel("KXPanel4")->setVisible(setup_.parcelsShown);
  Button("KXButton6")->setVisible(setup_.parcelChoiceShown);

  TGridColumn* builtUp = parcels_->Columns[kParcelBuiltUpColumn];
  builtUp->SetCaption(setup_.builtUpCaption);
  // Width 0 hides the column without removing it, so the column constants still point at the right
  // places.
  builtUp->SetWidth(setup_.builtUpShown ? kParcelBuiltUpWidth : 0);
  // The totals stand under their columns: a shown built-up column moves them right, from where
  // the layout put them, however often the mode is applied.
  for (const char* name : {"KXLabelCelkem", "KXDoubleEditPlocha", "KXDoubleEditPlochaUnit", "KXDoubleEditCena",
                           "KXDoubleEditCenaUnit", "KXDoubleEditCenaB", "KXDoubleEditCenaBUnit"}) {
    QWidget* total = findChild<QWidget*>(name);
    // The layout position is stored once, on the first pass. A total laid out at 400 moves to 435
    // and is again set to 435 on the next pass, where adding to its current position would give
    // 470.
    if (!total->property("landLayoutX").isValid()) total->setProperty("landLayoutX", total->x());
    const int left = total->property("landLayoutX").toInt();
    total->move(setup_.builtUpShown ? left + kParcelBuiltUpWidth : left, total->y());
  }
  const int unitDecimals = setup_.twoDecimalUnitPrices ? 2 : 0;
  parcels_->Columns[kParcelUnitPriceColumn]->DblDecimalPlaces = unitDecimals;
  parcels_->Columns[kParcelFutureUnitPriceColumn]->DblDecimalPlaces = unitDecimals;

  Panel("KXPanel2")->setVisible(setup_.unitPricePanelShown);
  Panel("KXPanel10")->setVisible(setup_.manualPriceShown);
  Panel("KXPanel32")->setVisible(setup_.presetPricesShown);
  ApplyStructurePanels();
  ShowPriceColumns();
  // The same rule as in KXCheckBox1ChangeData: the manual price can be typed only while IsUJC is
  // set.
  Edit("KXDoubleEdit1")->SetReadOnly(!Data().GetBool("IsUJC"));
  // Comes after the last change to captions, widths and decimals, so the sheet is built from the
  // finished columns and then filled.
  parcels_->RecreateSheet();
  parcels_->GetData();
}

// The tables run in parallel: index 0 is the current state, index 1 the future one. A hidden pair
// gets width 0, empty captions and hidden totals.
void TPozemkyPMMainFrame::ShowPriceColumns() {
  const std::pair<int, int> columns[2] = {{kParcelUnitPriceColumn, kParcelPriceColumn},
                                          {kParcelFutureUnitPriceColumn, kParcelFuturePriceColumn}};
  const bool shown[2] = {setup_.currentPricesShown, setup_.futurePricesShown};
  const char* captions[2][2] = {{"SJC", "Současná cena"_cp}, {"BJC", "Budoucí cena"_cp}};
  const char* totals[2][2] = {{"KXDoubleEditCena", "KXDoubleEditCenaUnit"}, {"KXDoubleEditCenaB", "KXDoubleEditCenaBUnit"}};
  for (int i = 0; i < 2; ++i) {
    TGridColumn* unitPrice = parcels_->Columns[columns[i].first];
    TGridColumn* price = parcels_->Columns[columns[i].second];
    // Two decimals of a land price need room beyond the usual 60 pixels.
    unitPrice->SetWidth(shown[i] ? (setup_.twoDecimalUnitPrices ? 75 : 60) : 0);
    price->SetWidth(shown[i] ? 100 : 0);
    unitPrice->SetCaption(shown[i] ? captions[i][0] : "");
    price->SetCaption(shown[i] ? captions[i][1] : "");
    for (const char* name : totals[i]) findChild<QWidget*>(name)->setVisible(shown[i]);
  }
  TKXLabel* current = Label("SJCLegendaLabel");
  TKXLabel* future = Label("BJCLegendaLabel");
  future->setVisible(setup_.futurePricesShown);
  const QWidget* before = setup_.futurePricesShown ? future : current;
  TKXLabel* share = Label("SPLegendaLabel");
  // The share legend follows the last legend shown, 10 pixels to its right. With the future legend
  // at 120 and 80 wide it lands at 210; when that one is hidden, the current legend is measured
  // instead.
  share->move(before->x() + before->width() + 10, share->y());
}

void TPozemkyPMMainFrame::ApplyStructurePanels() {
  Panel("KXPanel17")->setVisible(setup_.valueStructuresShown);
  Panel("KXPanel12")->setVisible(setup_.priceInfluencesShown);
  Panel("KXPanel33")->setVisible(setup_.unitsShown);
  // The future-state panels and the buttons that copy between the states appear and vanish
  // together.
  for (const char* name : {"KXPanel16", "KXPanel29", "KXPanel40"}) Panel(name)->setVisible(setup_.futureStateShown);
  for (const char* name : {"KXButton9", "KXButton11", "KXButton13"}) Button(name)->setVisible(setup_.futureStateShown);
  Label("KXLabel6")->SetText(setup_.valueCaption);
  Label("KXLabel28")->SetText(setup_.unitsCaption);
  for (const char* name : {"KXLabelNNTH1", "KXLabelNNTH2"}) Label(name)->setVisible(setup_.raisesValueShown);
  // These are plain array positions from 0, so 0 and 1 are the two value sheets that OtherSheet
  // numbers 1 and 2.
  for (int sheet : {0, 1}) others_[sheet]->Columns[kOtherRaisesValueColumn]->SetWidth(setup_.raisesValueShown ? 50 : 0);
}

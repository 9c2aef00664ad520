/*
 * Builds the tabbed editor of one building or unit valued by cost, fits it to the appraisal and
 * keeps its figures computed. The constructor makes the controls and embedded frames once;
 * SetFormMode then hands the records to those frames, reads the appraisal into member flags, shows
 * or hides tabs and panels by them, runs the change handlers with the stored values and stacks
 * what is left visible. The layout methods depend on the flags, so ReadAppraisal has to come
 * before them. Edits in the embedded tab frames come back as requests to Recalculate, which
 * computes the method and reloads this frame's own controls. loading_ marks the spans in which
 * controls are filled from data.
 */
#include "appraisal/methods/cost/forms/VecnaFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXValuedObjectWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/labels/KXMemo.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/MethodologyGroup.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/methods/cost/catalogues/BuildingTypes.h"
#include "appraisal/methods/cost/choices/CostFrameLayout.h"
#include "appraisal/methods/cost/choices/CostFrameLists.h"
#include "appraisal/methods/cost/forms/JednotkyFrame.h"
#include "appraisal/methods/cost/forms/OpotrebeniFrame.h"
#include "appraisal/methods/cost/forms/PodlaziFrameVecna.h"
#include "appraisal/methods/cost/forms/VecnaAnalytikaFrame.h"
#include "appraisal/methods/cost/forms/VecnaEnergieFrame.h"
#include "appraisal/methods/cost/forms/VecnaFrameRows.h"
#include "appraisal/methods/cost/forms/VecnaJednotkyFrame.h"
#include "appraisal/methods/cost/forms/VecnaPosouzeniFrame.h"
#include "appraisal/methods/cost/forms/VecnaVybaveniFrame.h"
#include "appraisal/methods/cost/forms/VymeraFrameVecna.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <QScrollArea>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr std::uint16_t kVecnaDescriptionContext = 801;

// The classification tabs scroll: their panels are taller than the window.
QWidget* VecnaScrolledPage(TKXTabSheet* tab, QScrollArea*& scroll) {
  // The rows are built on the returned content widget, while the box itself goes out through the
  // reference, because StackPanels later resizes that content.
  auto* box = new TKXScrollBox(tab);
  box->setObjectName(tab->objectName() + "Scroll");
  box->setFrameShape(QFrame::NoFrame);
  scroll = box;
  return box->Content();
}

// A tab's frame grows with its rows; the tab scrolls it.
void VecnaScrolledFrame(TKXTabSheet* tab, QWidget* frame) {
  // The area does not stretch its widget (Qt's default), so the frame keeps the size it gives
  // itself and scroll bars appear when it outgrows the tab. setWidget also moves the frame under
  // the area, which deletes it from then on.
  auto* scroll = new QScrollArea(tab);
  scroll->setObjectName(tab->objectName() + "Scroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(frame);
  auto* fill = new QVBoxLayout(tab);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(scroll);
}

// Walks the widget tree depth first and has bound controls read their value again. The walk stops
// at embedded frames, sheets, separate windows and the skipped widget, so nothing inside them is
// touched.
void VecnaReloadOwnControls(QWidget* parent, QWidget* skipped) {
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == skipped || widget->isWindow() || dynamic_cast<TKXCustomFrame*>(widget) ||
        dynamic_cast<TKXSheet*>(widget))
      continue;
    // A control with a reference ends the descent whether or not it is read: its inner widgets are
    // parts of it. A control without one, such as a plain panel, is searched for bound controls
    // inside.
    if (auto* control = dynamic_cast<TKXWinControl*>(widget); control && !control->Reference.empty()) {
      if (control->ControlFunction == cfNormal) control->GetData();
      continue;
    }
    VecnaReloadOwnControls(widget, skipped);
  }
}

// The page is as wide as its widest panel, so that the floor list with its buttons shows whole
// rather than cut at the width of the rows above it.
void VecnaFitPage(QScrollArea* scroll, int width, int height) {
  if (!scroll) return;
  // The width never falls below the standard panel width plus 8. The scroll area does not size its
  // content, so without this the range would not follow the panels.
  scroll->widget()->resize(std::max(width, vecnarows::kPanelWidth) + 8, std::max(height, 10));
}

}  // namespace

// loading_ starts as true and is cleared only at the end, so whatever building, connecting and
// Loaded() set off still counts as loading. The handlers are connected after BuildTabs because the
// controls they belong to must exist.
TFVecnaFrame::TFVecnaFrame(QWidget* owner, TKXMethod* method) : TKXMainFrame(owner), method_(method) {
  setObjectName("FVecnaFrame");
  resize(980, 640);
  BuildTabs();
  // The filter goes on after the tabs are built, so the sizes the frames take during construction
  // do not start a stacking. The casts give the list one element type.
  for (QWidget* grown : {static_cast<QWidget*>(FPodlaziFrameVecna1), static_cast<QWidget*>(FVymeraFrameVecna1),
                         static_cast<QWidget*>(FJednotkyFrame1)})
    grown->installEventFilter(this);
  ConnectBuildingHandlers();
  ConnectPriceHandlers();
  ConnectUnitHandlers();
  Loaded();
  loading_ = false;
}

TFVecnaFrame::~TFVecnaFrame() = default;

void TFVecnaFrame::BuildTabs() {
  Pages = new TKXPageControl(this);
  Pages->setObjectName("PageControl1");
  const auto page = [this](const char* name, const char* caption) {
    TKXTabSheet* tab = Pages->AddPage(caption);
    tab->setObjectName(name);
    return tab;
  };
  // The order of these calls is the order of the tabs on screen.
  StavbaTab = page("StavbaTab", "Zatřídění stavby"_cp);
  JednotkaTab = page("JednotkaTab", "Zatřídění jednotky"_cp);
  VybaveniTab = page("VybaveniTab", "Vybavení"_cp);
  AnalytikaTab = page("AnalytikaTab", "Analytická metoda opotřebení"_cp);
  EnergieTab = page("EnergieTab", "Energetická náročnost stavby"_cp);
  PosouzeniTab = page("PosouzeniTab", "Posouzení nákladů a harmonogramu"_cp);
  PrehledTab = page("PrehledTab", "Přehled jednotek"_cp);
  PopisTab = page("PopisTab", "Popis");
  BuildBuildingTab(VecnaScrolledPage(StavbaTab, buildingScroll_));
  BuildUnitTab(VecnaScrolledPage(JednotkaTab, unitScroll_));
  BuildDescriptionTab(PopisTab);
  BuildTabFrames();
  // The scrolled pages and the description fill their tabs.
  for (TKXTabSheet* tab : {StavbaTab, JednotkaTab, PopisTab}) {
    // The new layout is itself a child of the tab; the cast to QWidget leaves it out. The widgets
    // already belong to the tab, so adding them does not change the list being walked.
    auto* fill = new QVBoxLayout(tab);
    fill->setContentsMargins(0, 0, 0, 0);
    for (QObject* child : tab->children())
      if (auto* widget = qobject_cast<QWidget*>(child)) fill->addWidget(widget);
  }
  // These stay hidden until a property is known; LayOutByProperty decides on the overview and the
  // unit tab.
  SetTabShown(AnalytikaTab, false);
  SetTabShown(PrehledTab, false);
  SetTabShown(JednotkaTab, false);
}

void TFVecnaFrame::BuildTabFrames() {
  // The frames are made with this frame as owner and then move into their tabs' scroll areas.
  // BindEmbeddedFrames still finds them, as it searches by nesting and not by direct parent.
  FVecnaVybaveniFrame1 = new TFVecnaVybaveniFrame(this);
  FVecnaAnalytikaFrame1 = new TFVecnaAnalytikaFrame(this);
  FVecnaEnergieFrame1 = new TFVecnaEnergieFrame(this);
  FVecnaPosouzeniFrame1 = new TFVecnaPosouzeniFrame(this);
  VecnaScrolledFrame(VybaveniTab, FVecnaVybaveniFrame1);
  VecnaScrolledFrame(AnalytikaTab, FVecnaAnalytikaFrame1);
  VecnaScrolledFrame(EnergieTab, FVecnaEnergieFrame1);
  VecnaScrolledFrame(PosouzeniTab, FVecnaPosouzeniFrame1);
  // A direct connection runs Recalculate inside the emit, so the computation is finished when the
  // requesting frame goes on to its next statement.
  connect(FVecnaVybaveniFrame1, &TFVecnaVybaveniFrame::RecalculateRequested, this, &TFVecnaFrame::Recalculate,
          Qt::DirectConnection);
  connect(FVecnaAnalytikaFrame1, &TFVecnaAnalytikaFrame::RecalculateRequested, this, &TFVecnaFrame::Recalculate,
          Qt::DirectConnection);
  connect(FVecnaEnergieFrame1, &TFVecnaEnergieFrame::RecalculateRequested, this, &TFVecnaFrame::Recalculate,
          Qt::DirectConnection);
  // The way back: when rows are rebuilt, the four frames that show them refresh. The units'
  // overview frame made below takes part in neither direction.
  connect(this, &TFVecnaFrame::RowsChanged, FVecnaVybaveniFrame1, &TFVecnaVybaveniFrame::Refresh);
  connect(this, &TFVecnaFrame::RowsChanged, FVecnaAnalytikaFrame1, &TFVecnaAnalytikaFrame::Refresh);
  connect(this, &TFVecnaFrame::RowsChanged, FVecnaEnergieFrame1, &TFVecnaEnergieFrame::Refresh);
  connect(this, &TFVecnaFrame::RowsChanged, FVecnaPosouzeniFrame1, &TFVecnaPosouzeniFrame::Refresh);
  FVecnaJednotkyFrame1 = new TFVecnaJednotkyFrame(this);
  VecnaScrolledFrame(PrehledTab, FVecnaJednotkyFrame1);
}

// Uses variantIndex_ and propertyType_, so it belongs after ReadAppraisal. Without a document
// there are no codes to lay out by and the frames stay as they are.
void TFVecnaFrame::LayOutTabFrames() {
  TKXDataObject* root = Root();
  if (!root) return;
  const AppraisalCodes codes = ReadAppraisalCodes(*root);
  FVecnaVybaveniFrame1->SetLayout(codes, variantIndex_);
  FVecnaAnalytikaFrame1->SetLayout(codes, variantIndex_);
  FVecnaEnergieFrame1->SetLayout(codes, variantIndex_);
  FVecnaPosouzeniFrame1->SetLayout(codes, variantIndex_);
  if (propertyType_ == 173 || propertyType_ == 174) FVecnaJednotkyFrame1->ArrangeHeader(Review());
}

void TFVecnaFrame::BuildDescriptionTab(QWidget* page) {
  Description = ChapterEditorText(MakeChapterEditor(this, page, "Description", kVecnaDescriptionContext));
  // The description is kept in the extra record, not in the record of the cost method that the
  // other controls edit.
  Description->DataObjectType = dotExtra;
}

// The floors', the quantities' and the unit's frames grow with their sheets' lines: the panels
// below them move down.
bool TFVecnaFrame::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed: it goes on to the base class, and the frame still handles its own
  // resize.
  if (event->type() == QEvent::Resize && (watched == FPodlaziFrameVecna1 || watched == FVymeraFrameVecna1 ||
                                          watched == FJednotkyFrame1))
    StackPanels();
  return TKXMainFrame::eventFilter(watched, event);
}

void TFVecnaFrame::resizeEvent(QResizeEvent* event) {
  TKXMainFrame::resizeEvent(event);
  // The page control is in no layout, so its geometry has to be set by hand at each resize.
  Pages->setGeometry(rect());
}

// The prices the page shows are those of the data as they stand when it opens (entered on other
// pages, taken from the title deed or a file of an older version), not those of the last
// computation: the method is computed each time the page comes up and its elements show the
// prices. The desktop showing the window again changes nothing.
void TFVecnaFrame::showEvent(QShowEvent* event) {
  TKXMainFrame::showEvent(event);
  TKXMethod* method = HostMethod();
  // The window's method may work on a different record than the one bound here; computing it would
  // then not bring this page's values up to date. Recalculate has the same guard.
  if (event->spontaneous() || !method || &method->GetData() != GetDataObject()) return;
  method->Compute(nullptr);
  FVecnaVybaveniFrame1->ShowComputedValues();
}

// Searches the two stacked lists first, then all descendants, which also finds panels that are not
// stacked themselves. The layout methods use the result without a test, so each name they pass
// must have been built.
TKXPanel* TFVecnaFrame::Panel(const char* name) const {
  for (QWidget* panel : buildingPanels_)
    if (panel->objectName() == QLatin1String(name)) return qobject_cast<TKXPanel*>(panel);
  for (QWidget* panel : unitPanels_)
    if (panel->objectName() == QLatin1String(name)) return qobject_cast<TKXPanel*>(panel);
  return findChild<TKXPanel*>(name);
}

// Hiding keeps the page and its index, so the other tabs do not shift and the tab can be shown
// again. A sheet that is not among the pages is ignored.
void TFVecnaFrame::SetTabShown(TKXTabSheet* tab, bool shown) {
  const int index = Pages->indexOf(tab);
  if (index >= 0) Pages->setTabVisible(index, shown);
}

// The document of the frame's own method comes first; otherwise it is looked up from the owner, or
// from the frame itself when there is no owner. The result can be null, and Root passes that on.
TKXReview* TFVecnaFrame::Review() const {
  if (method_ && method_->GetDocument()) return method_->GetDocument();
  return FindDocumentContext(GetOwner() ? GetOwner() : const_cast<TFVecnaFrame*>(this));
}

TKXDataObject* TFVecnaFrame::Root() const {
  TKXReview* review = Review();
  return review ? &review->GetRootData() : nullptr;
}

// The frames made inside this one loaded before it had its records; every frame directly in it
// (in whichever tab, made with this frame or with the tab as its owner) takes them now. Frames
// inside those frames get them from theirs.
void TFVecnaFrame::BindEmbeddedFrames() {
  if (!GetDataObject()) return;
  // The search returns frames of all depths. Climbing to the nearest enclosing frame sorts them: a
  // floors' frame inside a panel, scroll box and tab ends at this one and is bound, while a frame
  // inside that floors' frame ends there and is skipped.
  for (TKXCustomFrame* frame : findChildren<TKXCustomFrame*>()) {
    QWidget* holder = frame->parentWidget();
    while (holder && holder != this && !dynamic_cast<TKXCustomFrame*>(holder)) holder = holder->parentWidget();
    if (holder != this) continue;
    // The records go in before the refresh, since the controls read their values from them.
    frame->TakeData(GetDataObject(), GetExtraDataObject());
    frame->RefreshControls();
  }
}

// Group and subject derive from the property type, and the bank settings from the methodology, so
// those two are read before what depends on them. Without a document the fields keep their
// previous values, at first the defaults in the class.
void TFVecnaFrame::ReadAppraisal() {
  TKXDataObject* root = Root();
  if (!root) return;
  propertyType_ = std::int16_t(root->GetWord("Titulni strana.Typ nemovitosti"));
  propertyGroup_ = PropertyTypeGroup(propertyType_);
  subject_ = PropertySubjectCode(propertyType_);
  stateClass_ = BuildingStateClass(root->GetDword("Titulni strana.Typ stavby"));
  methodology_ = std::int16_t(std::uint16_t(root->GetDword("Titulni strana.Metodika")));
  methodologyGroup_ = MethodologyGroup(methodology_);
  const TBankCostMethod* settings = CostMethodSettings(methodology_);
  manualCompletion_ = settings->manualReadiness != 0;
  simplifiedPrice_ = settings->pricePerFloorArea != 0;
  lostCost_ = settings->lostCostDeduction != 0;
  bankLayout_ = settings->variantFlag != 0;
  const TBankSending* send = MethodologySendInfo(methodology_);
  // A methodology without sending data leaves the assessment shown.
  assessmentHidden_ = send && send->landMethods != 0;
}

// Binding comes first, then the appraisal flags, the layout, the stored values and at last the
// stacking, which needs the final visibility of every panel. It can be called again for another
// variant; without a record only the layout is done.
void TFVecnaFrame::SetFormMode(std::uint8_t variantIndex) {
  loading_ = true;
  variantIndex_ = variantIndex;
  TKXDataObject* data = GetDataObject();
  BindEmbeddedFrames();
  // Only an empty equipment type is filled in, from the building type's kind, so a stored choice
  // survives. A building type that is not found gives 255.
  if (data && is_NaN(data->GetDword("Vybaveni typ"))) {
    const TypStavby type = FindTypStavby(std::int32_t(data->GetDword("Typ")));
    data->SetDword("Vybaveni typ", type.kind == kTypStavbyUnknown ? 255 : type.kind);
  }
  ReadAppraisal();
  for (TKXSelection* choice : {KXSelection2, KXSelection10, KXSelection8, KXSelection14}) choice->UpdateParams();
  LayOutByVariant();
  LayOutByProperty();
  LayOutByBuildingState();
  LayOutEnergyAndHeating();
  LayOutTabFrames();
  if (data) {
    // The handlers are called with fromLoaded set and the stored values, so that what depends on a
    // choice matches the record without the user having changed anything.
    ApplyMeasureUnit(data->GetByte("Jednotka typ"), true);
    KXSelection1ChangeData(KXSelection1, data->GetByte("Zpusob"), true);
    KXSelection4ChangeData(KXSelection4, std::int32_t(data->GetDword("Pocet bytovych jednotek RD")), true);
    KXGroupBox3ChangeData(KXGroupBox3, data->GetByte("IsGaraz"), true);
    RozpocetCheckChangeData(KXCheckBox2, data->GetBool("IsRozpocet"), true);
    SupplementaryHeatingChangeData(KXSelection26, std::int32_t(data->GetDword("Doplnkovy zdroj vytapeni")), true);
    Opotrebeni1SelectionChangeData(nullptr, data->GetByte("Opotrebeni.Opotrebeni typ"), true);
    // A type the property type does not allow gives way to the first allowed one.
    TKXSelection* typeChoice = subject_ == psUnit ? TypStavbySelection3 : TypStavbySelection1;
    typeChoice->UpdateParams();
    const std::vector<SelItem> allowed = TypStavbySelItems(propertyType_);
    // An empty list of allowed types means there is nothing to check against, and the stored type
    // stays. It also stays when the choice offers no first entry, that is, when GetFirstId is
    // negative.
    if (!allowed.empty() && !FindSelItem(data->GetDword("Typ"), allowed.data())) {
      const std::int32_t first = typeChoice->GetFirstId();
      if (first >= 0) typeChoice->SetData(&first, setStore);
    }
    // Loading ends here on purpose of order: the two calls below run with fromLoaded false, as for
    // a change by the user, unlike those above.
    loading_ = false;
    if (GroupHasTrait(TBankTrait::UnitDeedLinkRenewed, methodologyGroup_) &&
        (propertyType_ == 83 || propertyType_ == 85))
      KXSelection10ChangeData(KXSelection10, std::int32_t(data->GetDword("IdxStavbaLV")), false);
    // The type is read from the record again, because the step above may just have replaced it.
    TypStavbySelectionChangeData(TypStavbySelection1, std::int32_t(data->GetDword("Typ")), false);
  }
  // Also covers the path without a record, where the block above did not clear the flag.
  loading_ = false;
  StackPanels();
}

void TFVecnaFrame::LayOutByVariant() {
  const bool regulation = variantIndex_ == 1;
  for (const char* name : {"PanelKonstrukce", "PanelIng", "PanelStandard"}) Panel(name)->setVisible(regulation);
  Panel("PanelStrecha")->setVisible(false);
  KonstrukceSelection2->setVisible(regulation);
  findChild<QWidget*>("KonstrukceJLabel")->setVisible(regulation);
  for (const char* name : {"JednotkaJCLabel", "JednotkaJCUnit"}) findChild<QWidget*>(name)->setVisible(!regulation);
  JednotkaJCDoubleEdit->setVisible(!regulation);
  Panel("PanelPodily")->setVisible(variantIndex_ == 0);
  // The unit price: simplified by the bank's settings, else by its source.
  Panel("PanelSimple")->setVisible(simplifiedPrice_);
  // The deduction needs both settings. With a simplified price but no lost-cost deduction,
  // PanelSimple shows without these three controls.
  for (QWidget* lost : {static_cast<QWidget*>(KXDoubleEdit7), findChild<QWidget*>("SrazkaLabel"),
                        findChild<QWidget*>("SrazkaUnit")})
    lost->setVisible(simplifiedPrice_ && lostCost_);
  // The unit price and its unit belong to the price source.
  Panel("PanelZdroj")->setVisible(!simplifiedPrice_ && !regulation);
  Panel("PanelJCena")->setVisible(!simplifiedPrice_ && !regulation);
  KXSelection1->setVisible(variantIndex_ != 2);
  findChild<QWidget*>("ZdrojLabel")->setVisible(variantIndex_ != 2);
  ShowCatalogueNotes(!simplifiedPrice_ && variantIndex_ == 0);
  if (variantIndex_ == 2) {
    JCenaDoubleEdit->setEnabled(false);
    JCenaSimpleEdit->setEnabled(false);
  }
  // This only hides the catalogue panels. In the other cases they are left as they are, and
  // SetFormMode afterwards runs the price source's handler with the stored source.
  if (regulation || simplifiedPrice_) {
    Panel("PanelRTS")->setVisible(false);
    Panel("PanelURS")->setVisible(false);
  }
}

void TFVecnaFrame::LayOutByProperty() {
  // Exactly one of the two classification tabs is shown, and it becomes the current one. The pairs
  // below work the same way: either the general counts or the family house's flats.
  const bool unit = ClassifiesAUnit(propertyGroup_, propertyType_);
  SetTabShown(JednotkaTab, unit);
  SetTabShown(StavbaTab, !unit);
  Pages->setCurrentWidget(unit ? JednotkaTab : StavbaTab);
  const bool familyFlats = CountsFamilyHouseFlats(propertyGroup_, propertyType_);
  Panel("PanelPocty")->setVisible(!familyFlats);
  Panel("PanelBytyRD")->setVisible(familyFlats);
  NonResidentialCountEdit->setVisible(familyFlats);
  findChild<QWidget*>("NebytoveLabel")->setVisible(familyFlats);
  // LayOutTabFrames tests the same two types before it arranges the overview's header; a type
  // added here has to be added there too.
  const bool overview = propertyType_ == 173 || propertyType_ == 174;
  SetTabShown(PrehledTab, overview);
  Panel("PanelRekonstrukceJ")->setVisible(propertyGroup_ == 7 || propertyGroup_ == 9);
  FJednotkyFrame1->setVisible(subject_ == psUnit);
  FJednotkyFrame1->SetMode(UnitsFrameMode(subject_, propertyType_, bankLayout_));
  TKXDataObject* root = Root();
  // Without a document the rent roll counts as not used, as the null test comes before the read.
  FPodlaziFrameVecna1->SetMode(
      FloorsFrameMode(propertyType_, simplifiedPrice_, bankLayout_, root && UsesRentRoll(*root)));
}

void TFVecnaFrame::LayOutByBuildingState() {
  TKXDataObject* data = GetDataObject();
  // A missing record counts as a building that is not a future state.
  const bool future = data && data->GetBool("IsFuture");
  const BuildingStateLayout layout = BuildingStateLayoutOf(stateClass_, future, assessmentHidden_);
  SetTabShown(PosouzeniTab, layout.costAssessmentTab);
  // The buttons of both tabs get the same state, since which tab is shown depends on the property
  // and not on the building's state. The budget panels below follow the same rule.
  for (TKXButton* button : {KXButton3, KXButton4}) {
    button->setVisible(layout.takeOverButtons);
    button->SetCaption(layout.takeOverCaption);
  }
  Panel("PanelRozpocet")->setVisible(layout.unusablePanels);
  Panel("PanelRozpocetJ")->setVisible(layout.unusablePanels);
}

void TFVecnaFrame::LayOutEnergyAndHeating() {
  // The section may be missing at any step of the chain; the code is then null, and the unit list
  // at the end of the method is not replaced.
  TKXObject* object = method_ ? method_->GetObject() : nullptr;
  const char* section = object && object->GetSection() ? object->GetSection()->code : nullptr;
  SetTabShown(EnergieTab, ShowsEnergyTab(methodologyGroup_, propertyGroup_, propertyType_, section));
  shortLists_ = UsesShortEnergyLists(methodologyGroup_, propertyGroup_);
  const bool supplementary = GroupHasTrait(TBankTrait::HouseEnergySupplement, methodologyGroup_);
  for (const char* name : {"DoplnkovyLabel", "DoplnkovyJLabel"}) findChild<QWidget*>(name)->setVisible(supplementary);
  KXSelection26->setVisible(supplementary);
  ZdrojVytapeniSelectionByt->setVisible(supplementary);
  // Only the hiding happens here. With the trait, the use of the supplementary source is left
  // alone, and SetFormMode then runs SupplementaryHeatingChangeData with the stored source.
  if (!supplementary) {
    for (const char* name : {"VyuzitiLabel", "VyuzitiJLabel"}) findChild<QWidget*>(name)->setVisible(false);
    KXSelection23->setVisible(false);
    DoplnkoveZdrojeSelectionByt->setVisible(false);
  }
  if (object && object->GetSection()) {
    // The string_view makes this a comparison of the text, not of pointers.
    const bool buildings = std::string_view(object->GetSection()->name) == "ObjektyAll";
    JednotkaSelection->SetParams(MeasureUnitItems(buildings));
  }
}

// Panels keep their order; the hidden ones leave no gap.
void TFVecnaFrame::StackPanels() {
  const auto stack = [](const std::vector<QWidget*>& panels, QScrollArea* scroll) {
    int top = 4;
    int width = 0;
    for (QWidget* panel : panels) {
      // isHidden is true only for a panel hidden itself. isVisible would also be false for panels
      // on a tab that is not current or before the window is shown, and they would all be left
      // out.
      if (panel->isHidden()) continue;
      // The rows are compacted before the height is read, so the next panel is placed by the final
      // height. With panels of 100, a hidden 50 and 60, the tops are 4 and 104, the sum ends at
      // 164 and the page becomes 172 high.
      vecnarows::CompactRows(panel);
      panel->move(0, top);
      top += panel->height();
      width = std::max(width, panel->width());
    }
    VecnaFitPage(scroll, width, top + 8);
  };
  stack(buildingPanels_, buildingScroll_);
  stack(unitPanels_, unitScroll_);
}

// Climbs from the frame itself and takes the nearest object window that has a method; a window
// without one is passed over. The owner is tried next, as it need not be among the parents, and
// the method given at construction or by SetMethod comes last.
TKXMethod* TFVecnaFrame::HostMethod() const {
  for (const QWidget* widget = this; widget; widget = widget->parentWidget()) {
    if (const auto* window = dynamic_cast<const TKXValuedObjectWindow*>(widget); window && window->GetMethod())
      return window->GetMethod();
  }
  if (const auto* window = dynamic_cast<const TKXValuedObjectWindow*>(GetOwner()); window && window->GetMethod())
    return window->GetMethod();
  return method_;
}

void TFVecnaFrame::Recalculate() {
  TKXMethod* method = HostMethod();
  if (!method || &method->GetData() != GetDataObject()) return;
  // Computing comes first, as it writes the values into the record; the controls then read them,
  // and Recalculated goes out last, so its receivers find the new values on screen.
  method->Compute(nullptr);
  ReloadControls();
  FVecnaVybaveniFrame1->ShowComputedValues();
  emit Recalculated();
}

// The computation writes the frame's own items; the embedded frames keep their values and
// their sheets (one of which may be reporting the edit that asked for the computation) and the
// description are left alone.
void TFVecnaFrame::ReloadControls() {
  // The former value is put back instead of false: a recalculation started while SetFormMode is
  // still loading must not end that loading early.
  const bool wasLoading = loading_;
  loading_ = true;
  VecnaReloadOwnControls(this, Description);
  loading_ = wasLoading;
}

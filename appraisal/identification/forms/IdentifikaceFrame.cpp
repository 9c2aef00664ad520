/*
 * Builds the page on which title deeds are entered, and keeps its record, the embedded area and
 * sheet frames, the deed list and the valued objects in step. The constructor makes the controls,
 * lets them take the record and stacks the blocks. UpdateFromData or LayOutFor then settles the
 * sheets' layout and shows the stored mode through KXGroupBox1ChangeData. Handlers of later edits
 * rebind the sheets, refresh the list, set the verified mark or sync the objects, as the edit
 * requires. CreateIdentificationFrame decides whether this page or the functional unit's is made.
 */
#include "appraisal/identification/forms/IdentifikaceFrame.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXRadioButton.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/lists/KXListItem.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/GridColumn.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/identification/checks/ValidationReset.h"
#include "appraisal/identification/deeds/DeedList.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/deeds/TitleDeedsInUse.h"
#include "appraisal/identification/forms/FLVKatastrFrame.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/FLVOneList.h"
#include "appraisal/identification/forms/ItemDialogControls.h"
#include "appraisal/identification/forms/ParcelMapHook.h"
#include "appraisal/identification/forms/VerificationImages.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kIdentificationWidth = 935;
constexpr int kIdentificationMargin = 6;

// A static inside the function is constructed on first use, so an installer may run at any time,
// even during static initialisation. The maker is empty until one is installed.
TFcIdentificationMaker& FcIdentificationMaker() {
  static TFcIdentificationMaker maker;
  return maker;
}

// A missing option group, a missing entry or one that is not a boolean counts as off; GetBool is
// reached only once the type is known.
bool BankOfficeOption(const char* path) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  return banks && banks->TestData(path) == dtBool && banks->GetBool(path);
}

// The position 0, 0 is final for a panel inside another panel; Relayout moves those that are
// blocks of the page.
TKXPanel* IdentificationPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(0, 0, kIdentificationWidth, height);
  return panel;
}

// The area frame's band with the deed number: hidden, the location rows move up.
void ShowDeedNumberBand(TFLVKatastrFrame& area, bool shown) {
  area.KXPanel3->setVisible(shown);
  // A hidden panel keeps its height, so the band has to be counted as 0 explicitly. With a band of
  // 30 and rows of 100 the frame becomes 130 high, and 100 when the band is hidden.
  const int band = shown ? area.KXPanel3->height() : 0;
  area.KXPanel4->move(0, band);
  const int height = band + area.KXPanel4->height();
  area.KXPanel2->resize(area.KXPanel2->width(), height);
  area.KXPanel1->resize(area.KXPanel1->width(), height);
  // Relayout stacks the blocks by this height, so it must run afterwards; the callers reach it
  // through KXGroupBox1ChangeData.
  area.resize(area.width(), height);
}

// The texts of a deed's line after its caption: number, region, district, municipality,
// cadastral area and whether the cadastre verified it.
void AddDeedCells(TListItem& line, TKXDataObject& deed) {
  // These five texts and the verified mark fill the second to the seventh column, so their order
  // must match the one in KXDataSeq1SetColumns.
  for (const char* item : {"Nazev", "Kraj TXT", "Okres TXT", "Obec TXT", "KU TXT"})
    line.AddSubItem(AnsiToQString(deed.GetString(item).c_str()));
  line.AddSubItem(deed.GetBool("IsValidated") ? "ano" : "ne");
}

// An unset value means that the mode has no say about this widget, which then stays as it was;
// false hides it.
void ShowIfSet(QWidget* widget, const std::optional<bool>& shown) {
  if (shown) widget->setVisible(*shown);
}

// The embedded sheets leave out three settings of the sheets elsewhere: no header spans two
// columns, the parcels' area must be given, and choosing a part of town or typing a parcel
// keeps the cell's text until the choice is made.
void DropSheetSettings(TFLVNemovitostiFrame& sheets) {
  for (TKXSheet* sheet : {sheets.KXSheet1, sheets.KXSheet2, sheets.KXSheet3, sheets.KXSheet4, sheets.KXSheet5})
    for (int column = 0; column < sheet->Columns.Count(); ++column) sheet->Columns[column]->HeaderColSpan = 0;
  // Goes straight to column positions, so the sheets must have built their columns by now:
  // KXSheet3 at least seven, the other two at least one.
  sheets.KXSheet3->Columns[6]->AllowedNaN = false;
  sheets.KXSheet2->Columns[0]->SelEraseData = false;
  sheets.KXSheet5->Columns[0]->SelEraseData = false;
}

// A section for a feature the program does not have yet.
class TMissingIdentificationFrame : public TKXRiiFrame {
 public:
  explicit TMissingIdentificationFrame(QWidget* owner) : TKXRiiFrame(owner) {
    setObjectName("FCIdentifikaceMissing");
    DialogLabelAt(this, "MissingLabel", kMissingFeatureText, kIdentificationMargin, 10, 600);
    resize(620, 40);
    Loaded();
  }
};

}  // namespace

TFIdentifikaceFrame::TFIdentifikaceFrame(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FIdentifikaceFrame");
  BuildTop();
  FLVKatastrFrame1 = new TFLVKatastrFrame(this);
  FLVKatastrFrame1->setObjectName("FLVKatastrFrame1");
  FLVNemovitostiFrame1 = new TFLVNemovitostiFrame(this);
  FLVNemovitostiFrame1->setObjectName("FLVNemovitostiFrame1");
  // The path by which the frame finds its data: entry #0 of the deed list, so the sheets edit the
  // first deed.
  FLVNemovitostiFrame1->Hint = "Listy vlastnictvi.#0";
  FLVNemovitostiFrame1->IdentFrame = this;
  FLVNemovitostiFrame1->installEventFilter(this);
  DropSheetSettings(*FLVNemovitostiFrame1);
  BuildDeedList();
  BuildBottom();

  TFLVKatastrFrame& area = *FLVKatastrFrame1;
  // The area frame's own handler is kept and called first, so its work is done before this page
  // copies the location to the deeds.
  auto ownAreaChange = area.KXSelection4->OnChangeData;
  area.KXSelection4->OnChangeData = [this, ownAreaChange](TKXSelection* sender, std::int32_t value, bool loading) {
    if (ownAreaChange) ownAreaChange(sender, value, loading);
    FLVKatastrFrame1KXSelection4ChangeData(loading);
  };
  // The area frame's two viewer buttons lead to the same handler as KXButton5 and KXButton6 of
  // this page.
  for (TKXButton* viewer : {area.KXButton1, area.KXButton3})
    viewer->OnClick = [this](TKXWinControl*) { FLVKatastrFrame1KXButton3Click(); };
  for (TKXButton* map : {area.KXButton2, area.KXButton4}) map->OnClick = [this](TKXWinControl*) { KXButton4Click(); };

  Loaded();
  // The embedded frames were made before this frame had its record: they take it now, the
  // sheets the first deed, which the identification always has.
  if (TKXDataObject* record = Record()) EnsureOneLv(*record);
  FLVKatastrFrame1->Loaded();
  FLVNemovitostiFrame1->Loaded();
  FLVNemovitostiFrame1->IdentRecord = Record();
  KXDataSeq1AttachData();
  Relayout();
}

void TFIdentifikaceFrame::BuildDeedList() {
  SeznamLV = IdentificationPanel(this, "SeznamLV", 120);
  KXLabel2 = DialogLabelAt(SeznamLV, "KXLabel2", "Seznam LV", kIdentificationMargin, 4, 200);
  QFont bold = KXLabel2->font();
  bold.setBold(true);
  KXLabel2->setFont(bold);
  KXDataSeq1 = new TKXDataSeq(SeznamLV);
  KXDataSeq1->setObjectName("KXDataSeq1");
  // The list is 923 pixels wide: 935 less a margin of 6 on each side.
  KXDataSeq1->setGeometry(kIdentificationMargin, 26, kIdentificationWidth - 2 * kIdentificationMargin, 60);
  KXDataSeq1->LastLineText = "Vložte další list vlastnictví ..."_cp;
  KXDataSeq1->OnAttachData = [this](TKXDataSeq*) { KXDataSeq1AttachData(); };
  KXDataSeq1->OnSetColumns = [this](TKXDataSeq*, void*) { KXDataSeq1SetColumns(); };
  KXDataSeq1->OnFillItems = [this](TKXDataSeq*, TKXDataSeq*, TKXList*, void*) { KXDataSeq1FillItems(); };
  KXDataSeq1->OnUpdateItem = [this](TKXDataSeq*, TListItem* item, void*) { KXDataSeq1UpdateItem(item); };
  KXDataSeq1->OnCreateItem = [this](TKXDataSeq*, TKXList*, TKXBasic* source, TKXBasic*& dest) {
    KXDataSeq1CreateItem(source, dest);
  };
  KXDataSeq1->OnCanDeleteItem = [this](TKXDataSeq*, TKXBasic*, bool& canDelete) { KXDataSeq1CanDeleteItem(canDelete); };
  KXDataSeq1->OnDeleteItem = [this](TKXDataSeq*, TListItem*) { KXDataSeq1DeleteItem(); };
  KXDataSeq1->OnMoveLineUp = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, -1); };
  KXDataSeq1->OnMoveLineDown = [this](QObject*, TKXList*, TListItem* item) { KXDataSeq1MoveLine(item, 1); };
  KXDataSeq1->OnCreateInterface = [this](TKXDataSeq*, TKXBasic* item) { KXDataSeq1CreateInterface(item); };
  // A list that changes its height has to push the blocks below it, which eventFilter does through
  // Relayout.
  KXDataSeq1->installEventFilter(this);
  KXButton5 = DialogButtonAt(SeznamLV, "KXButton5", "Přidat LV z nahlížení do KN"_cp, kIdentificationMargin, 90, 260);
  KXButton5->OnClick = [this](TKXWinControl*) { FLVKatastrFrame1KXButton3Click(); };
  // The list and its button stay hidden until KXGroupBox1ChangeData learns from the mode whether
  // they are wanted.
  KXButton5->hide();
  SeznamLV->hide();
}

void TFIdentifikaceFrame::BuildTop() {
  KXPanel1 = IdentificationPanel(this, "KXPanel1", 64);
  KXPanel2 = IdentificationPanel(KXPanel1, "KXPanel2", 64);
  KXLabel1 = DialogLabelAt(KXPanel2, "KXLabel1", "Nemovité věci jsou zapsány:"_cp, kIdentificationMargin, 6, 200);
  KXGroupBox1 = new TKXGroupBox(KXPanel2);
  KXGroupBox1->setObjectName("KXGroupBox1");
  // Ties the choice to the record's "LV mode", which the other methods read back under the same
  // name.
  KXGroupBox1->Reference = "LV mode";
  KXGroupBox1->SetHideBorder(true);
  KXGroupBox1->setGeometry(210, 2, 690, 28);
  KXGroupBox1->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool loading) {
    KXGroupBox1ChangeData(value, loading);
  };
  // The number is the button's Index and so the mode's value: 0 for one deed, 1 for several in one
  // cadastral area, 2 for several in different areas.
  const std::pair<const char*, int> modes[] = {
      {"Na jednom LV", 0}, {"Na více LV v jednom k.ú"_cp, 1}, {"Na více LV v různých k.ú."_cp, 2}};
  // Addresses of the members, so that the loop can store each button in its own one.
  TKXRadioButton** buttons[] = {&KXRadioButton1, &KXRadioButton2, &KXRadioButton3};
  for (int i = 0; i < 3; ++i) {
    auto* button = new TKXRadioButton(KXGroupBox1);
    button->setObjectName(QString("KXRadioButton%1").arg(i + 1));
    button->SetText(modes[i].first);
    button->Index = modes[i].second;
    // The left edges fall at 4, 229 and 454, and the last button ends at 674, inside the box's
    // 690.
    button->setGeometry(4 + i * 225, 4, 220, 20);
    *buttons[i] = button;
  }
  KXLabel3 = DialogLabelAt(KXPanel2, "KXLabel3", "Vložit LV:"_cp, kIdentificationMargin, 36, 200);
  KXButton2 = DialogButtonAt(KXPanel2, "KXButton2", "z XML souboru ", 214, 34, 160);
  KXButton3 = DialogButtonAt(KXPanel2, "KXButton3", "z WSDP do KN", 384, 34, 160);
  KXButton6 = DialogButtonAt(KXPanel2, "KXButton6", "z nahlížení do KN"_cp, 554, 34, 160);
  KXButton2->OnClick = [this](TKXWinControl*) { KXButton2Click(); };
  KXButton3->OnClick = [this](TKXWinControl*) { KXButton3Click(); };
  KXButton6->OnClick = [this](TKXWinControl*) { FLVKatastrFrame1KXButton3Click(); };
}

void TFIdentifikaceFrame::BuildBottom() {
  KXPanel7 = IdentificationPanel(this, "KXPanel7", 44);
  KXPanel8 = IdentificationPanel(KXPanel7, "KXPanel8", 44);
  KXButton1 = DialogButtonAt(KXPanel8, "KXButton1", "Ověřit v katastru nemovitostí"_cp, kIdentificationMargin, 8, 330);
  KXButton1->Images = VerificationImages();
  // Image 1 goes with the unverified caption and image 0 with the verified one; SetValidated
  // switches both together.
  KXButton1->SetImageIndex(1);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
}

// Only watches: the event still goes on to the base class, so the frame and the list handle it as
// usual.
bool TFIdentifikaceFrame::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == FLVNemovitostiFrame1 || watched == KXDataSeq1) && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                          event->type() == QEvent::Hide))
    Relayout();
  return TKXRiiFrame::eventFilter(watched, event);
}

// Stacks the shown blocks from the top, 4 pixels apart, and fits the page to them. Heights of 64
// and 100 put the second block at 68 and make the page 172 high.
void TFIdentifikaceFrame::Relayout() {
  // Moving and resizing below may raise the events that eventFilter answers with another Relayout;
  // the guard ends such nested calls at once.
  if (relayingOut_) return;
  relayingOut_ = true;
  // The list panel is sized first because the loop below uses its height. A list at 26 that is 60
  // high gives 90, where the button goes when it is shown.
  int listHeight = KXDataSeq1->y() + KXDataSeq1->height() + 4;
  // Here and in the loop isHidden asks for the widget's own state. isVisible would also be false
  // while the page itself is not on the screen, and the layout made in the constructor would come
  // out empty.
  if (!KXButton5->isHidden()) {
    KXButton5->move(kIdentificationMargin, listHeight);
    listHeight += KXButton5->height() + 4;
  }
  SeznamLV->resize(kIdentificationWidth, listHeight);
  int top = 0;
  for (QWidget* block : {static_cast<QWidget*>(KXPanel1), static_cast<QWidget*>(FLVKatastrFrame1),
                         static_cast<QWidget*>(SeznamLV), static_cast<QWidget*>(FLVNemovitostiFrame1),
                         static_cast<QWidget*>(KXPanel7)}) {
    if (block->isHidden()) continue;
    block->move(0, top);
    top += block->height() + 4;
  }
  resize(kIdentificationWidth, top);
  relayingOut_ = false;
}

TKXDataObject* TFIdentifikaceFrame::Record() const { return GetDataObject(); }

// Looked up anew at each call and may be null, so test it before using the appraisal.
TKXReview* TFIdentifikaceFrame::Appraisal() { return FindDocumentContext(this); }

void TFIdentifikaceFrame::BindSheets() {
  TKXDataObject* record = Record();
  if (!record) return;
  // The path is resolved again here: after a deletion or a swap another deed may stand first, and
  // the sheets would otherwise keep the old one.
  FLVNemovitostiFrame1->Hint = "Listy vlastnictvi.#0";
  FLVNemovitostiFrame1->TakeData(record, nullptr);
  FLVNemovitostiFrame1->IdentRecord = record;
  FLVNemovitostiFrame1->ReloadSheets();
}

// Lays the page out from the property type and the methodology; the two arguments between them are
// not used. Unlike LayOutFor it chooses the layout itself and gives the sheets their form type on
// each call.
void TFIdentifikaceFrame::UpdateFromData(std::uint16_t propertyType, std::uint8_t, std::uint8_t,
                                         std::uint16_t methodologyCode) {
  TKXDataObject* record = Record();
  if (!record) return;
  propertyGroup_ = std::uint8_t(PropertyTypeGroup(std::int16_t(propertyType)));
  FLVKatastrFrame1->EditsOneDeed = false;
  FLVNemovitostiFrame1->IdentRecord = record;
  // The sheets show the first deed here, and no deed comes before it.
  FLVNemovitostiFrame1->PrevLv = nullptr;
  FLVNemovitostiFrame1->IdentFrame = this;
  TKXReview* appraisal = Appraisal();
  TKXDataObject* titlePage = appraisal ? appraisal->GetRootData().GetDataObject("Titulni strana") : nullptr;
  // Without an appraisal or a title page the property counts as having no building right.
  const bool withRight = titlePage && HasBuildingRight(*titlePage);
  const IdentificationLayout layout =
      ChooseIdentificationLayout(*record, propertyType, std::int16_t(methodologyCode), withRight);
  KXRadioButton1->setVisible(layout.singleDeedChoice);
  // When the layout raised the stored mode, the radio buttons must read it again, or they would
  // still mark the old one.
  if (layout.modeRaised) KXGroupBox1->GetData();
  if (layout.deedNumberBand) ShowDeedNumberBand(*FLVKatastrFrame1, *layout.deedNumberBand);
  layoutType_ = layout.layoutType;
  FLVNemovitostiFrame1->SetLvFormType(layoutType_);
  // Tells LayOutFor that the sheets have their form type and need not be given one.
  sheetsLaidOut_ = true;
  ShowStoredMode();
}

// Takes a layout the caller has already chosen. The sheets get their form type only if no layout
// came before; a later call still stores the type, which the dialog for a single deed uses. An
// unset band leaves the deed-number band as it is.
void TFIdentifikaceFrame::LayOutFor(std::uint16_t propertyType, std::uint8_t layoutType,
                                    std::optional<bool> deedNumberBand) {
  if (!Record()) return;
  propertyGroup_ = std::uint8_t(PropertyTypeGroup(std::int16_t(propertyType)));
  FLVKatastrFrame1->EditsOneDeed = false;
  if (deedNumberBand) ShowDeedNumberBand(*FLVKatastrFrame1, *deedNumberBand);
  layoutType_ = layoutType;
  if (!sheetsLaidOut_) FLVNemovitostiFrame1->SetLvFormType(layoutType_);
  sheetsLaidOut_ = true;
  FLVNemovitostiFrame1->CollapseDetailPanels();
  ShowStoredMode();
}

// Brings the controls in line with the record. It uses the record without a test, so callers check
// it first, as both layout methods do. The mode is passed as loaded, which keeps the valued
// objects from being synced.
void TFIdentifikaceFrame::ShowStoredMode() {
  TKXDataObject* record = Record();
  KXGroupBox1ChangeData(record->GetByte("LV mode"), true);
  // Writes back the value just read; the point is the button's picture and caption.
  SetValidated(record->GetBool("IsValidated"));
}

// Answers the radio buttons and also serves to show a mode again. ChangeLvMode applies the mode to
// the record and returns which parts of the page to show or hide; this method carries that out,
// rebinds the sheets and the list and restacks the blocks.
void TFIdentifikaceFrame::KXGroupBox1ChangeData(std::int32_t mode, bool fromLoaded) {
  TKXDataObject* record = Record();
  if (!record) return;
  FLVKatastrFrame1->IdentRecord = record;
  FLVNemovitostiFrame1->IdentRecord = record;
  FLVNemovitostiFrame1->PrevLv = nullptr;
  // Either of the two bank options is enough; if neither is there, the user counts as not
  // internal.
  const bool internal = BankOfficeOption("HB.IsInterni") || BankOfficeOption("HB.IsAdmin");
  const LvModeView view = ChangeLvMode(*record, std::uint32_t(mode), propertyGroup_, internal);
  TFLVKatastrFrame& area = *FLVKatastrFrame1;
  ShowIfSet(SeznamLV, view.deedList);
  ShowIfSet(KXButton5, view.addBelowList);
  ShowIfSet(&area, view.areaFrame);
  ShowIfSet(area.KXButton3, view.insertFromViewer);
  ShowIfSet(area.KXButton1, view.addFromViewer);
  ShowIfSet(area.KXButton4, view.areaMapButton);
  if (view.deedNumberBand) ShowDeedNumberBand(area, *view.deedNumberBand);
  if (view.rereadAreaEdits) area.RefreshControls();
  // The sheets take their deed before they are shown, so they appear with the current content.
  BindSheets();
  ShowIfSet(FLVNemovitostiFrame1, view.sheets);
  // Unset means no change, so the detail panels are folded only when the mode expressly shows the
  // sheets.
  if (view.sheets.value_or(false)) FLVNemovitostiFrame1->CollapseDetailPanels();
  KXDataSeq1AttachData();
  // Has to follow the visibility changes, since a hidden block takes no room and those below it
  // move up.
  Relayout();
  // The mode says which deeds are in use, and so what the valued objects hold.
  if (!fromLoaded) SyncObjects(true);
}

// A change that comes from loading is ignored; otherwise merely opening the page would discard the
// stored verification.
void TFIdentifikaceFrame::FLVKatastrFrame1KXSelection4ChangeData(bool fromLoaded) {
  TKXDataObject* record = Record();
  if (fromLoaded || !record) return;
  // A protocol's identification is not the appraisal's: only the page's own record forgets
  // what the cadastre said.
  TKXReview* appraisal = Appraisal();
  if (appraisal && appraisal->GetRootData().GetDataObject("Listy vlastnictvi") == record)
    ResetIdentificationValidation(*appraisal, true);
  else
    ResetIdentificationValidation(*record, true);
  // Must precede the refresh: the list takes its location texts from the deeds, not from the
  // identification record.
  CopyLocationToLvs(*record);
  RefreshDeedList();
  FLVNemovitostiFrame1->ReloadSheets();
  SetValidated(false);
  // The land records name the deed's cadastral area.
  SyncObjects(true);
}

// Sets the stored mark and the button's look together, so that they agree. Without a record only
// the button changes.
void TFIdentifikaceFrame::SetValidated(bool validated) {
  if (TKXDataObject* record = Record()) record->SetBool("IsValidated", validated);
  KXButton1->SetImageIndex(validated ? 0 : 1);
  KXButton1->SetCaption(validated ? "Úspěšně ověřeno v katastru nemovitostí"_cp : "Ověřit v katastru nemovitostí"_cp);
  KXButton1->update();
}

void TFIdentifikaceFrame::SyncObjects(bool withUnitOverview) {
  SyncObjectsAfterIdentificationEdit(this, Appraisal(), withUnitOverview);
}

// Checks the identification in the cadastre, with three outcomes. A failed check lists its
// problems and leaves the page unverified. A passed one with items left to judge by hand lets the
// user's answer decide. A passed one with nothing left marks the page verified.
void TFIdentifikaceFrame::KXButton1Click() {
  TKXDataObject* record = Record();
  TKXReview* appraisal = Appraisal();
  if (!record || !appraisal) return;
  std::vector<AnsiString> messages;
  TKXList* deeds = record->GetList("Listy vlastnictvi");
  // In mode 0 the location belongs to the identification as a whole, so the only deed in use takes
  // it before it is checked. In the other modes the deeds keep their own.
  if (record->GetByte("LV mode") == 0 && deeds && deeds->GetCount() > 0)
    if (TKXDataObject* first = titledeed::RecordAt(deeds, 0)) CopyLocationToLv(*first, *record);
  // The registry pumps messages while it answers; nothing of the page may change meanwhile.
  DisableKeepingFocus(this);
  if (!ValidateIdentificationInCadastre(*appraisal, messages)) {
    KatastrEvalWindow().ShowProblems(messages);
    SetValidated(false);
  } else if (CollectManualItems(*appraisal, messages)) {
    AnsiString question;
    // Puts a line break between the messages but none before the first.
    for (const AnsiString& line : messages) question += (question.empty() ? "" : "\n") + line;
    // Any answer but Yes leaves the identification unverified.
    SetValidated(ShowMessageBox(question, "Upozornění programu Taxaro"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES);
  } else {
    SetValidated(true);
  }
  KatastrEvalWindow().EndItems();
  // All three outcomes come through here. A return added after the page was disabled would leave
  // it locked.
  setEnabled(true);
  // The check can change the deeds' own verified marks, which the list shows in its last column.
  RefreshDeedList();
  SyncObjects(true);
  FLVNemovitostiFrame1->ReloadSheets();
}

// Shows the appraisal's parcels on the map, or tells that the feature is missing when no map
// service is installed. A map that fails reports its error, and the page is then read again in
// each case.
void TFIdentifikaceFrame::KXButton4Click() {
  TKXReview* appraisal = Appraisal();
  TKXDataObject* record = Record();
  if (!appraisal || !record) return;
  if (TParcelMapService* map = ParcelMapService()) {
    // The wait cursor covers only the collecting of the parcels and is gone before the map or a
    // message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ParcelMapIds parcels = CollectParcelMapIds(appraisal->GetRootData());
    QApplication::restoreOverrideCursor();
    AnsiString error;
    if (!map->ShowParcelMap(window(), *appraisal, parcels, error))
      ShowMessageBox(error, "Informace programu Taxaro", MB_OK | MB_ICONWARNING);
  } else {
    ShowMissingFeature();
  }
  KXDataSeq1AttachData();
  BindSheets();
  RefreshDeedList();
  // The verified mark is dropped whatever came of the map, so the user has to verify again.
  SetValidated(false);
  SyncObjects(false);
  // Passed as loaded, because the objects were synced on the line above and need no second pass.
  KXGroupBox1ChangeData(record->GetByte("LV mode"), true);
}

void TFIdentifikaceFrame::RefreshDeedList() {
  KXDataSeq1->UpdateAllLines();
  KXDataSeq1->update();
}

void TFIdentifikaceFrame::KXDataSeq1AttachData() {
  TKXDataObject* record = Record();
  KXDataSeq1->AttachedData(record ? record->GetList("Listy vlastnictvi") : nullptr, record, Appraisal());
}

void TFIdentifikaceFrame::KXDataSeq1SetColumns() {
  KXDataSeq1->AddColumn("Poř. č."_cp, 50, false);
  // The deed numbers' column fits its widest text, the invitation of the last line.
  const int invitation = KXDataSeq1->TextWidth(AnsiToQString(KXDataSeq1->LastLineText)) + 16;
  KXDataSeq1->AddColumn("Číslo LV"_cp, std::max(70, invitation), false);
  for (const char* caption : {"Kraj", "Okres", "Obec", "Katastrální území"_cp}) {
    const QString text = AnsiToQString(caption);
    // The width follows the caption alone, with 24 pixels to spare, so a longer name in a cell
    // does not widen the column.
    KXDataSeq1->AddColumn(caption, KXDataSeq1->TextWidth(text) + 24, true);
  }
  KXDataSeq1->AddColumn("Ověřeno v KN"_cp, 80, true);
}

void TFIdentifikaceFrame::KXDataSeq1FillItems() {
  TKXDataObject* record = Record();
  if (!record) return;
  for (TKXDataObject* deed : titledeed::RecordsOf(record->GetList("Listy vlastnictvi"))) {
    TListItem* line = KXDataSeq1->AddLine();
    // KXDataSeq1UpdateItem and KXDataSeq1MoveLine find the deed again through this link.
    TKXDataSeq::SetObject(line, deed);
    // Counted after the line was added, so the count already includes it and serves as its number.
    line->SetCaption(QString::number(KXDataSeq1->Count()) + '.');
    line->ImageIndex = -1;
    AddDeedCells(*line, *deed);
  }
}

void TFIdentifikaceFrame::KXDataSeq1UpdateItem(TListItem* item) {
  auto* deed = dynamic_cast<TKXDataObject*>(TKXDataSeq::ObjectOf(item));
  if (!deed) return;
  // AddDeedCells appends, so without clearing the six new texts would land behind the old six. The
  // caption with the line's number stays.
  item->ClearSubItems();
  item->ImageIndex = -1;
  AddDeedCells(*item, *deed);
}

// With a source deed the new one is a copy of it, otherwise a fresh one. Releasing the pointer
// hands ownership to the list through dest; without a record dest is left as it came.
void TFIdentifikaceFrame::KXDataSeq1CreateItem(TKXBasic* source, TKXBasic*& dest) {
  TKXDataObject* record = Record();
  if (!record) return;
  if (auto* copied = dynamic_cast<TKXDataObject*>(source))
    dest = CopyListDeed(*record, *copied).release();
  else
    dest = NewListDeed(*record).release();
}

void TFIdentifikaceFrame::KXDataSeq1CanDeleteItem(bool& canDelete) {
  TKXDataObject* record = Record();
  // Without a record nothing may be deleted.
  canDelete = record && CanDeleteListDeed(*record);
  RefreshDeedList();
}

// The objects valued from the deeds lose what the deleted deed held, as they take what an edited
// deed holds.
void TFIdentifikaceFrame::KXDataSeq1DeleteItem() {
  // The deleted deed may have been the first, so the sheets take the one that now stands there.
  BindSheets();
  SyncObjects(true);
}

// The list asks only when the line can move. The numbers stay in order: the lines exchange
// their deeds and texts, not their places in the count.
void TFIdentifikaceFrame::KXDataSeq1MoveLine(TListItem* item, int step) {
  TKXDataObject* record = Record();
  const int position = KXDataSeq1->IndexOf(item);
  TListItem* neighbour = KXDataSeq1->Item(position + step);
  // Stops at either end of the list and at a line that holds no deed.
  if (!record || !neighbour || !TKXDataSeq::ObjectOf(neighbour)) return;
  // The record goes first: if it refuses the swap, the lines stay too and both keep the same
  // order. Moving position 2 up exchanges it with position 1.
  if (!SwapListDeeds(*record, position, position + step)) return;
  KXDataSeq1->SwapLines(item, neighbour);
  KXDataSeq1->UpdateNumbering(0);
  // The moved deed now sits in the neighbour's line, so the focus follows it and the user can move
  // it on.
  KXDataSeq1->SetItemFocused(neighbour);
  BindSheets();
  // The objects list the deeds' items in the deeds' order.
  SyncObjects(true);
}

// Opens a deed from the list: one that came from XML in the view for imported deeds, any other in
// the dialog for a single deed.
void TFIdentifikaceFrame::KXDataSeq1CreateInterface(TKXBasic* item) {
  TKXDataObject* record = Record();
  auto* deed = dynamic_cast<TKXDataObject*>(item);
  if (!record || !deed) return;
  TKXDataObject* previous = nullptr;
  // Stops at the deed and keeps the one passed just before: the second for the third deed, null
  // for the first. A deed that is not in the list would get the last entry.
  for (TKXDataObject* candidate : titledeed::RecordsOf(record->GetList("Listy vlastnictvi"))) {
    if (candidate == deed) break;
    previous = candidate;
  }
  if (deed->GetBool("IsFromXML"))
    ShowImportedLv(*deed);
  else
    ShowOneDeedDialog(this, *deed, *record, previous, layoutType_);
  RefreshDeedList();
  // Opening a deed is enough to drop the verification, whether or not anything in it was changed.
  SetValidated(false);
  SyncObjects(false);
}

// Makes the page that fits the appraisal's methodology and root data. Without a form or a document
// there is nothing to decide by, and the ordinary page is made.
TWinControl* CreateIdentificationFrame(TForm* owner, TWinControl* parent) {
  TKXForm* form = FormOf(owner);
  TKXReview* appraisal = form ? FindDocumentContext(form) : nullptr;
  if (appraisal) {
    TKXDataObject& root = appraisal->GetRootData();
    // The methodology is the low 16 bits of the stored number, read as signed: 0x00010005 gives 5
    // and 0xFFFF gives -1.
    const std::int16_t methodology = std::int16_t(root.GetDword("Titulni strana.Metodika") & 0xFFFF);
    if (UsesLvIdentificationMode(MethodologySendInfo(methodology), root)) {
      // An installed maker does the whole work, including placing the page in its parent; without
      // one a frame with the missing-feature text takes the place.
      if (const TFcIdentificationMaker& maker = FcIdentificationMaker()) return maker(owner, parent);
      auto* missing = new TMissingIdentificationFrame(form);
      missing->setParent(WidgetOf(parent));
      return WinControlHandle(missing);
    }
  }
  auto* frame = new TFIdentifikaceFrame(form);
  // The frame is built under the form, as its constructor already looks up the document, and only
  // then moves into its place.
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}

// Replaces the maker installed before; an empty one brings the missing-feature frame back.
void InstallFcIdentificationMaker(TFcIdentificationMaker maker) { FcIdentificationMaker() = std::move(maker); }

/*
 * Builds and runs the page on which an appraisal's property is identified by its title deeds. The
 * page stacks a top panel, the area frame, the deed sheets and the verify panel, which Relayout
 * places again whenever one of them may have changed size or visibility. UpdateFromData settles
 * the layout for the property type, then passes the stored "LV mode" through the same handler as a
 * click on the mode buttons. Edits of the area and use of the map withdraw the "IsValidated" mark,
 * which a verification can set again. CreateIdentificationFrame chooses between this page, an
 * installed maker's page and a notice.
 */
#include "identification/forms/IdentifikaceFrame.h"

#include "controls/KXDocumentContext.h"
#include "controls/KXForm.h"
#include "controls/KXWidgetHandles.h"
#include "controls/buttons/KXButton.h"
#include "controls/choices/KXGroupBox.h"
#include "controls/choices/KXRadioButton.h"
#include "controls/images/KXImageList.h"
#include "controls/edits/KXStringEdit.h"
#include "controls/choices/KXSelection.h"
#include "controls/labels/KXLabel.h"
#include "controls/panels/KXPanel.h"
#include "controls/sheet/GridColumn.h"
#include "controls/sheet/KXSheet.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "document/methodology/MethodologyTables.h"
#include "document/methodology/PropertyTypeRules.h"
#include "document/options/OptionGroups.h"
#include "identification/deeds/IdentificationHousekeeping.h"
#include "identification/deeds/IdentificationLayout.h"
#include "identification/deeds/TitleDeedsInUse.h"
#include "identification/forms/FLVKatastrFrame.h"
#include "identification/forms/FLVNemovitosti.h"
#include "identification/forms/ItemDialogControls.h"
#include "identification/forms/ParcelMapHook.h"
#include "identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "review/model/Posudek.h"
#include "review/records/ReviewIdentification.h"
#include "review/records/ReviewObjectsSync.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Shared by the panels and by the whole frame in Relayout; controls placed at fixed positions,
// such as the mode group ending at 900, must fit inside it.
constexpr int kIdentificationWidth = 935;
constexpr int kIdentificationMargin = 6;

// A static inside the function exists from the first call on, so a maker can be installed during
// static initialisation whatever the order of the source files.
TFcIdentificationMaker& FcIdentificationMaker() {
  static TFcIdentificationMaker maker;
  return maker;
}

// A missing option group, or an entry that is not a bool, counts as switched off.
bool BankOfficeOption(const char* path) {
  TKXDataObject* banks = OptionGroup(ogBanky);
  return banks && banks->TestData(path) == dtBool && banks->GetBool(path);
}

TKXPanel* IdentificationPanel(QWidget* parent, const char* name, int height) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->setGeometry(0, 0, kIdentificationWidth, height);
  return panel;
}

// The area frame's band with the deed number: hidden, the location rows move up.
void ShowDeedNumberBand(TFLVKatastrFrame& area, bool shown) {
  area.KXPanel3->setVisible(shown);
  // With a band 30 high and location rows 100 high, the rows start at 30 and the frame is 130
  // high; with the band hidden they start at 0 and it is 100. The enclosing panels and the frame
  // must all get the same height, or the rows are cut off or leave a gap.
  const int band = shown ? area.KXPanel3->height() : 0;
  area.KXPanel4->move(0, band);
  const int height = band + area.KXPanel4->height();
  area.KXPanel2->resize(area.KXPanel2->width(), height);
  area.KXPanel1->resize(area.KXPanel1->width(), height);
  area.resize(area.width(), height);
}

// An unset value means "leave as it is", which differs from false.
void ShowIfSet(QWidget* widget, const std::optional<bool>& shown) {
  if (shown) widget->setVisible(*shown);
}

// The embedded sheets leave out three settings of the sheets elsewhere: no header spans two
// columns, the parcels' area must be given, and choosing a part of town or typing a parcel
// keeps the cell's text until the choice is made.
void DropSheetSettings(TFLVNemovitostiFrame& sheets) {
  for (TKXSheet* sheet : {sheets.KXSheet1, sheets.KXSheet2, sheets.KXSheet3, sheets.KXSheet4, sheets.KXSheet5})
    for (int column = 0; column < sheet->Columns.Count(); ++column) sheet->Columns[column]->HeaderColSpan = 0;
  // These settings go by column position, so a column inserted before one of them would move the
  // setting to the wrong cell.
  sheets.KXSheet3->Columns[6]->AllowedNaN = false;
  sheets.KXSheet2->Columns[0]->SelEraseData = false;
  sheets.KXSheet5->Columns[0]->SelEraseData = false;
}

// The verify button's pictures: 0 verified (a green tick), 1 not verified (an orange mark).
QIcon VerificationMark(const QColor& colour, bool verified) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 14, 14);
  painter.setPen(QPen(Qt::white, 2));
  if (verified) {
    painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 5}}));
  } else {
    painter.drawLine(8, 4, 8, 9);
    painter.drawPoint(8, 12);
  }
  return QIcon(picture);
}

// One list serves every frame. It is drawn on the first call, because a QPixmap needs the running
// application and could not be made during static initialisation.
TCustomImageList* VerificationImages() {
  static TCustomImageList images = [] {
    TCustomImageList list;
    list.Add(VerificationMark(QColor(0x2E, 0x7D, 0x32), true));
    list.Add(VerificationMark(QColor(0xEF, 0x6C, 0x00), false));
    return list;
  }();
  return &images;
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

// The children must exist before the handlers are joined to them and before the first Relayout.
// The frame's own Loaded comes before that of the embedded frames, since they take their record
// from it.
TFIdentifikaceFrame::TFIdentifikaceFrame(QWidget* owner) : TKXRiiFrame(owner) {
  setObjectName("FIdentifikaceFrame");
  BuildTop();
  FLVKatastrFrame1 = new TFLVKatastrFrame(this);
  FLVKatastrFrame1->setObjectName("FLVKatastrFrame1");
  FLVNemovitostiFrame1 = new TFLVNemovitostiFrame(this);
  FLVNemovitostiFrame1->setObjectName("FLVNemovitostiFrame1");
  FLVNemovitostiFrame1->Hint = "Listy vlastnictvi.#0";
  FLVNemovitostiFrame1->IdentFrame = this;
  // The sheets change height by themselves; watching them lets the blocks below follow.
  FLVNemovitostiFrame1->installEventFilter(this);
  DropSheetSettings(*FLVNemovitostiFrame1);
  BuildBottom();

  TFLVKatastrFrame& area = *FLVKatastrFrame1;
  // Assigning OnChangeData replaces the area frame's own handler, so it is kept by value and
  // called first; this page then reacts to a choice already handled there.
  auto ownAreaChange = area.KXSelection4->OnChangeData;
  area.KXSelection4->OnChangeData = [this, ownAreaChange](TKXSelection* sender, std::int32_t value, bool loading) {
    if (ownAreaChange) ownAreaChange(sender, value, loading);
    FLVKatastrFrame1KXSelection4ChangeData(loading);
  };
  for (TKXButton* viewer : {area.KXButton1, area.KXButton3}) viewer->OnClick = [](TKXWinControl*) { ShowMissingFeature(); };
  for (TKXButton* map : {area.KXButton2, area.KXButton4}) map->OnClick = [this](TKXWinControl*) { KXButton4Click(); };

  Loaded();
  // The embedded frames were made before this frame had its record: they take it now, the
  // sheets the first deed, which the identification always has.
  if (TKXDataObject* record = Record()) EnsureOneLv(*record);
  FLVKatastrFrame1->Loaded();
  FLVNemovitostiFrame1->Loaded();
  FLVNemovitostiFrame1->IdentRecord = Record();
  Relayout();
}

void TFIdentifikaceFrame::BuildTop() {
  KXPanel1 = IdentificationPanel(this, "KXPanel1", 64);
  KXPanel2 = IdentificationPanel(KXPanel1, "KXPanel2", 64);
  KXLabel1 = DialogLabelAt(KXPanel2, "KXLabel1", "Nemovité věci jsou zapsány:"_cp, kIdentificationMargin, 6, 200);
  KXGroupBox1 = new TKXGroupBox(KXPanel2);
  KXGroupBox1->setObjectName("KXGroupBox1");
  // The group is tied to "LV mode" in the record, and the Index of each button below is the value
  // it stands for: 0 is the single deed that KXButton1Click tests for.
  KXGroupBox1->Reference = "LV mode";
  KXGroupBox1->SetHideBorder(true);
  KXGroupBox1->setGeometry(210, 2, 690, 28);
  KXGroupBox1->OnChangeData = [this](TKXGroupBox*, std::int32_t value, bool loading) {
    KXGroupBox1ChangeData(value, loading);
  };
  const std::pair<const char*, int> modes[] = {
      {"Na jednom LV", 0}, {"Na více LV v jednom k.ú"_cp, 1}, {"Na více LV v různých k.ú."_cp, 2}};
  // The members are filled through their addresses, so this order must match that of the modes;
  // the buttons land at 4, 229 and 454.
  TKXRadioButton** buttons[] = {&KXRadioButton1, &KXRadioButton2, &KXRadioButton3};
  for (int i = 0; i < 3; ++i) {
    auto* button = new TKXRadioButton(KXGroupBox1);
    button->setObjectName(QString("KXRadioButton%1").arg(i + 1));
    button->SetText(modes[i].first);
    button->Index = modes[i].second;
    button->setGeometry(4 + i * 225, 4, 220, 20);
    *buttons[i] = button;
  }
  KXLabel3 = DialogLabelAt(KXPanel2, "KXLabel3", "Vložit LV:"_cp, kIdentificationMargin, 36, 200);
  KXButton2 = DialogButtonAt(KXPanel2, "KXButton2", "z XML souboru ", 214, 34, 160);
  KXButton3 = DialogButtonAt(KXPanel2, "KXButton3", "z WSDP do KN", 384, 34, 160);
  KXButton6 = DialogButtonAt(KXPanel2, "KXButton6", "z nahlížení do KN"_cp, 554, 34, 160);
  for (TKXButton* load : {KXButton2, KXButton3, KXButton6}) load->OnClick = [](TKXWinControl*) { ShowMissingFeature(); };
}

void TFIdentifikaceFrame::BuildBottom() {
  KXPanel7 = IdentificationPanel(this, "KXPanel7", 44);
  KXPanel8 = IdentificationPanel(KXPanel7, "KXPanel8", 44);
  KXButton1 = DialogButtonAt(KXPanel8, "KXButton1", "Ověřit v katastru nemovitostí"_cp, kIdentificationMargin, 8, 330);
  KXButton1->Images = VerificationImages();
  // Picture 1 is the unverified mark; UpdateFromData replaces it once the record's stored state is
  // known.
  KXButton1->SetImageIndex(1);
  KXButton1->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
}

// The event is only observed: it still goes to the base class, so the sheets handle it as usual.
bool TFIdentifikaceFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FLVNemovitostiFrame1 && (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
                                          event->type() == QEvent::Hide))
    Relayout();
  return TKXRiiFrame::eventFilter(watched, event);
}

// Stacks the blocks from the top with a gap of 4: the 64 high top panel puts the next block at 68,
// and a hidden block takes no room. A call that arrives while the blocks are being placed returns
// at once, which keeps events from the layout itself from starting it again.
void TFIdentifikaceFrame::Relayout() {
  if (relayingOut_) return;
  relayingOut_ = true;
  int top = 0;
  for (QWidget* block : {static_cast<QWidget*>(KXPanel1), static_cast<QWidget*>(FLVKatastrFrame1),
                         static_cast<QWidget*>(FLVNemovitostiFrame1), static_cast<QWidget*>(KXPanel7)}) {
    // isHidden tells whether the block itself was hidden. isVisible would also be false while the
    // page is not yet on screen, and the layout would then come out empty.
    if (block->isHidden()) continue;
    block->move(0, top);
    top += block->height() + 4;
  }
  resize(kIdentificationWidth, top);
  relayingOut_ = false;
}

TKXDataObject* TFIdentifikaceFrame::Record() const { return GetDataObject(); }

// Null when no appraisal is found for this frame; the callers here either test it or pass it on.
TKXReview* TFIdentifikaceFrame::Appraisal() { return FindDocumentContext(this); }

// Ties the sheets to the record's first deed and rereads them. It is needed after steps that may
// have changed the deeds, such as a new mode or the map.
void TFIdentifikaceFrame::BindSheets() {
  TKXDataObject* record = Record();
  if (!record) return;
  FLVNemovitostiFrame1->Hint = "Listy vlastnictvi.#0";
  FLVNemovitostiFrame1->TakeData(record, nullptr);
  FLVNemovitostiFrame1->IdentRecord = record;
  FLVNemovitostiFrame1->ReloadSheets();
}

// Brings the page in line with the record and property type. The group, the record and the layout
// type have to be in place before the mode handler is called, because that handler works with
// them.
void TFIdentifikaceFrame::UpdateFromData(std::uint16_t propertyType, std::uint8_t, std::uint8_t,
                                         std::uint16_t methodologyCode) {
  TKXDataObject* record = Record();
  if (!record) return;
  propertyGroup_ = std::uint8_t(PropertyTypeGroup(std::int16_t(propertyType)));
  FLVKatastrFrame1->EditsOneDeed = false;
  FLVNemovitostiFrame1->IdentRecord = record;
  FLVNemovitostiFrame1->PrevLv = nullptr;
  FLVNemovitostiFrame1->IdentFrame = this;
  TKXReview* appraisal = Appraisal();
  // Without an appraisal or a title page the property counts as having no building right.
  TKXDataObject* titlePage = appraisal ? appraisal->GetRootData().GetDataObject("Titulni strana") : nullptr;
  const bool withRight = titlePage && HasBuildingRight(*titlePage);
  const IdentificationLayout layout =
      ChooseIdentificationLayout(*record, propertyType, std::int16_t(methodologyCode), withRight);
  KXRadioButton1->setVisible(layout.singleDeedChoice);
  // The layout choice may have raised the mode in the record, so the buttons read it again.
  if (layout.modeRaised) KXGroupBox1->GetData();
  if (layout.deedNumberBand) ShowDeedNumberBand(*FLVKatastrFrame1, *layout.deedNumberBand);
  layoutType_ = layout.layoutType;
  FLVNemovitostiFrame1->SetLvFormType(layoutType_);
  // The mode handler runs after the layout's own band setting, so a band given by the mode view
  // has the last word.
  KXGroupBox1ChangeData(record->GetByte("LV mode"), true);
  SetValidated(record->GetBool("IsValidated"));
}

// Applies a deed mode to the record and the page. The loading flag is ignored, so loading a record
// and clicking a button lead to the same view.
void TFIdentifikaceFrame::KXGroupBox1ChangeData(std::int32_t mode, bool) {
  TKXDataObject* record = Record();
  if (!record) return;
  FLVKatastrFrame1->IdentRecord = record;
  FLVNemovitostiFrame1->IdentRecord = record;
  // A pointer to a deed from before the change must not be used afterwards.
  FLVNemovitostiFrame1->PrevLv = nullptr;
  // Either of the bank options is enough to count as internal.
  const bool internal = BankOfficeOption("HB.IsInterni") || BankOfficeOption("HB.IsAdmin");
  const LvModeView view = ChangeLvMode(*record, std::uint32_t(mode), propertyGroup_, internal);
  TFLVKatastrFrame& area = *FLVKatastrFrame1;
  ShowIfSet(&area, view.areaFrame);
  ShowIfSet(area.KXButton3, view.insertFromViewer);
  ShowIfSet(area.KXButton1, view.addFromViewer);
  ShowIfSet(area.KXButton4, view.areaMapButton);
  if (view.deedNumberBand) ShowDeedNumberBand(area, *view.deedNumberBand);
  // The edits are reread when the view asks for it, as they would otherwise go on showing the
  // values from before the mode change.
  if (view.rereadAreaEdits) area.RefreshControls();
  BindSheets();
  ShowIfSet(FLVNemovitostiFrame1, view.sheets);
  if (view.sheets.value_or(false)) FLVNemovitostiFrame1->CollapseDetailPanels();
  // Only the sheets are watched by the event filter, so a change to the area frame needs this
  // call.
  Relayout();
}

// A new area makes the earlier verification worthless, so it is reset in the appraisal and on the
// button, and the location is copied to the deeds before the sheets reread them. Values set while
// loading are skipped, or opening a document would lose its verified state.
void TFIdentifikaceFrame::FLVKatastrFrame1KXSelection4ChangeData(bool fromLoaded) {
  TKXDataObject* record = Record();
  if (fromLoaded || !record) return;
  if (TKXReview* appraisal = Appraisal()) ResetIdentificationValidation(*appraisal, true);
  CopyLocationToLvs(*record);
  FLVNemovitostiFrame1->ReloadSheets();
  SetValidated(false);
}

// Writes the flag and changes picture and caption together, so the button shows what the record
// holds. Without a record only the button changes.
void TFIdentifikaceFrame::SetValidated(bool validated) {
  if (TKXDataObject* record = Record()) record->SetBool("IsValidated", validated);
  KXButton1->SetImageIndex(validated ? 0 : 1);
  KXButton1->SetCaption(validated ? "Úspěšně ověřeno v katastru nemovitostí"_cp : "Ověřit v katastru nemovitostí"_cp);
  KXButton1->update();
}

// Carries the deeds' content over to the appraisal's land and building objects; the unit overview
// takes part only after a verification, not after the map.
void TFIdentifikaceFrame::SyncObjects(bool withUnitOverview) {
  TKXReview* appraisal = Appraisal();
  SyncLandObjectsWithLv(appraisal);
  if (withUnitOverview) SyncUnitOverviewWithLv(appraisal);
  SyncBuildingObjectsWithLv(appraisal);
}

// Verification ends in one of three ways: problems are shown and the mark is withdrawn, open items
// are put to the user as a question, or the mark is set at once. The window is closed off, the
// page enabled and the objects synchronised in each of them.
void TFIdentifikaceFrame::KXButton1Click() {
  TKXDataObject* record = Record();
  TKXReview* appraisal = Appraisal();
  if (!record || !appraisal) return;
  std::vector<AnsiString> messages;
  TKXList* deeds = record->GetList("Listy vlastnictvi");
  // With a single deed the location is edited in the area frame, on the record itself, so the
  // first deed gets it before the check.
  if (record->GetByte("LV mode") == 0 && deeds && deeds->GetCount() > 0)
    if (TKXDataObject* first = titledeed::RecordAt(deeds, 0)) CopyLocationToLv(*first, *record);
  // The registry pumps messages while it answers; nothing of the page may change meanwhile.
  setEnabled(false);
  if (!ValidateIdentificationInCadastre(*appraisal, messages)) {
    KatastrEvalWindow().ShowProblems(messages);
    SetValidated(false);
  } else if (CollectManualItems(*appraisal, messages)) {
    AnsiString question;
    // The line break goes before every line but the first, so "A" and "B" become "A\nB" without an
    // empty line at the end.
    for (const AnsiString& line : messages) question += (question.empty() ? "" : "\n") + line;
    // Only a plain yes counts as verified.
    SetValidated(ShowMessageBox(question, "Upozornění programu Taxaro"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES);
  } else {
    SetValidated(true);
  }
  KatastrEvalWindow().EndItems();
  setEnabled(true);
  SyncObjects(true);
  FLVNemovitostiFrame1->ReloadSheets();
}

void TFIdentifikaceFrame::KXButton4Click() {
  TKXReview* appraisal = Appraisal();
  TKXDataObject* record = Record();
  if (!appraisal || !record) return;
  if (TParcelMapService* map = ParcelMapService()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ParcelMapIds parcels = CollectParcelMapIds(appraisal->GetRootData());
    // The wait cursor covers just the collecting of parcels; it is taken back before the map
    // opens, where the user needs the normal one.
    QApplication::restoreOverrideCursor();
    AnsiString error;
    if (!map->ShowParcelMap(window(), *appraisal, parcels, error))
      ShowMessageBox(error, "Informace programu Taxaro", MB_OK | MB_ICONWARNING);
  } else {
    ShowMissingFeature();
  }
  // From here on the steps run whether the map was shown, failed or is not installed: the sheets
  // are bound again, the verification is withdrawn and the mode is applied afresh.
  BindSheets();
  SetValidated(false);
  SyncObjects(false);
  KXGroupBox1ChangeData(record->GetByte("LV mode"), true);
}

// Chooses the page by the title page's methodology. Without a form or an appraisal there is
// nothing to ask, and the ordinary page is made.
TWinControl* CreateIdentificationFrame(TForm* owner, TWinControl* parent) {
  TKXForm* form = FormOf(owner);
  TKXReview* appraisal = form ? FindDocumentContext(form) : nullptr;
  if (appraisal) {
    TKXDataObject& root = appraisal->GetRootData();
    // Only the low 16 bits are the code: 0x00010005 gives 5.
    const std::int16_t methodology = std::int16_t(root.GetDword("Titulni strana.Metodika") & 0xFFFF);
    if (UsesLvIdentificationMode(MethodologySendInfo(methodology), root)) {
      // The maker is asked first; the notice is the fallback as long as none is installed.
      if (const TFcIdentificationMaker& maker = FcIdentificationMaker()) return maker(owner, parent);
      auto* missing = new TMissingIdentificationFrame(form);
      missing->setParent(WidgetOf(parent));
      return WinControlHandle(missing);
    }
  }
  auto* frame = new TFIdentifikaceFrame(form);
  frame->setParent(WidgetOf(parent));
  return WinControlHandle(frame);
}

// A later call replaces the maker for pages created from then on; existing pages stay as they are.
void InstallFcIdentificationMaker(TFcIdentificationMaker maker) { FcIdentificationMaker() = std::move(maker); }

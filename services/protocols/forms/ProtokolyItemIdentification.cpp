// The protocol editor's identification pages, "Identifikace nemovité věci": a change of the
// property's identification since the appraisal, recorded in the protocol's own identification
// records ("IdentCasual" for title deeds, "IdentXML" for a functional unit). The appraisal's
// identification is only read.

#include "services/protocols/forms/ProtokolyItem.h"

#include "framework/controls/KXFocusNavigation.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/lists/KXDataSeq.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/BankSectionRules.h"
#include "framework/document/KXConfig.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/identification/deeds/IdentificationLayout.h"
#include "appraisal/identification/forms/FLVNemovitosti.h"
#include "appraisal/identification/forms/IdentifikaceFrame.h"
#include "appraisal/identification/verification/KatastrEvalWindow.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "services/protocols/editor/ProtocolIdentification.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewIdentification.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

// Hides the tab rather than removing the page, so the page keeps its index and its contents and
// can be shown again at any time.
void SetPageShown(TKXPageControl& pages, QWidget* page, bool shown) {
  pages.setTabVisible(pages.indexOf(page), shown);
}

}  // namespace

// Creates the named record in the protocol on first request and returns the stored one afterwards.
// The second lookup fetches the record that was just made, so callers get a reference and need no
// null check.
TKXDataObject& TFProtokolyItem::IdentificationRecord(const char* item) {
  TKXDataObject& protocol = Protocol();
  if (!protocol.GetDataObject(item)) protocol.CreateDataObject(item, TKXDataObject::kNoIndex);
  return *protocol.GetDataObject(item);
}

// Both pages carry the same caption because ShowIdentificationPages shows at most one of them.
// They start hidden, and the page-change handler is connected after that, so hiding them here does
// not call it.
void TFProtokolyItem::BuildIdentificationPages() {
  const AnsiString caption = "Identifikace nemovité věci"_cp;
  TabSheet6 = KXPageControl1->AddPage(caption);
  TabSheet6->setObjectName("TabSheet6");
  TabSheet7 = KXPageControl1->AddPage(caption);
  TabSheet7->setObjectName("TabSheet7");
  SetPageShown(*KXPageControl1, TabSheet6, false);
  SetPageShown(*KXPageControl1, TabSheet7, false);
  connect(KXPageControl1, &QTabWidget::currentChanged, this, [this] { KXPageControl1Change(); });
}

// Climbs the parent chain from the control itself, so a page counts as lying on itself. The climb
// stops at this window or at the top, and a null control gives false.
bool TFProtokolyItem::OnIdentificationPage(const QObject* control) const {
  for (const QObject* parent = control; parent && parent != this; parent = parent->parent())
    if (parent == TabSheet6 || parent == TabSheet7) return true;
  return false;
}

// Worked out afresh from the methodology and the appraisal's root data on each call, so the answer
// is not cached when either changes.
bool TFProtokolyItem::FunctionalUnitMode() const {
  return UsesLvIdentificationMode(MethodologySendInfo(methodology_), review_->GetRootData());
}

void TFProtokolyItem::KXCheckBox4ChangeData(bool) {
  // While the window loads it does not know the appraisal's property yet; the set-up shows the
  // page the stored switch asks for.
  if (!setUp_) return;
  // The handler's argument is ignored. The stored switch decides, so the pages follow the
  // protocol's data and not the control's momentary state.
  ShowIdentificationPages(Protocol().GetBool("Prot Identifikace"));
}

// Picks the page from the switch and the property: shown with a functional unit gives TabSheet6,
// shown without one gives TabSheet7, and not shown hides both. Hiding leaves the identification
// record in place.
void TFProtokolyItem::ShowIdentificationPages(bool shown) {
  const bool unit = shown && FunctionalUnitMode();
  const bool deeds = shown && !unit;
  // The record, the frame and its layout have to be ready before the deeds page becomes visible.
  if (deeds) PrepareCasualIdentification();
  SetPageShown(*KXPageControl1, TabSheet6, unit);
  SetPageShown(*KXPageControl1, TabSheet7, deeds);
  // The state is written back, so a caller that passes its own value also updates the stored
  // switch.
  Protocol().SetBool("Prot Identifikace", shown);
}

// Builds the frame once, on first need, but works out the layout on each call, so a changed
// property type or LV mode takes effect when the page is shown again.
void TFProtokolyItem::PrepareCasualIdentification() {
  TKXDataObject& identification = IdentificationRecord("IdentCasual");
  if (!FIdentifikaceFrame1) {
    // The frame binds to the record the window holds for its next frame.
    SetFrameData(nullptr, &identification, nullptr);
    FIdentifikaceFrame1 = new TFIdentifikaceFrame(this);
    FIdentifikaceFrame1->setObjectName("FIdentifikaceFrame1");
    FIdentifikaceFrame1->KXButton1->OnClick = [this](TKXWinControl*) { FIdentifikaceFrame1KXButton1Click(); };
    auto* scroll = new TKXScrollBox(TabSheet7);
    scroll->setObjectName("IdentificationScroll");
    scroll->setWidget(FIdentifikaceFrame1);
    (new QVBoxLayout(TabSheet7))->addWidget(scroll);
    FIdentifikaceFrame1->show();
  }
  TKXDataObject& root = review_->GetRootData();
  TKXDataObject* titlePage = root.GetDataObject("Titulni strana");
  // Without a title page the building right counts as absent.
  const bool buildingRight = titlePage && HasBuildingRight(*titlePage);
  const LvFormLayout layout = LvFormLayoutOf(std::uint16_t(propertyType_), group_,
                                             identification.GetByte("LV mode"), buildingRight);
  identification.SetByte("LV form type", layout.formType);
  // Integer division keeps the tens of the type: 25 gives 2 and 39 gives 3, which count as units,
  // while 40 gives 4 and does not. Other types pass no value for the region panel instead of
  // false.
  const std::uint32_t typeGroup = std::uint16_t(propertyType_) / 10;
  const bool units = typeGroup == 2 || typeGroup == 3;
  FIdentifikaceFrame1->LayOutFor(std::uint16_t(propertyType_), layout.sheetLayout,
                                 units ? std::optional<bool>(layout.regionPanelShown) : std::nullopt);
}

// Checks the protocol's own identification against the cadastre and shows the outcome in the
// frame. Without a built frame or a stored record it does nothing.
void TFProtokolyItem::FIdentifikaceFrame1KXButton1Click() {
  TKXDataObject* identification = Protocol().GetDataObject("IdentCasual");
  if (!FIdentifikaceFrame1 || !identification) return;
  TKXList* deeds = identification->GetList("Listy vlastnictvi");
  // Runs in LV mode 0 when at least one deed is listed, and touches the first deed alone; a first
  // item without data is skipped.
  if (identification->GetByte("LV mode") == 0 && deeds && deeds->GetCount() > 0)
    if (auto* first = static_cast<TKXDataObject*>(deeds->GetItem(0)->GetInternalData()))
      CopyLocationToLv(*first, *identification);
  std::vector<AnsiString> problems;
  // The registry pumps messages while it answers; nothing of the page may change meanwhile.
  DisableKeepingFocus(FIdentifikaceFrame1);
  if (ValidateProtocolIdentificationInCadastre(*review_, problems, *identification)) {
    FIdentifikaceFrame1->SetValidated(true);
  } else {
    KatastrEvalWindow().ShowProblems(problems);
    FIdentifikaceFrame1->SetValidated(false);
  }
  // Closes the window's items after success and failure alike.
  KatastrEvalWindow().EndItems();
  // Undoes the disabling above. There is no return between the two, and one added there would
  // leave the frame disabled.
  FIdentifikaceFrame1->setEnabled(true);
  FIdentifikaceFrame1->KXDataSeq1->UpdateAllLines();
  FIdentifikaceFrame1->KXDataSeq1->update();
  // These follow either result of the check. The sheets are reloaded last, so they show the state
  // after the synchronisation.
  SyncLandObjectsWithLv(review_);
  SyncUnitOverviewWithLv(review_);
  SyncBuildingObjectsWithLv(review_);
  FIdentifikaceFrame1->FLVNemovitostiFrame1->ReloadSheets();
}

// Reloads the sheets whenever the deeds page comes to the front. The frame is tested first because
// it does not exist until that page has been prepared.
void TFProtokolyItem::KXPageControl1Change() {
  if (FIdentifikaceFrame1 && KXPageControl1->currentWidget() == TabSheet7) {
    FIdentifikaceFrame1->FLVNemovitostiFrame1->ReloadSheets();
    FIdentifikaceFrame1->FLVNemovitostiFrame1->update();
  }
}

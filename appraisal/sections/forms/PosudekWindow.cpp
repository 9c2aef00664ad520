#include "PosudekWindow.h"

#include "AppraisalWindowServices.h"
#include "Rpriiframe.h"

#include "appraisal/sections/window/SectionNavigation.h"
#include "framework/controls/KXWidgetHandles.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/records/ReviewObjectsSync.h"

#include <QApplication>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

TKXReview* pendingPosudekDocument = nullptr;

// The frame of a page whose own frame is not part of the program yet.
class TEmptySectionFrame : public TKXRiiFrame {
 public:
  explicit TEmptySectionFrame(QWidget* owner) : TKXRiiFrame(owner) { Loaded(); }
};

// A section that goes is hidden at once and deleted once the event that led here has been
// handled, since that event may come from inside it.
void FreeSectionWidget(QWidget* widget) {
  if (!widget) return;
  widget->hide();
  widget->deleteLater();
}

int SectionZoom() { return Globals ? Globals->ZoomPercentage : 100; }

// The message of the failure being handled.
AnsiString SectionFailureReason() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

void SetPendingPosudekDocument(TKXReview* document) { pendingPosudekDocument = document; }

TKXReview* PendingPosudekDocument() { return pendingPosudekDocument; }

TFPosudek::TFPosudek(QWidget* owner) : TKXForm(owner) {
  if (pendingPosudekDocument) document_ = std::exchange(pendingPosudekDocument, nullptr);
  OnClose = [this](TKXForm* sender, TCloseAction& action) { FormClose(sender, action); };
  OnCloseQuery = [this](TKXForm* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// The section goes with the window as a child widget.
TFPosudek::~TFPosudek() = default;

void TFPosudek::FormClose(TKXForm*, TCloseAction& action) { action = caFree; }

void TFPosudek::FormCloseQuery(TKXForm*, bool& canClose) {
  canClose = true;
  if (document_) AppraisalWindowServices().AskBeforeClosing(*this, *document_, canClose);
}

TFPosudek::BuildingSection::BuildingSection(TFPosudek& window) : window_(window) {
  window_.busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

TFPosudek::BuildingSection::~BuildingSection() {
  RestoreCursor();
  window_.busy_ = false;
}

void TFPosudek::BuildingSection::RestoreCursor() {
  if (cursorSet_) QApplication::restoreOverrideCursor();
  cursorSet_ = false;
}

bool TFPosudek::CommitSectionEdit() { return CommitActiveEdit(this); }

void TFPosudek::DetachEditorCommands() { AppraisalWindowServices().DisableEditorCommands(); }

void TFPosudek::FreeCurrentSection() {
  bool objectsSynced = false;
  // Sections kept aside show the objects as they were: only a sync that changed them frees those.
  // The status bar follows the rebuilt objects at once, as after the deed's own edits.
  if (auto* section = dynamic_cast<TKXRiiFrame*>(sectionFrame_.data());
      section && section->SyncObjectsWhenLeft() && document_)
    objectsSynced = SyncObjectsAfterIdentificationEdit(this, document_, true);
  if (objectsSynced) {
    FreeSectionWidget(sectionFrame_);
    FreeSectionWidget(sectionControl_);
    FreeKeptSections();
  } else if (!sectionBinding_.page) {
    FreeSectionWidget(sectionFrame_);
    FreeSectionWidget(sectionControl_);
  } else if (sectionFrame_ || sectionControl_) {
    for (QPointer<QWidget>* section : {&sectionFrame_, &sectionControl_})
      if (QWidget* widget = *section) widget->hide();
    SectionBinding left = sectionBinding_;
    left.changeCount = document_ ? document_->ChangeCount() : 0;
    kept_.push_back({left, sectionFrame_, sectionControl_});
  }
  sectionFrame_ = nullptr;
  sectionControl_ = nullptr;
  FreeStaleKeptSections();
}

void TFPosudek::FreeKeptSections() {
  for (KeptSection& kept : kept_) {
    FreeSectionWidget(kept.frame);
    FreeSectionWidget(kept.control);
  }
  kept_.clear();
  // The section on screen is freed when it is left.
  sectionBinding_.page = nullptr;
}

// Pages are replaced only with the methodology, which marks the appraisal changed: a kept
// section of the same change count still has its page, and pages that are listed now are
// alive; nothing else is looked at through a page.
void TFPosudek::KeepSectionsOfListedPages() {
  const std::vector<TKXReviewInterfaceItem*> listed =
      document_ ? ListedSections(document_->InterfaceItems()) : std::vector<TKXReviewInterfaceItem*>{};
  const auto isListed = [&listed](const TKXReviewInterfaceItem* page) {
    return std::find(listed.begin(), listed.end(), page) != listed.end();
  };
  std::erase_if(kept_, [&](KeptSection& kept) {
    if (isListed(kept.binding.page)) return false;
    FreeSectionWidget(kept.frame);
    FreeSectionWidget(kept.control);
    return true;
  });
  if (!isListed(sectionBinding_.page)) sectionBinding_.page = nullptr;
}

bool TFPosudek::StillFits(const SectionBinding& binding) {
  const std::uint64_t changeCount = document_ ? document_->ChangeCount() : 0;
  return binding.changeCount == changeCount && binding == BindingNow(*binding.page, binding.parent);
}

void TFPosudek::FreeStaleKeptSections() {
  std::erase_if(kept_, [this](KeptSection& kept) {
    if ((kept.frame || kept.control) && StillFits(kept.binding)) return false;
    FreeSectionWidget(kept.frame);
    FreeSectionWidget(kept.control);
    return true;
  });
}

TFPosudek::SectionBinding TFPosudek::BindingNow(TKXReviewInterfaceItem& page, QWidget* parent) {
  return {&page,
          page.dataFrame,
          page.pageFrame,
          parent,
          SectionDataObject(GetDataObject(), page),
          page.propertyType,
          page.buildingType,
          page.flag,
          page.methodologyCode,
          SectionZoom(),
          document_ ? document_->ChangeCount() : 0};
}

void TFPosudek::OpenPageSection(TKXReviewInterfaceItem& page, QWidget* parent) {
  sectionRebound_ = RebindKeptSection(page);
  if (!sectionRebound_) BuildSection(page, parent);
}

// The kept section left the screen unchanged with the appraisal; its controls still reload
// their values, since building another page may have stored values computed anew (the sum a
// yield method takes from the buildings) that this one shows.
bool TFPosudek::RebindKeptSection(TKXReviewInterfaceItem& page) {
  FreeStaleKeptSections();
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const KeptSection& k) { return k.binding.page == &page; });
  if (kept == kept_.end()) return false;
  sectionFrame_ = kept->frame;
  sectionControl_ = kept->control;
  sectionBinding_ = kept->binding;
  kept_.erase(kept);
  if (auto* frame = dynamic_cast<TKXCustomFrame*>(sectionFrame_.data())) frame->RefreshControls();
  if (auto* control = dynamic_cast<TKXCustomFrame*>(sectionControl_.data())) control->RefreshControls();
  return true;
}

// The record is held for the next frame only while the factory runs: what no frame took
// stays for no later frame, also when the factory fails.
void TFPosudek::BuildSection(TKXReviewInterfaceItem& page, QWidget* parent) {
  sectionBinding_ = BindingNow(page, parent);
  SetFrameData(parent, sectionBinding_.record, nullptr);
  try {
    if (page.dataFrame) {
      sectionFrame_ = WidgetOf(page.dataFrame(FormHandle(this), WinControlHandle(parent)));
    } else if (page.pageFrame) {
      sectionControl_ = WidgetOf(page.pageFrame(FormHandle(this), WinControlHandle(parent)));
    }
    if (!sectionFrame_ && !sectionControl_) sectionFrame_ = new TEmptySectionFrame(this);
  } catch (...) {
    SetFrameData(nullptr, nullptr, nullptr);
    throw;
  }
  SetFrameData(nullptr, nullptr, nullptr);
  if (auto* frame = dynamic_cast<TKXRiiFrame*>(sectionFrame_.data()))
    frame->UpdateFromData(page.propertyType, page.buildingType, page.flag, page.methodologyCode);
}

void TFPosudek::PresentSection() {
  QWidget* section = sectionFrame_ ? sectionFrame_.data() : sectionControl_.data();
  if (!section) return;
  if (!sectionRebound_) {
    section->move(0, 0);
    const int zoom = SectionZoom();
    if (zoom > 0 && zoom != 100) ScaleControlBy(section, zoom, 100);
  }
  section->show();
  if (section->focusPolicy() != Qt::NoFocus) section->setFocus();
}

AnsiString NavigationFailureText(const char* reason) {
  return AnsiString("Došlo k neočekávané chybě při vytváření navigačního panelu.\r\n"
                    "Vytváření navigačního panelu skončilo s chybou: ["_cp) +
         reason + "].";
}

AnsiString SectionFailureText(const AnsiString& caption, const char* reason) {
  return AnsiString("Došlo k neočekávané chybě při vytváření rámce "_cp) + caption +
         ".\r\nVytváření rámce skončilo s chybou: ["_cp + reason + "].";
}

void ShowNavigationFailure() {
  ShowMessageBox(NavigationFailureText(SectionFailureReason().c_str()), "Upozornění"_cp, MB_ICONWARNING);
}

void ShowSectionFailure(const AnsiString& caption) {
  ShowMessageBox(SectionFailureText(caption, SectionFailureReason().c_str()), "Upozornění"_cp, MB_ICONWARNING);
}

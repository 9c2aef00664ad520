/*
 * Hosts one section of an appraisal at a time in a window. The document reaches the window through
 * a module-level pointer that the constructor takes and clears. A section is built by its page's
 * factory, which finds its record through SetFrameData, and is then placed, zoomed and shown by
 * PresentSection. FreeCurrentSection undoes this, bringing the document's objects into line with
 * the title deeds first when the frame asks for it. Closing and the editor tool bar are passed on
 * to the installed window services.
 */
#include "PosudekWindow.h"

#include "AppraisalWindowServices.h"
#include "Rpriiframe.h"

#include "appraisal/window/SectionNavigation.h"
#include "controls/KXWidgetHandles.h"
#include "document/methodology/MethodologyRegistry.h"
#include "framework/KXConfig.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "review/model/Posudek.h"
#include "review/records/ReviewObjectsSync.h"

#include <QApplication>

#include <exception>
#include <utility>

namespace {

// Holds a document between SetPendingPosudekDocument and the next window's constructor, which
// empties it again.
TKXReview* pendingPosudekDocument = nullptr;

// The frame of a page whose own frame is not part of the program yet.
class TEmptySectionFrame : public TKXRiiFrame {
 public:
  explicit TEmptySectionFrame(QWidget* owner) : TKXRiiFrame(owner) { Loaded(); }
};

// The message of the failure being handled.
AnsiString SectionFailureReason() {
  // Rethrows the exception in flight to sort it by type, so it may run only inside a catch
  // handler; with no exception active, "throw;" ends the program. An exception not derived from
  // std::exception gives an empty reason.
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
  // The exchange empties the slot, so a second window built later does not pick up the same
  // document.
  if (pendingPosudekDocument) document_ = std::exchange(pendingPosudekDocument, nullptr);
  OnClose = [this](TKXForm* sender, TCloseAction& action) { FormClose(sender, action); };
  OnCloseQuery = [this](TKXForm* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
}

// The section goes with the window as a child widget.
TFPosudek::~TFPosudek() = default;

void TFPosudek::FormClose(TKXForm*, TCloseAction& action) { action = caFree; }

void TFPosudek::FormCloseQuery(TKXForm*, bool& canClose) {
  // Set first, so that a window without a document closes unasked.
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

// Qt stacks its override cursors, so each set needs exactly one restore. The flag lets the cursor
// be restored early, with the destructor's call then doing nothing.
void TFPosudek::BuildingSection::RestoreCursor() {
  if (cursorSet_) QApplication::restoreOverrideCursor();
  cursorSet_ = false;
}

bool TFPosudek::CommitSectionEdit() { return CommitActiveEdit(this); }

void TFPosudek::DetachEditorCommands() { AppraisalWindowServices().DisableEditorCommands(); }

// The section is hidden at once and deleted once the event that led here has been handled,
// since that event may come from inside it.
void TFPosudek::FreeCurrentSection() {
  // Has to come before the loop below, which clears the pointer to the frame. A section held in
  // sectionControl_ is not asked.
  if (QWidget* frame = sectionFrame_) {
    auto* section = dynamic_cast<TKXRiiFrame*>(frame);
    if (section && section->SyncObjectsWhenLeft() && document_) {
      SyncLandObjectsWithLv(document_);
      SyncUnitOverviewWithLv(document_);
      SyncBuildingObjectsWithLv(document_);
    }
  }
  // A QPointer turns null when its widget is destroyed elsewhere, so such a section is skipped
  // here. Both pointers are cleared at once, although the widgets live until the event loop
  // deletes them.
  for (QPointer<QWidget>* section : {&sectionFrame_, &sectionControl_}) {
    if (QWidget* widget = *section) {
      widget->hide();
      widget->deleteLater();
    }
    *section = nullptr;
  }
}

// The record is held for the next frame only while the factory runs: what no frame took
// stays for no later frame, also when the factory fails.
void TFPosudek::BuildSection(TKXReviewInterfaceItem& page, QWidget* parent) {
  SetFrameData(parent, SectionDataObject(GetDataObject(), page), nullptr);
  try {
    if (page.dataFrame) {
      sectionFrame_ = WidgetOf(page.dataFrame(FormHandle(this), WinControlHandle(parent)));
    } else if (page.pageFrame) {
      sectionControl_ = WidgetOf(page.pageFrame(FormHandle(this), WinControlHandle(parent)));
    }
    // Covers a page with no factory as well as a factory that returned nothing, so a successful
    // build leaves something to show.
    if (!sectionFrame_ && !sectionControl_) sectionFrame_ = new TEmptySectionFrame(this);
  } catch (...) {
    SetFrameData(nullptr, nullptr, nullptr);
    throw;
  }
  SetFrameData(nullptr, nullptr, nullptr);
  // Reaches the empty frame too, but not a section in sectionControl_, for which the cast gives
  // null.
  if (auto* frame = dynamic_cast<TKXRiiFrame*>(sectionFrame_.data()))
    frame->UpdateFromData(page.propertyType, page.buildingType, page.flag, page.methodologyCode);
}

void TFPosudek::PresentSection() {
  QWidget* section = sectionFrame_ ? sectionFrame_.data() : sectionControl_.data();
  if (!section) return;
  section->move(0, 0);
  // The zoom is a percentage: 125 scales the section by 125/100, while 100, zero and negative
  // values leave its size alone.
  const int zoom = Globals ? Globals->ZoomPercentage : 100;
  if (zoom > 0 && zoom != 100) ScaleControlBy(section, zoom, 100);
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

// Call it from a catch block, as the reason is read from the exception being handled; the same
// holds for ShowSectionFailure.
void ShowNavigationFailure() {
  ShowMessageBox(NavigationFailureText(SectionFailureReason().c_str()), "Upozornění"_cp, MB_ICONWARNING);
}

void ShowSectionFailure(const AnsiString& caption) {
  ShowMessageBox(SectionFailureText(caption, SectionFailureReason().c_str()), "Upozornění"_cp, MB_ICONWARNING);
}

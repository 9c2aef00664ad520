/*
 * Opens the page of one valuation approach, either as a list of objects or as a single object with
 * its method frame. BuildApproachPage looks the page up in a table, finds or creates the object of
 * the section, and announces its method before it makes the frame, because the frame's constructor
 * already needs it. The frame then replaces the method frame under its header at each change of
 * variant. The records a new frame is to work on are handed over through the form's SetFrameData,
 * so they have to be set before that frame is created.
 */
#include "ObjektTrhFrame.h"

#include "OceneniSeznamFrame.h"

#include "appraisal/sections/approach/ApproachObjects.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXScrollBox.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "appraisal/document/options/OptionGroups.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PendingValuation.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <algorithm>

namespace {

constexpr int kTrhNoZoom = 100;

// Accepts 1 to 999 per cent; 0, 1000 and more, or missing program options give 100, which means no
// scaling.
int TrhZoom() {
  TKXDataObject* program = OptionGroup(ogProgram);
  const std::uint16_t zoom = program ? program->GetWord("Zoom") : kTrhNoZoom;
  return zoom > 0 && zoom < 1000 ? zoom : kTrhNoZoom;
}

// The section's scrolling area when the page lies on its content.
TKXScrollBox* SectionScrollBoxOf(const QWidget* page) {
  // In a Qt scroll area a page's parent is the content widget, the next one up is the viewport,
  // and the one above that is the area itself. Any missing step or another type gives null.
  const QWidget* content = page->parentWidget();
  const QWidget* viewport = content ? content->parentWidget() : nullptr;
  return viewport ? qobject_cast<TKXScrollBox*>(viewport->parentWidget()) : nullptr;
}

// The values serve as indexes into kRows, so a page added here needs its row at the same place
// there.
enum class ApproachPage : std::uint8_t {
  CostCurrent,
  CostFuture,
  Land,
  ComparisonCurrent,
  ComparisonFuture,
  YieldCurrent,
  YieldFuture,
};

// partwise decides from the document whether the property is valued part by part; if so, list
// names the list to open and the header caption is not used.
struct ApproachPageRow {
  const char* sectionCode;
  bool future;
  const char* headerCaption;
  bool (*partwise)(TKXDataObject& root);
  ObjectListKind list;
};

const ApproachPageRow& ApproachPageRowOf(ApproachPage page) {
  // One row for each ApproachPage in the same order: Land has the value 2 and so takes the third
  // row.
  static const ApproachPageRow kRows[] = {
      {"SG_OBJEKTY", false, "Věcná hodnota"_cp, HasUnitOverview, ObjectListKind::CostCurrent},
      {"SG_OBJEKTY", true, "Věcná hodnota"_cp, HasUnitOverview, ObjectListKind::CostFuture},
      {"SG_POZEMKY", false, "Pozemky", IsPartwiseLand, ObjectListKind::LandCurrent},
      {"SG_POROVNANI", false, "Porovnávací hodnota"_cp, IsPartwiseComparison, ObjectListKind::ComparisonCurrent},
      {"SG_POROVNANI", true, "Porovnávací hodnota"_cp, IsPartwiseComparison, ObjectListKind::ComparisonFuture},
      {"SG_VYNOSY", false, "Výnosová hodnota"_cp, IsPartwiseYield, ObjectListKind::YieldCurrent},
      {"SG_VYNOSY", true, "Výnosová hodnota"_cp, IsPartwiseYield, ObjectListKind::YieldFuture},
  };
  return kRows[std::size_t(page)];
}

// Returns null when no document is found or the section object cannot be had; callers have to
// expect that.
TWinControl* BuildApproachPage(ApproachPage page, TForm* window, TWinControl* parentHandle) {
  const ApproachPageRow& row = ApproachPageRowOf(page);
  TKXForm* form = FormOf(window);
  QWidget* parent = WidgetOf(parentHandle);
  TKXReview* document = FindDocumentContext(parent ? parent : form);
  if (!document) return nullptr;
  TKXDataObject& root = document->GetRootData();
  // Tested before FindOrCreateSectionObject, so opening a list does not create an object for the
  // whole property.
  if (row.partwise(root))
    return WinControlHandle(
        ObjectListPageFactory(form, parent, row.list, root.GetWord("Titulni strana.Typ nemovitosti")));
  TKXObject* object = FindOrCreateSectionObject(*document, row.sectionCode, row.future);
  if (!object) return nullptr;
  TKXMethod* method = SelectFirstMethod(*object);
  SetPendingMethod(method);
  // Must precede the construction of the frame: its constructor builds the method frame at once
  // and, having no method of its own yet, asks LastApproachMethod.
  SetLastApproachMethod(method);
  if (form) form->SetFrameData(parent, &object->GetData(), nullptr);
  MarkMethodState(method, row.future);
  auto* frame = new TFObjektTrhFrame(form);
  frame->Header()->SetCaption(row.headerCaption, row.future, false);
  // Comes after SetCaption so that this title is the one that remains on the land page.
  if (page == ApproachPage::Land) frame->Header()->TitleLabel()->SetText("Pozemky");
  // FitSection looks for the scrolling area through the parent, so the parent has to be set first.
  frame->setParent(parent);
  frame->FitSection();
  frame->SetCurrentMethod(method);
  return WinControlHandle(frame);
}

}  // namespace

TFObjektTrhFrame::TFObjektTrhFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FObjektTrhFrame");
  Loaded();
  header_ = new TFHeaderFrame(this);
  header_->setObjectName("FHeaderFrame1");
  header_->move(0, 0);
  header_->OnVariantChange = [this](TKXSelection* s, std::int32_t v, bool l) { VarSelectionChangeData(s, v, l); };
  // The header filled its choices while it was made, before it could tell this frame.
  VarSelectionChangeData(nullptr, 0, true);
  resize(header_->width(), header_->height());
}

void TFObjektTrhFrame::VarSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded) {
  // The header handles the choice first, and the variant is read from the method afterwards.
  header_->VarSelectionChangeData(sender, value, fromLoaded);
  if (!currentMethod_) currentMethod_ = LastApproachMethod();
  if (!currentMethod_) return;
  // Deleting clears the QPointer, so when the new variant has no frame, or the method returns
  // none, methodFrame_ stays null and LayOut places the header alone. On the first call it is null
  // and deleting does nothing.
  delete methodFrame_.data();
  auto* form = dynamic_cast<TKXForm*>(GetOwner());
  TKXObject* object = currentMethod_->GetObject();
  // The new frame takes its parent and its records from the form while it is being made. They are
  // withdrawn right after, before any early return, so that a later frame does not pick them up.
  if (form) form->SetFrameData(this, &currentMethod_->GetData(), object ? &object->GetData() : nullptr);
  TKXMVariant* variant = currentMethod_->GetVariant();
  QWidget* control = variant && variant->frame ? WidgetOf(variant->frame(currentMethod_, WinControlHandle(form))) : nullptr;
  if (form) form->SetFrameData(nullptr, nullptr, nullptr);
  if (!control) return;
  control->setParent(this);
  const int zoom = TrhZoom();
  // A frame made after a change of variant is scaled here, by 150/100 for a zoom of 150; one made
  // while loading is not scaled at this point.
  if (!fromLoaded && zoom != kTrhNoZoom) ScaleControlBy(control, zoom, kTrhNoZoom);
  methodFrame_ = control;
  LayOut();
  // Qt hides a widget when its parent is set, so without this call the method frame would stay
  // invisible.
  control->show();
}

// On the section's scrolling area the page takes the room the area shows, less the margin the
// area keeps beyond its children, and follows the area's size: the method frame scrolls inside
// the page, and a page sized from the content a previous page left would be wider and taller
// than the area and scroll it both ways.
void TFObjektTrhFrame::FitSection() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  TKXScrollBox* box = SectionScrollBoxOf(this);
  // Outside a scrolling area the page takes the parent's size once and does not follow it.
  if (!box) {
    resize(parent->size());
    return;
  }
  // Moves the event filter when the page has come to another area, so that the former one no
  // longer resizes it.
  if (box != sectionBox_) {
    if (sectionBox_) sectionBox_->removeEventFilter(this);
    sectionBox_ = box;
    box->installEventFilter(this);
  }
  // This is the viewport's size as if no scroll bars were shown, so bars caused by the present
  // content do not shrink the page. The difference is cut at 0 for an area smaller than its
  // margins.
  const QSize room = box->maximumViewportSize();
  resize(std::max(0, room.width() - TKXScrollBox::kHorizontalMargin),
         std::max(0, room.height() - TKXScrollBox::kVerticalMargin));
}

bool TFObjektTrhFrame::eventFilter(QObject* watched, QEvent* event) {
  // Watches without consuming: the event goes on through the base class, so the area still handles
  // its own resize.
  if (watched == sectionBox_ && event->type() == QEvent::Resize) FitSection();
  return TKXFrame::eventFilter(watched, event);
}

void TFObjektTrhFrame::resizeEvent(QResizeEvent* event) {
  TKXFrame::resizeEvent(event);
  LayOut();
}

void TFObjektTrhFrame::LayOut() {
  // A resize can arrive while the constructor has not made the header yet.
  if (!header_) return;
  // The header grows with the page but does not shrink: at 900 wide it stays 900 on a page of 700.
  // The method frame takes the height that remains, 520 on a page of 600 under a header of 80, and
  // never less than 0.
  header_->resize(std::max(width(), header_->width()), header_->height());
  if (methodFrame_) methodFrame_->setGeometry(0, header_->height(), width(), std::max(0, height() - header_->height()));
}

// This and the factories below differ just in the table row they name; the null results of
// BuildApproachPage pass through them.
TWinControl* CreateCostCurrentPage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::CostCurrent, window, parent);
}
TWinControl* CreateCostFuturePage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::CostFuture, window, parent);
}
TWinControl* CreateLandPage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::Land, window, parent);
}
TWinControl* CreateComparisonCurrentPage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::ComparisonCurrent, window, parent);
}
TWinControl* CreateComparisonFuturePage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::ComparisonFuture, window, parent);
}
TWinControl* CreateYieldCurrentPage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::YieldCurrent, window, parent);
}
TWinControl* CreateYieldFuturePage(TForm* window, TWinControl* parent) {
  return BuildApproachPage(ApproachPage::YieldFuture, window, parent);
}

/*
 * Runs the window in which one object is valued. The constructor takes the pending object, starts
 * with its first method, builds the side bar, the main panel and the header, and then lets the
 * method's variant make the frame below the header. A variant change in the header carries the
 * entries over to the method now chosen and rebuilds the frame. On closing, consistency findings
 * may keep the window open; otherwise the active edit is committed, the first method receives the
 * chosen method's data and the overview line is refreshed.
 */
#include "appraisal/methods/cost/forms/Objekt.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXConsistList.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/document/KXConfig.h"
#include "appraisal/methods/cost/forms/HeaderFrame.h"
#include "appraisal/methods/cost/forms/ObjectWindowServices.h"
#include "appraisal/methods/cost/objects/ObjectCloseQuestion.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/PendingValuation.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <QFont>

namespace {

constexpr int kObjektSideBarWidth = 140;
constexpr int kObjektNoZoom = 100;

// The program's zoom in percent. With no program options, or with a stored 0 or a value of 1000
// and more, it is 100, which leaves sizes as they are.
int ObjektZoom() {
  TKXDataObject* program = OptionGroup(ogProgram);
  const std::uint16_t zoom = program ? program->GetWord("Zoom") : kObjektNoZoom;
  return zoom > 0 && zoom < 1000 ? zoom : kObjektNoZoom;
}

TKXButton* SideBarItem(QWidget* parent, const char* name, const char* caption, int tag, int top, int zoom) {
  auto* item = new TKXButton(parent);
  item->setObjectName(name);
  item->SetCaption(caption);
  item->Tag = tag;
  QFont font = item->font();
  font.setPointSizeF(font.pointSizeF() * zoom / kObjektNoZoom);
  item->setFont(font);
  // Multiplied before dividing, since these are integers: at zoom 125 the height is 30 * 125 / 100
  // = 37, while 125 / 100 first would give 1 and leave 30. The width stays 140 - 16 = 124 at any
  // zoom.
  item->setGeometry(8, top, kObjektSideBarWidth - 16, 30 * zoom / kObjektNoZoom);
  return item;
}

}  // namespace

void TFObjekt::SetPendingObject(TKXObject* object) { ::SetPendingObject(object); }

TFObjekt::TFObjekt(QWidget* owner) : TKXForm(owner), object_(TakePendingObject()) {
  setObjectName("FObjekt");
  setWindowTitle(QString());
  resize(1100, 720);
  if (object_ && object_->MethodCount() > 0) {
    method_ = object_->GetMethod(0);
    object_->GetData().SetWord("Method index", 0);
  }
  SetDataObjects(object_ ? &object_->GetData() : nullptr, nullptr);
  BuildSideBar();
  mainPanel_ = new TKXPanel(this);
  mainPanel_->setObjectName("MainPanel");
  mainPanel_->SetBevelOuter(bvNone);
  mainPanel_->setGeometry(kObjektSideBarWidth, 0, width() - kObjektSideBarWidth, height());
  SetPendingMethod(method_);
  SetFrameData(mainPanel_, object_ ? &object_->GetData() : nullptr, nullptr);
  header_ = new TFHeaderFrame(this);
  header_->setObjectName("FHeaderFrame1");
  header_->move(0, 0);
  header_->OnVariantChange = [this](TKXSelection* s, std::int32_t v, bool l) {
    FHeaderFrame1VarSelectionChangeData(s, v, l);
  };
  header_->OnMethodChange = [this](TKXSelection* s, std::int32_t v, bool l) {
    FHeaderFrame1MetSelectionChangeData(s, v, l);
  };
  OnCloseQuery = [this](TKXForm*, bool& canClose) { FormCloseQuery(canClose); };
  OnClose = [this](TKXForm*, TCloseAction&) { FormClose(); };
  if (method_) MakeMethodFrame(true);
  Loaded();
  // Until here a variant change reported by the header counts as loading, so MakeMethodFrame
  // leaves its frame unscaled.
  loading_ = false;
}

TFObjekt::~TFObjekt() = default;

void TFObjekt::BuildSideBar() {
  const int zoom = ObjektZoom();
  sideBar_ = new TKXPanel(this);
  sideBar_->setObjectName("dxSideBar1");
  sideBar_->setGeometry(0, 0, kObjektSideBarWidth, height());
  closeButton_ = SideBarItem(sideBar_, "OKZavrit", "OK-Zavřít"_cp, 0, 12, zoom);
  valuateButton_ = SideBarItem(sideBar_, "OcenitObjekt", "Ocenit objekt", 1, 12 + 40 * zoom / kObjektNoZoom, zoom);
  closeButton_->OnClick = [this](TKXWinControl*) { dxSideBar1ItemClick(0); };
  valuateButton_->OnClick = [this](TKXWinControl*) { dxSideBar1ItemClick(1); };
}

TKXReview* TFObjekt::GetReview() const { return object_ ? object_->GetDocument() : nullptr; }

void TFObjekt::FHeaderFrame1MetSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded) {
  header_->MetSelectionChangeData(sender, value, fromLoaded);
}

void TFObjekt::FHeaderFrame1VarSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded) {
  header_->VarSelectionChangeData(sender, value, fromLoaded);
  TKXMethod* method = header_->Method();
  if (!method) return;
  TKXMethod* previous = method_;
  method_ = method;
  // Moving to another method takes the entries along and replaces the new method's data; when the
  // method stays the same there is nothing to copy.
  if (previous && previous != method) method->GetData().Assign(&previous->GetData());
  MakeMethodFrame(fromLoaded || loading_);
}

// The variant's frame replaces the previous one below the header, scaled by the program's zoom
// unless the window is loading (a loading window scales everything itself).
void TFObjekt::MakeMethodFrame(bool fromLoaded) {
  // The pointer is cleared at once, because the early returns below leave the window without a
  // frame, and LayOut tests for that.
  delete frame_;
  frame_ = nullptr;
  SetFrameData(mainPanel_, &method_->GetData(), object_ ? &object_->GetData() : nullptr);
  NameMethodInHeader();
  TKXMVariant* variant = method_->GetVariant();
  if (!variant || !variant->frame) return;
  QWidget* frame = WidgetOf(variant->frame(method_, WinControlHandle(this)));
  if (!frame) return;
  // Qt hides a widget when its parent changes, hence the show() at the end.
  if (frame->parentWidget() != mainPanel_) frame->setParent(mainPanel_);
  const int zoom = ObjektZoom();
  if (!fromLoaded && zoom != kObjektNoZoom) ScaleControlBy(frame, zoom, kObjektNoZoom);
  frame_ = frame;
  LayOut();
  frame->show();
}

// The header's title names the method and, for a building with a separate future state, the
// state it values; left alone it would show the header's design text.
void TFObjekt::NameMethodInHeader() {
  TKXMethodDesc* descriptor = method_->GetDescriptor();
  header_->SetCaption(descriptor ? descriptor->caption : "", method_->GetData().GetBool("IsFuture"), true);
}

void TFObjekt::LayOut() {
  // A resize may arrive before the constructor has made the panels. The side bar is made before
  // both of these, so checking them covers it too.
  if (!mainPanel_ || !header_) return;
  sideBar_->setGeometry(0, 0, kObjektSideBarWidth, height());
  mainPanel_->setGeometry(kObjektSideBarWidth, 0, width() - kObjektSideBarWidth, height());
  header_->resize(mainPanel_->width(), header_->height());
  if (frame_) frame_->setGeometry(0, header_->height(), mainPanel_->width(), mainPanel_->height() - header_->height());
}

void TFObjekt::resizeEvent(QResizeEvent* event) {
  TKXForm::resizeEvent(event);
  LayOut();
}

void TFObjekt::dxSideBar1ItemClick(int tag) {
  if (tag == 0) {
    CloseIfAllowed();
  } else if (tag == 1 && GetObjectWindowServices().valuate) {
    GetObjectWindowServices().valuate();
  }
}

void TFObjekt::FormCloseQuery(bool& canClose) {
  if (!object_) return;
  TKXConsistList findings;
  object_->IsConsistent(findings);
  const std::optional<ObjectCloseQuestion> question = ObjectCloseQuestionFor(findings);
  // The answer Yes keeps the window open; another answer, or no question, leaves canClose as it
  // came.
  if (question && ShowMessageBox(question->text, question->caption, question->flags) == IDYES) canClose = false;
}

void TFObjekt::FormClose() {
  // Comes first, so that the copy below and the overview line work with the value still being
  // typed.
  CommitActiveEdit(this);
  // An object with several methods is left on its first one, filled with the data of the method
  // that was chosen. The chosen method is therefore noted before the header is switched to index
  // 0.
  if (object_ && object_->MethodCount() > 1) {
    TKXMethod* selected = header_->Method();
    header_->MetSelectionChangeData(nullptr, 0, false);
    TKXMethod* first = header_->Method();
    if (first != selected && selected) first->GetData().Assign(&selected->GetData());
  }
  if (RefreshOverviewLine) RefreshOverviewLine();
}

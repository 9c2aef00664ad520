/*
 * Loads frames into their owner and keeps the frames and controls below them in step. Loaded
 * places a frame, takes the owner's data objects, narrows the main one by the data path and then
 * loads the bound controls, which look their data up through the frame. Notifications and
 * refreshes later run down the tree of child widgets. The last functions measure visible controls
 * for an auto-sized frame.
 */
#include "KXCustomFrame.h"

#include "KXForm.h"
#include "KXWinControl.h"
#include "panels/KXPanel.h"

#include "core/data/KXDataObject.h"

#include <QScopedValueRollback>

#include <atomic>

namespace {

// Frames of one class on one form need different names.
std::atomic<unsigned> frameNumber{0};

// Calls the function on every frame the owner holds, at any depth of plain widgets, but not
// inside other frames.
template <typename Function>
void ForEachOwnedFrame(QWidget* owner, Function function) {
  for (QObject* child : owner->children()) {
    if (auto* frame = dynamic_cast<TKXCustomFrame*>(child)) {
      function(frame);
    } else if (auto* widget = qobject_cast<QWidget*>(child);
               widget && !widget->isWindow() && !dynamic_cast<TKXWinControl*>(widget)) {
      ForEachOwnedFrame(widget, function);
    }
  }
}

void RefreshOwnedControls(QWidget* owner) {
  for (QObject* child : owner->children()) {
    if (auto* frame = dynamic_cast<TKXCustomFrame*>(child)) {
      frame->RefreshControls();
    } else if (auto* control = dynamic_cast<TKXWinControl*>(child)) {
      if (control->ControlFunction == cfNormal) control->GetData();
      // A panel's controls load with it, so they refresh with it too.
      if (dynamic_cast<TKXPanel*>(control)) RefreshOwnedControls(control);
    } else if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      RefreshOwnedControls(widget);
    }
  }
}

}  // namespace

// The Qt parent stays null until PlaceIntoOwner sets it, so until then the owner neither shows nor
// deletes the frame.
TKXCustomFrame::TKXCustomFrame(QWidget* owner) : QWidget(nullptr), owner_(owner) {
  Tag = tagFrame;
  NavigationMarks = nmNavigable;
}

TKXCustomFrame::~TKXCustomFrame() {
  dataObject_ = nullptr;
  extraDataObject_ = nullptr;
}

void TKXCustomFrame::Loaded() {
  // A control that looks for its data during the load may call Loaded again; the flag makes that
  // call return at once, and the rollback clears it on every way out.
  if (loading_) return;
  const QScopedValueRollback<bool> loading(loading_, true);
  if (objectName().isEmpty()) {
    setObjectName(QString::fromLatin1(metaObject()->className()) + QString::number(++frameNumber));
  }
  PlaceIntoOwner();
  Tag = tagFrame;
  // A frame that already has data, from TakeData or an earlier load, is only named and placed:
  // nothing is taken or loaded again here.
  if (dataObject_) return;
  if (auto* form = dynamic_cast<TKXForm*>(owner_); form && form->Tag == tagForm) {
    dataObject_ = form->TakeFrameData();
    if (!dataObject_) dataObject_ = form->GetDataObject();
    extraDataObject_ = form->TakeFrameExtraData();
  } else if (auto* frame = dynamic_cast<TKXCustomFrame*>(owner_); frame && frame->Tag == tagFrame) {
    dataObject_ = frame->dataObject_;
    extraDataObject_ = frame->extraDataObject_;
  }
  if (dataObject_) NarrowByPath();
  LoadOwnedControls(this);
}

void TKXCustomFrame::PlaceIntoOwner() {
  if (!owner_ || parentWidget()) return;
  QWidget* container = owner_;
  if (auto* form = dynamic_cast<TKXForm*>(owner_); form && form->GetFrameContainer()) {
    container = form->GetFrameContainer();
  } else if (auto* frame = dynamic_cast<TKXCustomFrame*>(owner_); frame && frame->subFrameContainer_) {
    container = frame->subFrameContainer_;
  }
  setParent(container);
}

void TKXCustomFrame::TakeData(TKXDataObject* data, TKXDataObject* extraData) {
  dataObject_ = data;
  extraDataObject_ = extraData;
  NarrowByPath();
}

void TKXCustomFrame::NarrowByPath() {
  // A pending Hint replaces the path once; with the Hint empty, a later TakeData narrows its new
  // object by the same path.
  if (!Hint.empty()) {
    dataPath_ = Hint;
    Hint.clear();
  }
  if (dataPath_.empty() || !dataObject_) return;
  // A path that yields null leaves the frame on the object it was given.
  if (TKXDataObject* sub = dataObject_->GetDataObject(dataPath_.c_str())) dataObject_ = sub;
}

void TKXCustomFrame::NotifyFrame(TKXCustomFrame* sender, int code, int value) {
  ForEachOwnedFrame(this, [=](TKXCustomFrame* frame) { frame->NotifyFrame(sender, code, value); });
}

void TKXCustomFrame::RefreshControls() { RefreshOwnedControls(this); }

void TKXCustomFrame::AdjustAutoSize() {
  if (!AutoSize) return;
  QRect contents;
  // A default QRect has bottom -1, so a frame without visible contents gets height 0; a control at
  // top 10 with height 20 gives bottom 29 and height 30.
  GetFrameControlsRect(this, contents);
  resize(width(), contents.bottom() + 1);
}

void TKXMainFrame::Loaded() {
  TKXCustomFrame::Loaded();
  if (auto* form = dynamic_cast<TKXForm*>(GetOwner()); form && form->Tag == tagForm) {
    SetFormMode(form->GetFormMode());
  }
}

void NotifyOtherFrames(QWidget* owner, TKXCustomFrame* sender, int code, int value) {
  ForEachOwnedFrame(owner, [=](TKXCustomFrame* frame) {
    if (frame != sender) frame->NotifyFrame(sender, code, value);
  });
}

void WidenBy(const QWidget* control, QRect& rect) {
  const TKXComponent* component = AsComponent(control);
  const TAlign align = component ? component->Align : alNone;
  const std::uint8_t anchors = component ? component->Anchors : std::uint8_t(akLeft | akTop);
  bool right = true;
  bool bottom = true;
  // With the default left and top anchors, an alLeft or alTop control widens both edges, while
  // alRight leaves the right edge alone and alBottom the bottom one.
  switch (align) {
    case alNone: break;
    case alLeft: right = !(anchors & akRight); break;
    case alRight: right = !(anchors & akLeft); break;
    case alTop: bottom = !(anchors & akBottom); break;
    case alBottom: bottom = !(anchors & akTop); break;
    case alClient: right = bottom = false; break;
  }
  const QRect g = control->geometry();
  // Right and bottom are exclusive edges here, as the controls' left + width.
  if (right) rect.setRight(std::max(rect.right(), g.left() + g.width() - 1));
  if (bottom) rect.setBottom(std::max(rect.bottom(), g.top() + g.height() - 1));
}

void GetFrameControlsRect(TKXCustomFrame* frame, QRect& rect) {
  // These setters move only the left and top edges, so the right and bottom gathered so far
  // survive the recursion into inner frames.
  rect.setLeft(0);
  rect.setTop(0);
  for (QObject* child : frame->children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || !control->isVisibleTo(frame)) continue;
    if (auto* inner = dynamic_cast<TKXCustomFrame*>(control)) {
      GetFrameControlsRect(inner, rect);
    } else {
      WidenBy(control, rect);
    }
  }
}

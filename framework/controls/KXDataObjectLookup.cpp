/*
 * Finds the data object a widget works on by walking up from it to the nearest library form or
 * frame. The walk follows a frame's owner before its Qt parent, so it also works while the frame
 * is not yet placed. GetDataObject may load the frame it is given, while GetOwnerDataObject does
 * not.
 */
#include "KXDataObjectLookup.h"

#include "KXCustomFrame.h"
#include "KXForm.h"

namespace {

TKXCustomFrame* LoadedFrame(QObject* component) {
  auto* frame = dynamic_cast<TKXCustomFrame*>(component);
  if (!frame || frame->Tag != tagFrame) return nullptr;
  // A frame already loading returns from Loaded at once, so its data object can still be null
  // afterwards.
  if (!frame->GetDataObject()) frame->Loaded();
  return frame;
}

TKXForm* AsForm(QObject* component) {
  auto* form = dynamic_cast<TKXForm*>(component);
  return form && form->Tag == tagForm ? form : nullptr;
}

// A frame's owner is the form or frame it was made with; any other widget's is its parent.
QObject* Owner(QObject* component) {
  if (auto* frame = dynamic_cast<TKXCustomFrame*>(component); frame && frame->GetOwner()) return frame->GetOwner();
  return component->parent();
}

}  // namespace

TKXDataObject* GetDataObject(QObject* component) {
  if (TKXForm* form = AsForm(component)) return form->GetDataObject();
  if (TKXCustomFrame* frame = LoadedFrame(component)) return frame->GetDataObject();
  return nullptr;
}

TKXDataObject* GetExtraDataObject(QObject* component) {
  if (TKXForm* form = AsForm(component)) return form->GetExtraDataObject();
  if (TKXCustomFrame* frame = LoadedFrame(component)) return frame->GetExtraDataObject();
  return nullptr;
}

TKXForm* FindOwnerForm(QObject* component) {
  for (QObject* c = component; c; c = Owner(c)) {
    if (TKXForm* form = AsForm(c)) return form;
  }
  return nullptr;
}

TKXDataObject* GetOwnerDataObject(QObject* control) {
  // The frame is asked directly: a control loads while its frame loads.
  for (QObject* c = Owner(control); c; c = Owner(c)) {
    if (TKXForm* form = AsForm(c)) return form->GetDataObject();
    // The nearest frame ends the walk even when its data object is null.
    if (auto* frame = dynamic_cast<TKXCustomFrame*>(c); frame && frame->Tag == tagFrame) return frame->GetDataObject();
  }
  return nullptr;
}

/*
 * Carries the C functions that read, change and run the progress bar held inside a FileRelay. They
 * go through three helpers that turn down null pointers with E_POINTER and then do their work
 * inside GuardFileRelayMember, which stands between exceptions thrown there and the C caller.
 * Reads and methods reach the bar's state through LiveBar, while puts travel through
 * PutBarProperty with the dispid of the property. Macros generate the getter and setter pairs from
 * a field name or a pair of expressions. Position changes made by a method rather than a put must
 * tell the bar's host themselves.
 */
#include "filerelay/ErrorInfo.h"
#include "filerelay/FileRelayObject.h"
#include "filerelay/LibraryText.h"

#include <new>
#include <string>

// The members that forward to the progress bar (entries 1 to 55 of the interface).

namespace {

// VARIANT_TRUE is -1, not 1, so a C++ bool must not be stored in a VARIANT_BOOL directly.
VARIANT_BOOL AsVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// The value is written only after LiveBar and read have both returned, so an exception from either
// leaves the caller's variable as it was.
template <class Value, class Read>
HRESULT ReadBarMember(FileRelay* control, Value* value, Read read) {
  if (!control || !value) return E_POINTER;
  return GuardFileRelayMember([&] {
    *value = read(LiveBar(*control));
    return S_OK;
  });
}

// The assignment is handed over unexecuted: PutBarProperty receives it with the dispid and decides
// when to run it on the bar.
template <class Assign>
HRESULT PutBarMember(FileRelay* control, DISPID dispid, Assign assign) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] { return PutBarProperty(*control, dispid, assign); });
}

// The action gets the control as well as the bar, because some methods also need the host or the
// disposed flag. Its answer is S_OK unless it throws.
template <class Act>
HRESULT RunBarMethod(FileRelay* control, Act act) {
  if (!control) return E_POINTER;
  return GuardFileRelayMember([&] {
    act(*control, LiveBar(*control));
    return S_OK;
  });
}

// Both name members end here. The output is cleared first, so a failing call hands back null
// rather than a stale pointer. With scopeOnly the part after the last point is cut off: "A.B.C"
// gives "A.B", and a name without a point gives an empty text, not null.
HRESULT ClassNameText(FileRelay* control, char** value, bool scopeOnly) {
  if (!value) return E_POINTER;
  *value = nullptr;
  return ReadBarMember(control, value, [&](const ProgressBarState&) {
    std::string name = BarQualifiedClassName(*control);
    if (scopeOnly) {
      const std::size_t point = name.rfind('.');
      name = point == std::string::npos ? std::string() : name.substr(0, point);
    }
    char* copy = LibraryTextCopy(name);
    // The lambda can only return a text, so a failed copy has to leave as an exception for the
    // guard around it.
    if (!copy) throw std::bad_alloc();
    return copy;
  });
}

}  // namespace

// The read and assign arguments are expressions pasted into the lambdas, so they may use the names
// bar and, for assign, value, which exist only there. Renaming those parameters breaks the uses of
// the macro below.
#define FILERELAY_BAR_PROPERTY(Name, ValueType, Dispid, read, assign)                                    \
  extern "C" FILERELAY_API HRESULT FileRelayGet##Name(FileRelay* control, ValueType* Value) {            \
    return ReadBarMember(control, Value, [](const ProgressBarState& bar) { return ValueType(read); });   \
  }                                                                                                      \
  extern "C" FILERELAY_API HRESULT FileRelayPut##Name(FileRelay* control, ValueType value) {             \
    return PutBarMember(control, Dispid, [value](ProgressBarState& bar) { assign; });                    \
  }

#define FILERELAY_BAR_LONG(Name, field, Dispid) FILERELAY_BAR_PROPERTY(Name, int32_t, Dispid, bar.field, bar.field = value)
// Any nonzero value counts as true and is read back as VARIANT_TRUE: a put of 1 is answered by a
// get of -1.
#define FILERELAY_BAR_BOOL(Name, field, Dispid) \
  FILERELAY_BAR_PROPERTY(Name, VARIANT_BOOL, Dispid, AsVariantBool(bar.field), bar.field = value != 0)
// The enum is converted to int32_t for the field and cast back to its type on reading.
#define FILERELAY_BAR_ENUM(Name, Type, field, Dispid) \
  FILERELAY_BAR_PROPERTY(Name, Type, Dispid, bar.field, bar.field = int32_t(value))
#define FILERELAY_BAR_COLOR(Name, field, Dispid) FILERELAY_BAR_PROPERTY(Name, OLE_COLOR, Dispid, bar.field, bar.field = value)

#define FILERELAY_BAR_READ(Name, ValueType, read)                                                      \
  extern "C" FILERELAY_API HRESULT FileRelayGet##Name(FileRelay* control, ValueType* Value) {          \
    return ReadBarMember(control, Value, [](const ProgressBarState& bar) { return ValueType(read); }); \
  }

extern "C" FILERELAY_API HRESULT FileRelayStepIt(FileRelay* control) {
  return RunBarMethod(control, [](FileRelay& relay, ProgressBarState& bar) {
    bar.StepIt();
    // Stepping does not pass through PutBarProperty, so the host is told here, after the step,
    // when the new position is already in place.
    TellBarHost(relay, FILERELAY_DISPID_POSITION);
  });
}

extern "C" FILERELAY_API HRESULT FileRelayStepBy(FileRelay* control, int32_t Delta) {
  return RunBarMethod(control, [Delta](FileRelay& relay, ProgressBarState& bar) {
    bar.StepBy(Delta);
    TellBarHost(relay, FILERELAY_DISPID_POSITION);
  });
}

// Each of these lines defines two exported functions, for example FileRelayGetBorderWidth and
// FileRelayPutBorderWidth, which the dispatch table refers to by name. Min, Max and Position call
// the bar's own Set methods instead of assigning the field, so the bar's code takes part in the
// change.
FILERELAY_BAR_LONG(BorderWidth, borderWidth, FILERELAY_DISPID_BORDERWIDTH)
FILERELAY_BAR_BOOL(Enabled, enabled, FILERELAY_DISPID_ENABLED)
FILERELAY_BAR_PROPERTY(Min, int32_t, FILERELAY_DISPID_MIN, bar.min, bar.SetMin(value))
FILERELAY_BAR_PROPERTY(Max, int32_t, FILERELAY_DISPID_MAX, bar.max, bar.SetMax(value))
FILERELAY_BAR_ENUM(Orientation, TxProgressBarOrientation, orientation, FILERELAY_DISPID_ORIENTATION)
FILERELAY_BAR_PROPERTY(Position, int32_t, FILERELAY_DISPID_POSITION, bar.position, bar.SetPosition(value))
FILERELAY_BAR_BOOL(Smooth, smooth, FILERELAY_DISPID_SMOOTH)
FILERELAY_BAR_ENUM(Style, TxProgressBarStyle, style, FILERELAY_DISPID_STYLE)
FILERELAY_BAR_LONG(MarqueeInterval, marqueeInterval, FILERELAY_DISPID_MARQUEEINTERVAL)
FILERELAY_BAR_COLOR(BarColor, barColor, FILERELAY_DISPID_BARCOLOR)
FILERELAY_BAR_COLOR(BackgroundColor, backgroundColor, FILERELAY_DISPID_BACKGROUNDCOLOR)
FILERELAY_BAR_BOOL(SmoothReverse, smoothReverse, FILERELAY_DISPID_SMOOTHREVERSE)
FILERELAY_BAR_LONG(Step, step, FILERELAY_DISPID_STEP)
FILERELAY_BAR_ENUM(State, TxProgressBarState, state, FILERELAY_DISPID_STATE)
FILERELAY_BAR_BOOL(Visible, visible, FILERELAY_DISPID_VISIBLE)
FILERELAY_BAR_BOOL(DockSite, dockSite, FILERELAY_DISPID_DOCKSITE)

extern "C" FILERELAY_API HRESULT FileRelaySetDesignVisible(FileRelay* control, VARIANT_BOOL Value) {
  // The flag is set directly, without a dispid and without word to the host.
  return RunBarMethod(control, [Value](FileRelay&, ProgressBarState& bar) { bar.designVisible = Value != 0; });
}

FILERELAY_BAR_READ(AlignDisabled, VARIANT_BOOL, AsVariantBool(bar.alignDisabled))
FILERELAY_BAR_READ(MouseInClient, VARIANT_BOOL, AsVariantBool(bar.mouseInClient))
FILERELAY_BAR_READ(VisibleDockClientCount, int32_t, bar.visibleDockClientCount)
FILERELAY_BAR_BOOL(UseDockManager, useDockManager, FILERELAY_DISPID_USEDOCKMANAGER)

// The bar's text always reads left to right.
extern "C" FILERELAY_API HRESULT FileRelayDrawTextBiDiModeFlagsReadingOnly(FileRelay* control, int32_t* Value) {
  // Even a fixed answer goes through ReadBarMember, so the null checks and LiveBar apply here as
  // they do to real reads.
  return ReadBarMember(control, Value, [](const ProgressBarState&) { return int32_t(0); });
}

extern "C" FILERELAY_API HRESULT FileRelayInitiateAction(FileRelay* control) {
  // The empty action still makes RunBarMethod check the control and call LiveBar.
  return RunBarMethod(control, [](FileRelay&, ProgressBarState&) {});
}

extern "C" FILERELAY_API HRESULT FileRelayIsRightToLeft(FileRelay* control, VARIANT_BOOL* Value) {
  return ReadBarMember(control, Value, [](const ProgressBarState&) { return VARIANT_FALSE; });
}

extern "C" FILERELAY_API HRESULT FileRelayUseRightToLeftReading(FileRelay* control, VARIANT_BOOL* Value) {
  return ReadBarMember(control, Value, [](const ProgressBarState&) { return VARIANT_FALSE; });
}

extern "C" FILERELAY_API HRESULT FileRelayUseRightToLeftScrollBar(FileRelay* control, VARIANT_BOOL* Value) {
  return ReadBarMember(control, Value, [](const ProgressBarState&) { return VARIANT_FALSE; });
}

FILERELAY_BAR_READ(ExplicitLeft, int32_t, bar.explicitLeft)
FILERELAY_BAR_READ(ExplicitTop, int32_t, bar.explicitTop)
FILERELAY_BAR_READ(ExplicitWidth, int32_t, bar.explicitWidth)
FILERELAY_BAR_READ(ExplicitHeight, int32_t, bar.explicitHeight)
FILERELAY_BAR_BOOL(AlignWithMargins, alignWithMargins, FILERELAY_DISPID_ALIGNWITHMARGINS)

extern "C" FILERELAY_API HRESULT FileRelaySetSubComponent(FileRelay* control, VARIANT_BOOL IsSubComponent) {
  return RunBarMethod(control, [IsSubComponent](FileRelay&, ProgressBarState& bar) { bar.subComponent = IsSubComponent != 0; });
}

// The bar ends here; the control keeps no way to it and refuses its members from now on.
extern "C" FILERELAY_API HRESULT FileRelayDisposeOf(FileRelay* control) {
  // RunBarMethod calls LiveBar before this action, so a second disposal meets the same check as
  // other methods.
  return RunBarMethod(control, [](FileRelay& relay, ProgressBarState&) {
    relay.barDisposed = true;
    // The host is copied out because the reset below destroys the stored one. Its Dispose comes
    // last: should it call back into the control, the bar is already marked disposed and no host
    // is attached.
    const std::optional<FileRelayBarHost> host = relay.barHost;
    relay.barHost.reset();
    relay.barHostClassName.clear();
    if (host && host->Dispose) host->Dispose(host->context);
  });
}

extern "C" FILERELAY_API HRESULT FileRelayQualifiedClassName(FileRelay* control, char** Value) {
  return ClassNameText(control, Value, false);
}

extern "C" FILERELAY_API HRESULT FileRelayUnitScope(FileRelay* control, char** Value) {
  return ClassNameText(control, Value, true);
}

/*
 * Lets a caller reach the control's typed C functions by number, with arguments and result carried
 * in variants. FileRelayInvoke looks up the dispid and call kind in a table whose entries are
 * InvokeMemberEntry instances, one per function. An instance deduces the function's parameters,
 * reads the variants into a tuple of slots, calls the function and turns its out parameter into
 * the result. The sorting into in and out parameters happens at compile time from the signature
 * alone, so a new member needs only a table entry, provided its types have Read and Write
 * overloads.
 */
#include "filerelay/FileRelay.h"

#include <cstdlib>
#include <tuple>
#include <type_traits>
#include <utility>

// FileRelayInvoke: the members by dispid, over the same typed functions a client calls.

namespace {

// A pointer to something non-const is an output, so int32_t* and char** are outputs, while const
// char* is an input text.
template <class Param>
constexpr bool kIsOutParam = std::is_pointer_v<Param> && !std::is_const_v<std::remove_pointer_t<Param>>;

// An output gets a slot of the type it points to, so int32_t* is held as an int32_t; an input is
// held as its own type.
template <class Param>
using ParamSlot = std::conditional_t<kIsOutParam<Param>, std::remove_pointer_t<Param>, Param>;

// The ReadDispatchArg overloads are chosen by the slot's type and return false on a variant type
// they do not take. Numbers are not converted from text or from booleans.
bool ReadDispatchArg(const FileRelayVariant& arg, int32_t& value) {
  if (arg.vt != FILERELAY_VT_I4) return false;
  value = arg.lVal;
  return true;
}

// Colours travel in the signed lVal and keep their bits: -2147483643 becomes 0x80000005.
bool ReadDispatchArg(const FileRelayVariant& arg, OLE_COLOR& value) {
  if (arg.vt != FILERELAY_VT_I4) return false;
  value = OLE_COLOR(arg.lVal);
  return true;
}

// Booleans also accept an integer, with any nonzero number becoming VARIANT_TRUE.
bool ReadDispatchArg(const FileRelayVariant& arg, VARIANT_BOOL& value) {
  if (arg.vt == FILERELAY_VT_BOOL) value = arg.boolVal;
  else if (arg.vt == FILERELAY_VT_I4) value = arg.lVal != 0 ? VARIANT_TRUE : VARIANT_FALSE;
  else return false;
  return true;
}

// An empty variant stands for a null text. The pointer is borrowed from the argument, not copied,
// so it must stay valid during the call.
bool ReadDispatchArg(const FileRelayVariant& arg, const char*& value) {
  if (arg.vt == FILERELAY_VT_EMPTY) value = nullptr;
  else if (arg.vt == FILERELAY_VT_STR) value = arg.str;
  else return false;
  return true;
}

template <class Enum>
  requires std::is_enum_v<Enum>
bool ReadDispatchArg(const FileRelayVariant& arg, Enum& value) {
  if (arg.vt != FILERELAY_VT_I4) return false;
  value = Enum(arg.lVal);
  return true;
}

void WriteDispatchResult(int32_t value, FileRelayVariant& result) {
  result.vt = FILERELAY_VT_I4;
  result.lVal = value;
}

void WriteDispatchResult(OLE_COLOR value, FileRelayVariant& result) { WriteDispatchResult(int32_t(value), result); }

void WriteDispatchResult(VARIANT_BOOL value, FileRelayVariant& result) {
  result.vt = FILERELAY_VT_BOOL;
  result.boolVal = value;
}

// The text is not copied: the result takes over the pointer, and whoever receives the result has
// to release it.
void WriteDispatchResult(char* value, FileRelayVariant& result) {
  result.vt = FILERELAY_VT_STR;
  result.str = value;
}

template <class Enum>
  requires std::is_enum_v<Enum>
void WriteDispatchResult(Enum value, FileRelayVariant& result) {
  WriteDispatchResult(int32_t(value), result);
}

// Slots without memory of their own need nothing; the overload for char* below is preferred for
// texts.
template <class Slot>
void DropDispatchResult(Slot&) {}
// Releases a text that nobody will receive. A slot the function never filled is null, which free
// accepts.
void DropDispatchResult(char*& value) { std::free(value); }

// The slot is taken by reference, so the address passed on is that of the tuple's element and the
// function writes where the result is read later.
template <class Param, class Slot>
auto PassDispatchParam(Slot& slot) {
  if constexpr (kIsOutParam<Param>) return &slot;
  else return slot;
}

template <class... Params, std::size_t... Index>
HRESULT InvokeTypedMember(HRESULT (*function)(FileRelay*, Params...), FileRelay* control, const FileRelayVariant* args,
                          uint32_t argCount, FileRelayVariant* result, std::index_sequence<Index...>) {
  // Only inputs count, and the control is not among Params: FileRelayStepBy expects 1 argument,
  // FileRelayGetMin 0. The getter's value comes back through the result instead.
  constexpr uint32_t inCount = (0u + ... + (kIsOutParam<Params> ? 0u : 1u));
  if (argCount != inCount) return DISP_E_BADPARAMCOUNT;
  if (inCount > 0 && !args) return E_POINTER;
  // The braces zero the slots, so an output text is null until the function sets it.
  std::tuple<ParamSlot<Params>...> slots{};
  uint32_t next = 0;
  bool typesMatch = true;
  // The index arrives as an integral_constant because std::get needs it at compile time. The comma
  // fold below runs from left to right, so args holds the inputs in declaration order, unlike
  // Automation's DISPPARAMS, which runs backwards.
  [[maybe_unused]] auto read = [&](auto index) {
    using Param = std::tuple_element_t<decltype(index)::value, std::tuple<Params...>>;
    // next moves only for inputs, so outputs take no argument. After the first mismatch the
    // remaining arguments are not read.
    if constexpr (!kIsOutParam<Param>) typesMatch = typesMatch && ReadDispatchArg(args[next++], std::get<decltype(index)::value>(slots));
  };
  (read(std::integral_constant<std::size_t, Index>{}), ...);
  // One unsuitable argument is enough to keep the function from being called at all.
  if (!typesMatch) return DISP_E_TYPEMISMATCH;
  const HRESULT answer = function(control, PassDispatchParam<Params>(std::get<Index>(slots))...);
  [[maybe_unused]] auto write = [&](auto index) {
    using Param = std::tuple_element_t<decltype(index)::value, std::tuple<Params...>>;
    if constexpr (kIsOutParam<Param>) {
      auto& slot = std::get<decltype(index)::value>(slots);
      // A non-negative HRESULT is a success. After a failure, or when the caller passed no result,
      // the slot is dropped so that a returned text does not leak.
      if (answer >= 0 && result) WriteDispatchResult(slot, *result);
      else DropDispatchResult(slot);
    }
  };
  (write(std::integral_constant<std::size_t, Index>{}), ...);
  return answer;
}

// Gives functions of differing signatures one common shape, so that their addresses fit a single
// table. The lambda exists only to deduce Params from the function's type.
template <auto Function>
HRESULT InvokeMemberEntry(FileRelay* control, const FileRelayVariant* args, uint32_t argCount, FileRelayVariant* result) {
  return []<class... Params>(HRESULT (*function)(FileRelay*, Params...), FileRelay* relay, const FileRelayVariant* in,
                             uint32_t count, FileRelayVariant* out) {
    return InvokeTypedMember(function, relay, in, count, out, std::index_sequence_for<Params...>{});
  }(Function, control, args, argCount, result);
}

struct FileRelayMemberEntry {
  DISPID dispid;
  // One DISPATCH_ flag. A property that can be read and written has two entries with the same
  // dispid, told apart by this field.
  uint16_t kind;
  HRESULT (*invoke)(FileRelay*, const FileRelayVariant*, uint32_t, FileRelayVariant*);
};

constexpr uint16_t kMethod = DISPATCH_METHOD;
constexpr uint16_t kGet = DISPATCH_PROPERTYGET;
constexpr uint16_t kPut = DISPATCH_PROPERTYPUT;

// The interface's 63 entries in their order.
constexpr FileRelayMemberEntry kFileRelayMembers[] = {
    {0xC9, kMethod, InvokeMemberEntry<FileRelayStepIt>},
    {0xCA, kMethod, InvokeMemberEntry<FileRelayStepBy>},
    {0xCB, kGet, InvokeMemberEntry<FileRelayGetBorderWidth>},
    {0xCB, kPut, InvokeMemberEntry<FileRelayPutBorderWidth>},
    {-514, kGet, InvokeMemberEntry<FileRelayGetEnabled>},
    {-514, kPut, InvokeMemberEntry<FileRelayPutEnabled>},
    {0xCF, kGet, InvokeMemberEntry<FileRelayGetMin>},
    {0xCF, kPut, InvokeMemberEntry<FileRelayPutMin>},
    {0xD0, kGet, InvokeMemberEntry<FileRelayGetMax>},
    {0xD0, kPut, InvokeMemberEntry<FileRelayPutMax>},
    {0xD1, kGet, InvokeMemberEntry<FileRelayGetOrientation>},
    {0xD1, kPut, InvokeMemberEntry<FileRelayPutOrientation>},
    {0xD3, kGet, InvokeMemberEntry<FileRelayGetPosition>},
    {0xD3, kPut, InvokeMemberEntry<FileRelayPutPosition>},
    {0xD4, kGet, InvokeMemberEntry<FileRelayGetSmooth>},
    {0xD4, kPut, InvokeMemberEntry<FileRelayPutSmooth>},
    {0xD5, kGet, InvokeMemberEntry<FileRelayGetStyle>},
    {0xD5, kPut, InvokeMemberEntry<FileRelayPutStyle>},
    {0xD6, kGet, InvokeMemberEntry<FileRelayGetMarqueeInterval>},
    {0xD6, kPut, InvokeMemberEntry<FileRelayPutMarqueeInterval>},
    {0xD7, kGet, InvokeMemberEntry<FileRelayGetBarColor>},
    {0xD7, kPut, InvokeMemberEntry<FileRelayPutBarColor>},
    {0xD8, kGet, InvokeMemberEntry<FileRelayGetBackgroundColor>},
    {0xD8, kPut, InvokeMemberEntry<FileRelayPutBackgroundColor>},
    {0xD9, kGet, InvokeMemberEntry<FileRelayGetSmoothReverse>},
    {0xD9, kPut, InvokeMemberEntry<FileRelayPutSmoothReverse>},
    {0xDA, kGet, InvokeMemberEntry<FileRelayGetStep>},
    {0xDA, kPut, InvokeMemberEntry<FileRelayPutStep>},
    {0xDB, kGet, InvokeMemberEntry<FileRelayGetState>},
    {0xDB, kPut, InvokeMemberEntry<FileRelayPutState>},
    {0xDC, kGet, InvokeMemberEntry<FileRelayGetVisible>},
    {0xDC, kPut, InvokeMemberEntry<FileRelayPutVisible>},
    {0xDD, kGet, InvokeMemberEntry<FileRelayGetDockSite>},
    {0xDD, kPut, InvokeMemberEntry<FileRelayPutDockSite>},
    {0xDE, kMethod, InvokeMemberEntry<FileRelaySetDesignVisible>},
    {0xDF, kGet, InvokeMemberEntry<FileRelayGetAlignDisabled>},
    {0xE0, kGet, InvokeMemberEntry<FileRelayGetMouseInClient>},
    {0xE1, kGet, InvokeMemberEntry<FileRelayGetVisibleDockClientCount>},
    {0xE2, kGet, InvokeMemberEntry<FileRelayGetUseDockManager>},
    {0xE2, kPut, InvokeMemberEntry<FileRelayPutUseDockManager>},
    {0xE3, kMethod, InvokeMemberEntry<FileRelayDrawTextBiDiModeFlagsReadingOnly>},
    {0xE4, kMethod, InvokeMemberEntry<FileRelayInitiateAction>},
    {0xE5, kMethod, InvokeMemberEntry<FileRelayIsRightToLeft>},
    {0xE6, kMethod, InvokeMemberEntry<FileRelayUseRightToLeftReading>},
    {0xE7, kMethod, InvokeMemberEntry<FileRelayUseRightToLeftScrollBar>},
    {0xE8, kGet, InvokeMemberEntry<FileRelayGetExplicitLeft>},
    {0xE9, kGet, InvokeMemberEntry<FileRelayGetExplicitTop>},
    {0xEA, kGet, InvokeMemberEntry<FileRelayGetExplicitWidth>},
    {0xEB, kGet, InvokeMemberEntry<FileRelayGetExplicitHeight>},
    {0xEC, kGet, InvokeMemberEntry<FileRelayGetAlignWithMargins>},
    {0xEC, kPut, InvokeMemberEntry<FileRelayPutAlignWithMargins>},
    {0xEE, kMethod, InvokeMemberEntry<FileRelaySetSubComponent>},
    {0xEF, kMethod, InvokeMemberEntry<FileRelayDisposeOf>},
    {0xF0, kMethod, InvokeMemberEntry<FileRelayQualifiedClassName>},
    {0xF1, kMethod, InvokeMemberEntry<FileRelayUnitScope>},
    {0xCC, kMethod, InvokeMemberEntry<FileRelaySFTPUpload>},
    {0xCD, kMethod, InvokeMemberEntry<FileRelaySFTPDownload>},
    {0xCE, kPut, InvokeMemberEntry<FileRelayPutSFTPHost>},
    {0xD2, kPut, InvokeMemberEntry<FileRelayPutSFTPPort>},
    {0xED, kPut, InvokeMemberEntry<FileRelayPutSFTPUser>},
    {0xF2, kPut, InvokeMemberEntry<FileRelayPutSFTPPassword>},
    {0xF3, kGet, InvokeMemberEntry<FileRelayGetSFTPStatus>},
    {0xF4, kGet, InvokeMemberEntry<FileRelayGetSFTPErrorCode>},
};

// Stops the build when an entry is added or dropped without adjusting the count.
static_assert(std::size(kFileRelayMembers) == 63);

}  // namespace

extern "C" FILERELAY_API HRESULT FileRelayInvoke(FileRelay* control, DISPID dispid, uint16_t flags,
                                                 const FileRelayVariant* args, uint32_t argCount,
                                                 FileRelayVariant* result) {
  if (!control) return E_POINTER;
  // Cleared before the search, so an unknown member or a failed call leaves no old value behind.
  if (result) *result = FileRelayVariant{};
  // A put is named as such; a get may come as a method call too, as Automation clients make it.
  const uint16_t wanted = flags & kPut ? kPut : flags & (kGet | kMethod);
  // With flags 3 (get and method) dispid 0xCB finds its getter, as one shared bit suffices. Flags
  // 5 reduce to the put alone. A plain get, 2, does not find a method entry such as 0xF0, and
  // flags with none of the three bits find nothing.
  for (const FileRelayMemberEntry& member : kFileRelayMembers)
    if (member.dispid == dispid && (member.kind & wanted)) return member.invoke(control, args, argCount, result);
  return DISP_E_MEMBERNOTFOUND;
}

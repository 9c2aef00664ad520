/*
 * Gives typed access to a record's items by path. Each getter and setter asks Lookup for an
 * address of one type; when it gets null, most getters return a reference to a shared fallback and
 * setters do nothing. Strings and expressions are reached through the pointer in their slot, while
 * the other object getters hand out the slot itself. Flags are read or changed only in IsDefault
 * and SetRichText.
 */
#include "core/data/KXDataObject.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXUnresolvedPaths.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"

_class_description* TKXDataObject::class_desc = nullptr;

namespace {

// The answer to a path that does not resolve. Each getter has one, shared by all records; it
// is given its empty value again on every use, so that a caller who wrote through an earlier
// fallback does not change what later failed lookups answer.
template <class T>
T& Fallback(T empty) {
  // There is one value for each type T, so the List and Bundle getters share theirs. A reference
  // kept from one failed lookup is reset by the next one of the same type.
  static T value;
  value = empty;
  return value;
}

// On success the reference leads into the record's own storage, so writing through it changes the
// item but not its flag byte.
template <class T>
T& ValueOr(void* data, T empty) {
  return data ? *static_cast<T*>(data) : Fallback<T>(empty);
}

// A write to a path that does not resolve is dropped without notice. For pointer types only the
// pointer is stored, and the one it replaces is not released.
template <class T>
void Store(void* data, T value) {
  if (data) *static_cast<T*>(data) = value;
}

// Two distinct shared empty strings: one for String, one for BookCode.
template <int Kind>
TKXString& EmptyString() {
  // Kind is not used in the body; it only makes a separate function, and so a separate string, for
  // each value.
  static TKXString value;
  if (!value.IsEmpty()) value.Clear();
  return value;
}

TKXExpression& EmptyExpression() {
  static TKXExpression value;
  // An expression can count as empty and still hold a block, so both are tested before the shared
  // one is handed out again.
  if (!value.IsEmpty() || value.BlockSize() != 0) value = TKXExpression();
  return value;
}

}  // namespace

void TKXDataObject::RegisterClass() {
  // No create or copy function is given, so the registry gets no means of making a bare
  // TKXDataObject by name.
  class_desc = TKXClass::RegistryClass("TKXDataObject", "TKXBasic", nullptr, nullptr);
}

_class_description* TKXDataObject::_get_class_desc() const { return class_desc; }

bool TKXDataObject::IsDefault(const char* path, std::uint16_t index) {
  // Type 0 leaves the type open, so an item of any type can be asked. A path without a flag byte
  // answers false, not default.
  std::uint8_t requested = 0;
  const std::uint8_t* flag = GetFlagData(path, requested, index);
  return flag && (*flag & kItemFlagDefault) != 0;
}

std::uint8_t TKXDataObject::TestData(const char* path, std::uint16_t index) {
  std::uint8_t requested = 0;
  // GetData fills in the type it found: a path to a Word item gives dtWord. What counts is the
  // address of the value, so an item whose slot holds null still reports its type.
  return GetData(path, requested, index) ? requested : 0;
}

bool TKXDataObject::HasItem(const char* path, std::uint8_t type, std::uint16_t index) {
  // Asking whether an item exists is not a failed access, so the hook is switched off for this one
  // lookup and put back afterwards.
  const UnresolvedPathHook hook = SetUnresolvedPathHook(nullptr);
  const bool found = Lookup(path, type, index) != nullptr;
  SetUnresolvedPathHook(hook);
  return found;
}

bool& TKXDataObject::GetBool(const char* path, std::uint16_t index) {
  return ValueOr<bool>(Lookup(path, dtBool, index), false);
}
void TKXDataObject::SetBool(const char* path, bool value, std::uint16_t index) {
  Store(Lookup(path, dtBool, index), value);
}

std::uint8_t& TKXDataObject::GetByte(const char* path, std::uint16_t index) {
  return ValueOr<std::uint8_t>(Lookup(path, dtByte, index), kEmptyByte);
}
void TKXDataObject::SetByte(const char* path, std::uint8_t value, std::uint16_t index) {
  Store(Lookup(path, dtByte, index), value);
}

std::uint16_t& TKXDataObject::GetWord(const char* path, std::uint16_t index) {
  return ValueOr<std::uint16_t>(Lookup(path, dtWord, index), kEmptyWord);
}
void TKXDataObject::SetWord(const char* path, std::uint16_t value, std::uint16_t index) {
  Store(Lookup(path, dtWord, index), value);
}

std::uint32_t& TKXDataObject::GetDword(const char* path, std::uint16_t index) {
  return ValueOr<std::uint32_t>(Lookup(path, dtDword, index), kEmptyDword);
}
void TKXDataObject::SetDword(const char* path, std::uint32_t value, std::uint16_t index) {
  Store(Lookup(path, dtDword, index), value);
}

std::uint64_t& TKXDataObject::GetQword(const char* path, std::uint16_t index) {
  return ValueOr<std::uint64_t>(Lookup(path, dtQword, index), kEmptyQword);
}
void TKXDataObject::SetQword(const char* path, std::uint64_t value, std::uint16_t index) {
  Store(Lookup(path, dtQword, index), value);
}

std::int8_t& TKXDataObject::GetInt8(const char* path, std::uint16_t index) {
  return ValueOr<std::int8_t>(Lookup(path, dtInt8, index), kEmptyInt8);
}
void TKXDataObject::SetInt8(const char* path, std::int8_t value, std::uint16_t index) {
  Store(Lookup(path, dtInt8, index), value);
}

std::int16_t& TKXDataObject::GetInt16(const char* path, std::uint16_t index) {
  return ValueOr<std::int16_t>(Lookup(path, dtInt16, index), kEmptyInt16);
}
void TKXDataObject::SetInt16(const char* path, std::int16_t value, std::uint16_t index) {
  Store(Lookup(path, dtInt16, index), value);
}

std::int32_t& TKXDataObject::GetInt32(const char* path, std::uint16_t index) {
  return ValueOr<std::int32_t>(Lookup(path, dtInt32, index), kEmptyInt32);
}
void TKXDataObject::SetInt32(const char* path, std::int32_t value, std::uint16_t index) {
  Store(Lookup(path, dtInt32, index), value);
}

std::int64_t& TKXDataObject::GetInt64(const char* path, std::uint16_t index) {
  return ValueOr<std::int64_t>(Lookup(path, dtInt64, index), kEmptyInt64);
}
void TKXDataObject::SetInt64(const char* path, std::int64_t value, std::uint16_t index) {
  Store(Lookup(path, dtInt64, index), value);
}

double& TKXDataObject::GetDouble(const char* path, std::uint16_t index) {
  // A missing number answers KX_NaN here, whereas the empty record answers 0.0.
  return ValueOr<double>(Lookup(path, dtDouble, index), KX_NaN);
}
void TKXDataObject::SetDouble(const char* path, double value, std::uint16_t index) {
  Store(Lookup(path, dtDouble, index), value);
}

TKXString& TKXDataObject::GetString(const char* path, std::uint16_t index) {
  // An unresolved path and a slot without an object both end at the shared empty string, so
  // callers need no null test.
  TKXString* value = ObjectIn<TKXString>(Lookup(path, dtString, index));
  return value ? *value : EmptyString<dtString>();
}
void TKXDataObject::SetString(const char* path, AnsiText value, std::uint16_t index) {
  // Assigns into the string the item already holds; an empty slot stays empty, as no string is
  // created.
  if (TKXString* item = ObjectIn<TKXString>(Lookup(path, dtString, index))) *item = AnsiString(value);
}

TKXString& TKXDataObject::GetBookCode(const char* path, std::uint16_t index) {
  TKXString* value = ObjectIn<TKXString>(Lookup(path, dtBookCode, index));
  return value ? *value : EmptyString<dtBookCode>();
}
void TKXDataObject::SetBookCode(const char* path, const TKXString& value, std::uint16_t index) {
  if (TKXString* item = ObjectIn<TKXString>(Lookup(path, dtBookCode, index))) *item = value;
}

TKXExpression& TKXDataObject::GetExpression(const char* path, std::uint16_t index) {
  TKXExpression* value = ObjectIn<TKXExpression>(Lookup(path, dtExpression, index));
  return value ? *value : EmptyExpression();
}
void TKXDataObject::SetExpression(const char* path, const TKXExpression& value, std::uint16_t index) {
  if (TKXExpression* item = ObjectIn<TKXExpression>(Lookup(path, dtExpression, index))) *item = value;
}

TWPRtfStorage*& TKXDataObject::GetRichString(const char* path, std::uint16_t index) {
  // Unlike GetString, this returns the slot's pointer by reference, and it can be null, so callers
  // must test it before use.
  return ValueOr<TWPRtfStorage*>(Lookup(path, dtRichString, index), nullptr);
}
void TKXDataObject::SetRichString(const char* path, TWPRtfStorage* value, std::uint16_t index) {
  // Copies the text into the item's own storage, so value stays the caller's. A null value is
  // passed on as a null text.
  if (TWPRtfStorage* item = ObjectIn<TWPRtfStorage>(Lookup(path, dtRichString, index)))
    item->GetRtfText()->Assign(value ? value->GetRtfText() : nullptr);
}

TWPRtfStorage*& TKXDataObject::GetRichText(const char* path, std::uint16_t index) {
  return ValueOr<TWPRtfStorage*>(Lookup(path, dtRichText, index), nullptr);
}
void TKXDataObject::SetRichText(const char* path, TWPRtfStorage* value, std::uint16_t index) {
  TWPRtfStorage* item = ObjectIn<TWPRtfStorage>(Lookup(path, dtRichText, index));
  if (!item) return;
  item->GetRtfText()->Assign(value ? value->GetRtfText() : nullptr);
  std::uint8_t requested = dtRichText;
  // The text is now set explicitly, so IsDefault must no longer answer true. SetRichString leaves
  // the flag as it is.
  if (std::uint8_t* flag = GetFlagData(path, requested, index)) *flag &= std::uint8_t(~kItemFlagDefault);
}

TWPRtfStorage*& TKXDataObject::GetTemplate(const char* path, std::uint16_t index) {
  return ValueOr<TWPRtfStorage*>(Lookup(path, dtTemplate, index), nullptr);
}
void TKXDataObject::SetTemplate(const char* path, TWPRtfStorage* value, std::uint16_t index) {
  // Stores the pointer itself, where SetRichText copies the text, so the item and the caller then
  // refer to the same storage.
  Store(Lookup(path, dtTemplate, index), value);
}

TKXList*& TKXDataObject::GetList(const char* path, std::uint16_t index) {
  return ValueOr<TKXList*>(Lookup(path, dtList, index), nullptr);
}
void TKXDataObject::SetList(const char* path, TKXList* value, std::uint16_t index) {
  // The former list is not deleted here; a caller that replaces one has to take care of it.
  Store(Lookup(path, dtList, index), value);
}

TKXList*& TKXDataObject::GetBundle(const char* path, std::uint16_t index) {
  return ValueOr<TKXList*>(Lookup(path, dtBundle, index), nullptr);
}
void TKXDataObject::SetBundle(const char* path, TKXList* value, std::uint16_t index) {
  Store(Lookup(path, dtBundle, index), value);
}

TKXDataClass* TKXDataObject::GetListClass(const char* path, std::uint16_t index) {
  // For this request Lookup yields the class itself, not the address of a slot, so nothing is
  // dereferenced. Null can mean an unresolved path or a list declared without a class.
  return static_cast<TKXDataClass*>(Lookup(path, dtListClass, index));
}

void*& TKXDataObject::GetPointer(const char* path, std::uint16_t index) {
  return ValueOr<void*>(Lookup(path, dtPointer, index), nullptr);
}
void TKXDataObject::SetPointer(const char* path, void* value, std::uint16_t index) {
  Store(Lookup(path, dtPointer, index), value);
}

TKXBasic*& TKXDataObject::GetBasic(const char* path, std::uint16_t index) {
  return ValueOr<TKXBasic*>(Lookup(path, dtBasic, index), nullptr);
}
void TKXDataObject::SetBasic(const char* path, TKXBasic* value, std::uint16_t index) {
  // The ownership bit in the item's flag is not adjusted to the new object.
  Store(Lookup(path, dtBasic, index), value);
}

TKXFile*& TKXDataObject::GetFile(const char* path, std::uint16_t index) {
  return ValueOr<TKXFile*>(Lookup(path, dtFile, index), nullptr);
}

TKXDataObject*& TKXDataObject::GetDataObject(const char* path, std::uint16_t index) {
  // For a path that ends at a list element, a TKXDataClassObject answers with a holder shared by
  // all records, so the reference is good only until the next such request, and writing to it does
  // not change the list.
  return ValueOr<TKXDataObject*>(Lookup(path, dtDataObject, index), nullptr);
}
TKXDataObject** TKXDataObject::SetDataObject(const char* path, TKXDataObject* value, std::uint16_t index) {
  // The slot is returned so that the caller can tell success from an unresolved path, which gives
  // null. As in SetList, the former record is not deleted.
  auto* slot = static_cast<TKXDataObject**>(Lookup(path, dtDataObject, index));
  if (slot) *slot = value;
  return slot;
}

/*
 * Answers requests for the types listed in GetData with shared values, so that callers without a
 * record still get an address they can use. Empties() builds all the values together on first use,
 * and a static owner deletes them at program end. Numbers are handed out by their own address;
 * objects go through slots, because callers expect the address of a pointer.
 */
#include "core/data/KXDataEmptyObject.h"

#include "core/data/KXDataClass.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/numbers/KXExpression.h"
#include "platform/wp/RtfStorage.h"

#include <memory>

_class_description* TKXDataEmptyObject::class_desc = nullptr;

namespace {

// What the empty record hands out. The list comes before the record, whose destruction
// clears it.
struct SharedEmpties {
  bool boolValue = false;
  std::uint8_t byteValue = 0;
  std::int8_t int8Value = 0;
  std::uint16_t wordValue = 0;
  std::int16_t int16Value = 0;
  std::uint32_t dwordValue = 0;
  std::int32_t int32Value = 0;
  std::uint64_t qwordValue = 0;
  std::int64_t int64Value = 0;
  double doubleValue = 0.0;
  TKXString string;
  TWPRtfStorage richText;
  TKXExpression expression;
  TKXFile file;
  TKXList list;
  TKXDataEmptyObject object;
  // The slots that hold them, given their objects again on every answer.
  TKXString* stringSlot = nullptr;
  TWPRtfStorage* richTextSlot = nullptr;
  TKXExpression* expressionSlot = nullptr;
  TKXFile* fileSlot = nullptr;
  TKXList* listSlot = nullptr;
  TKXDataObject* objectSlot = nullptr;
  void* pointerSlot = nullptr;
  TKXBasic* basicSlot = nullptr;
};

SharedEmpties* empties = nullptr;

// Releases the shared values when the program ends.
struct SharedEmptiesOwner {
  ~SharedEmptiesOwner() {
    delete empties;
    empties = nullptr;
  }
} owner;

SharedEmpties& Empties() {
  TKXDataEmptyObject::CreateSharedEmpties();
  return *empties;
}

// Pointing the slot at its object again undoes a caller's replacement of the pointer, though not
// changes made to the object itself.
template <class T>
void* SlotHolding(T*& slot, T& value) {
  slot = &value;
  return &slot;
}

}  // namespace

void TKXDataEmptyObject::RegisterClass() {
  class_desc = TKXClass::RegistryClass("TKXDataEmptyObject", "TKXDataObject", CreateObj, CopyObj);
}

TKXBasic* TKXDataEmptyObject::CreateObj() { return new TKXDataEmptyObject; }

TKXBasic* TKXDataEmptyObject::CopyObj(const TKXBasic*) { return new TKXDataEmptyObject; }

void TKXDataEmptyObject::CreateSharedEmpties() {
  if (!empties) empties = new SharedEmpties;
}

TKXDataEmptyObject* TKXDataEmptyObject::Shared() { return &Empties().object; }

TKXDataEmptyObject::~TKXDataEmptyObject() {
  // While the owner deletes the shared values, empties is still set, so the record among them can
  // reach the list, which is destroyed after it. Destroying any other instance clears the shared
  // list as well.
  if (empties) empties->list.Clear(true);
}

_class_description* TKXDataEmptyObject::_get_class_desc() const { return class_desc; }

void* TKXDataEmptyObject::GetData(const char*, std::uint8_t& requested, std::uint16_t) {
  SharedEmpties& e = Empties();
  // An open request (type 0) gets null and requested is left unset, so TestData reports 0 for this
  // record.
  switch (requested) {
    case dtBool:
      return &e.boolValue;
    case dtByte:
      return &e.byteValue;
    case dtInt8:
      return &e.int8Value;
    case dtWord:
      return &e.wordValue;
    case dtInt16:
      return &e.int16Value;
    case dtDword:
      return &e.dwordValue;
    case dtInt32:
      return &e.int32Value;
    case dtQword:
      return &e.qwordValue;
    case dtInt64:
      return &e.int64Value;
    case dtDouble:
      return &e.doubleValue;
    case dtString:
    case dtBookCode:
      return SlotHolding(e.stringSlot, e.string);
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      return SlotHolding(e.richTextSlot, e.richText);
    case dtExpression:
      return SlotHolding(e.expressionSlot, e.expression);
    case dtList:
    case dtBundle:
      return SlotHolding(e.listSlot, e.list);
    case dtDataObject:
      // SlotHolding does not fit here: the slot is a TKXDataObject pointer while the value is of
      // the derived class, so its single type parameter could not be deduced.
      e.objectSlot = &e.object;
      return &e.objectSlot;
    case dtFile:
      return SlotHolding(e.fileSlot, e.file);
    case dtPointer:
      // There is no shared object for Pointer and Basic, so the caller gets a slot reset to null
      // each time.
      e.pointerSlot = nullptr;
      return &e.pointerSlot;
    case dtBasic:
      e.basicSlot = nullptr;
      return &e.basicSlot;
    default:
      return nullptr;
  }
}

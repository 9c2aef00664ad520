/*
 * Reads the records of older appraisal files from a stream and stores their items in the present
 * data objects. ReadLegacyDataObject takes a record's class name and item count, then hands each
 * item by its type code to a helper; the helpers for nested records, bundles, lists and single
 * objects lead back into it. A helper finds the item's new place through FindLegacyFieldMap, and
 * plain values and array elements end in StoreLegacyValue. The format gives no item lengths, so an
 * item without a new place must still be read in full to reach the next one. The methodology row
 * goes unchanged through the whole descent and supplies the name maps, the class map and the hook.
 */
#include "services/banks/legacy/LegacyRecords.h"

#include "services/banks/legacy/LegacyMethodologyTable.h"
#include "core/classes/KXBasic.h"
#include "core/classes/KXVariant.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataNesting.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/errors/KXException.h"
#include "core/numbers/KXExpression.h"
#include "core/text/KXStringView.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

// An item holds at least its label's length, its type code and the unused byte; a list or
// bundle element at least its class name's length.
constexpr std::uint32_t kLegacyItemBytes = 6;
constexpr std::uint32_t kLegacyElementBytes = 4;

// Returns the number instead of filling a parameter, so that a bare call reads a field and drops
// it.
template <class T>
T ReadLegacyNumber(TStream* stream) {
  T value{};
  ::Read(stream, value);
  return value;
}

// A name for the registries: null when a 0 byte inside would make its beginning pass for it.
const char* WholeLegacyName(const TKXString& name) {
  // A name of four characters whose third is a 0 byte has Length 4 but strlen 2, and so gives
  // null.
  return std::strlen(name.c_str()) == name.Length() ? name.c_str() : nullptr;
}

TKXString ReadLegacyText(TStream* stream) {
  TKXString text;
  ::Read(stream, text);
  return text;
}

// The fewest bytes one value of the type takes; 0 for the types that carry none.
std::uint32_t LegacyValueBytes(std::uint8_t type) {
  // Must cover the same types as ReadLegacyValue. ReadLegacyArray leaves without reading the
  // elements when it gets 0 here, so a type that has a value form but no row here would leave its
  // bytes in the stream to be taken for the next label.
  switch (type) {
    case dtBool:
    case dtByte:
    case dtInt8:
      return 1;
    case dtWord:
    case dtInt16:
      return 2;
    case dtDword:
    case dtInt32:
    case dtString:
    case dtBookCode:
    case dtFile:
      return 4;
    case dtDouble:
    case dtInt64:
    case dtQword:
    case dtRichString:
    case dtRichText:
    case dtTemplate:
    case dtExpression:
      return 8;
    default:
      return 0;
  }
}

// The type's highest value stands for empty. The comparison is made in 64 bits before narrowing:
// 300 for a byte becomes 0xFF, where a plain cast would give 44.
template <class T>
T LegacyUnsignedOrEmpty(std::uint64_t value, T empty) {
  return value > std::uint64_t(empty) ? empty : T(value);
}

// For signed types the minimum stands for empty, whichever end is exceeded: for an 8-bit item both
// 200 and -129 become -128.
template <class T>
T LegacySignedOrEmpty(std::int64_t value, T minimum, T maximum) {
  return value < std::int64_t(minimum) || value > std::int64_t(maximum) ? minimum : T(value);
}

// The rich text of the item takes over the text read.
void TakeLegacyRichText(TWPRtfStorage*& slot, const TKXVariant& value) {
  if (!slot) slot = new TWPRtfStorage;
  slot->GetRtfText()->Assign(value.richText ? value.richText->GetRtfText() : nullptr);
}

// The value is null for nested records and list elements, the sub-object is null for plain values,
// and the index is -1 outside lists. The new item's name can be null too, since records and list
// elements reach the hook even when the map drops them.
void CallLegacyHook(const LegacyMethodologyRow& row, TKXDataObject* data, const TKXString& oldClass,
                    const TKXString& label, const LegacyFieldMatch& match, void* value, TKXDataObject* subObject,
                    std::int32_t index) {
  if (row.hook) row.hook(data, oldClass.c_str(), label.c_str(), match.newItem, value, subObject, index);
}

// A match that names a new item of the type which the target holds at the match's path.
bool TargetHoldsLegacyItem(TKXDataObject* target, const LegacyFieldMatch& match, std::uint8_t type) {
  return target && match.found && match.newItem && match.type == type && target->TestData(match.Path().c_str()) == type;
}

// The class a bundle item's elements have, by the item's row; the root class when unknown.
TKXClass LegacyBundleElementClass(TKXDataObject* target, const TKXString& path) {
  // Only a target with a data class can tell the element class; the row counts only when it is
  // itself a bundle. The result becomes the class that the file's elements are checked against.
  auto* record = dynamic_cast<TKXDataClassObject*>(target);
  const DataItem* item = record && record->GetDataClass()
                             ? record->GetDataClass()->GetItemEx(path.c_str(), TKXDataObject::kNoIndex)
                             : nullptr;
  const TKXClass elementClass(item && item->type == dtBundle ? TKXClass::FindClass(item->sub.Name()) : nullptr);
  return elementClass.IsNull() ? TKXClass(TKXBasic::class_desc) : elementClass;
}

// A single object or bundle element: the older forms of objects and methods, any other class
// in its own form.
void ReadLegacyInstance(TKXBasic& instance, TStream* stream, const LegacyMethodologyRow& row) {
  if (auto* object = dynamic_cast<TKXObject*>(&instance))
    ReadLegacyObject(*object, stream, row);
  else if (auto* method = dynamic_cast<TKXMethod*>(&instance))
    ReadLegacyMethod(*method, stream, row);
  else
    instance.Read(stream);
}

// Finds the data object that takes the nested record, or none, and reads the record either way.
// Unlike for a plain value, the hook runs after the reading, so it sees the sub-object already
// filled.
void ReadLegacyNestedRecord(TStream* stream, TKXDataObject* target, const TKXString& oldClass, const TKXString& label,
                            const LegacyMethodologyRow& row) {
  const LegacyFieldMatch match = FindLegacyFieldMap(View(oldClass), target, View(label), row.classMap);
  TKXDataObject* into = nullptr;
  if (target && match.found && match.newItem && match.type == dtDataObject) {
    const TKXString path = match.Path();
    // An empty new name without a prefix puts the nested record's items straight into the outer
    // target, so the old nesting level disappears.
    if (path.IsEmpty())
      into = target;
    else if (target->TestData(path.c_str()) == dtDataObject)
      into = target->GetDataObject(path.c_str());
  }
  ReadLegacyDataObject(stream, into, row);
  if (match.found) CallLegacyHook(row, target, oldClass, label, match, nullptr, into, -1);
}

void ReadLegacyBundleItem(TStream* stream, TKXDataObject* target, const TKXString& oldClass, const TKXString& label,
                          const LegacyMethodologyRow& row) {
  const LegacyFieldMatch match = FindLegacyFieldMap(View(oldClass), target, View(label), row.classMap);
  // The element class is looked up only for a bundle the target really holds. The dropped bundle
  // below is read with the root class as the limit, so any registered class passes and its bytes
  // can be consumed.
  if (TargetHoldsLegacyItem(target, match, dtBundle)) {
    const TKXString path = match.Path();
    ReadLegacyBundle(stream, target->GetBundle(path.c_str()), row, LegacyBundleElementClass(target, path));
  } else {
    ReadLegacyBundle(stream, nullptr, row, TKXClass(TKXBasic::class_desc));
  }
}

// False when the list's flag names a form this format does not read: the rest of the record
// is then not read.
bool ReadLegacyListItem(TStream* stream, TKXDataObject* target, const TKXString& oldClass, const TKXString& label,
                        const LegacyMethodologyRow& row) {
  const LegacyFieldMatch match = FindLegacyFieldMap(View(oldClass), target, View(label), row.classMap);
  TKXList* list = nullptr;
  TKXDataClass* elementClass = nullptr;
  if (TargetHoldsLegacyItem(target, match, dtList)) {
    const TKXString path = match.Path();
    list = target->GetList(path.c_str());
    // Emptied before reading, so the list ends up with the file's elements and none it held
    // before.
    if (list) list->Clear(true);
    elementClass = target->GetListClass(path.c_str());
  }
  if (ReadLegacyNumber<std::uint16_t>(stream) != 0) return false;
  const auto count = ReadLegacyNumber<std::uint16_t>(stream);
  RequireLegacyRoom(stream, count, kLegacyElementBytes);
  for (std::uint16_t i = 0; i < count; ++i) {
    const TKXString className = ReadLegacyText(stream);
    // Only this class has the older record form that ReadLegacyDataObject understands.
    if (View(className) != "TKXDataClassObject") {
      // Another kind of record reads its own form and is dropped.
      TKXClass::CreateChecked(className, TKXClass(TKXDataObject::class_desc))->Read(stream);
      continue;
    }
    std::unique_ptr<TKXDataClassObject> element;
    // Without a list or its element class the pointer stays null, and the record below is read and
    // dropped.
    if (list && elementClass) element = std::make_unique<TKXDataClassObject>(elementClass);
    ReadLegacyDataObject(stream, element.get(), row);
    // The hook sees the element filled but not yet in the list. The index is the position in the
    // file, so it also counts elements of other classes that were skipped above.
    if (match.found) CallLegacyHook(row, target, oldClass, label, match, nullptr, element.get(), i);
    // A full list refuses the element and leaves it to us.
    if (element) {
      // Ownership moves only once Insert has returned; if it throws, the unique_ptr still frees
      // the element.
      list->Insert(element.get());
      element.release();
    }
  }
  return true;
}

void ReadLegacySingleObject(TStream* stream, TKXDataObject* target, const TKXString& oldClass, const TKXString& label,
                            const LegacyMethodologyRow& row) {
  const TKXString className = ReadLegacyText(stream);
  // The object is built from the class name in the file even when nothing will take it over,
  // because only an instance can read its own bytes. It is a temporary: its content is assigned to
  // the object the target already holds, and it is freed on return.
  const std::unique_ptr<TKXBasic> instance = TKXClass::CreateChecked(className, TKXClass(TKXBasic::class_desc));
  const LegacyFieldMatch match = FindLegacyFieldMap(View(oldClass), target, View(label), row.classMap);
  ReadLegacyInstance(*instance, stream, row);
  // The object held is found by the new item's name alone.
  if (target && match.found && match.newItem && target->TestData(match.newItem) == dtBasic)
    if (TKXBasic* held = target->GetBasic(match.newItem)) held->BasicAssign(instance.get());
}

void ReadLegacyArray(TStream* stream, TKXDataObject* target, const TKXString& oldClass, const TKXString& label,
                     const LegacyMethodologyRow& row) {
  const auto elementType = ReadLegacyNumber<std::uint8_t>(stream);
  const auto count = ReadLegacyNumber<std::uint32_t>(stream);
  const std::uint32_t elementBytes = LegacyValueBytes(elementType);
  // Elements of a type without a value form take no bytes: nothing to read or store.
  if (elementBytes == 0) return;
  // Checked with the smallest size of the element type: 1000 doubles need at least 8000 bytes in
  // the rest of the stream.
  RequireLegacyRoom(stream, count, elementBytes);
  const LegacyFieldMatch match = FindLegacyFieldMap(View(oldClass), target, View(label), row.classMap);
  // The number of elements the target's array has and their type. Both stay 0 when the item is
  // unknown or is no array, and then every element is read and dropped.
  std::uint32_t kept = 0;
  std::uint8_t keptType = 0;
  auto* record = dynamic_cast<TKXDataClassObject*>(target);
  if (record && record->GetDataClass() && match.found && match.newItem && match.type == dtArray) {
    const DataItem* item = record->GetDataClass()->GetItemEx(match.Path().c_str(), TKXDataObject::kNoIndex);
    if (item && item->type == dtArray) {
      kept = item->count;
      keptType = std::uint8_t(item->sub.Number());
    }
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    TKXVariant value;
    ReadLegacyValue(stream, value, elementType);
    // The array of the target sets the limit: with 5 elements in the file and 3 in the target,
    // those at 3 and 4 are read only to move the stream on.
    if (i >= kept) continue;
    LegacyFieldMatch element = match;
    // An element is addressed by its index after the item's name, so the third one of item X has
    // the path X.#2, after the class-map prefix if there is one.
    const TKXString elementItem = TKXString(match.newItem) + ".#" + TKXString(std::to_string(i).c_str());
    // Points into elementItem, which lives until the end of this pass; the match must not be kept
    // any longer.
    element.newItem = elementItem.c_str();
    // The type passed is the target's element type, not the one in the file, since
    // StoreLegacyValue refuses a type that differs from the item's.
    StoreLegacyValue(target, element, value, keptType);
  }
}

// The value is read before its place is looked up, so a dropped item still leaves the stream at
// the next label. A type code without a value form reads nothing and is passed over.
void ReadLegacySimpleItem(TStream* stream, TKXDataObject* target, const TKXString& oldClass, const TKXString& label,
                          std::uint8_t type, const LegacyMethodologyRow& row) {
  TKXVariant value;
  if (!ReadLegacyValue(stream, value, type)) return;
  const LegacyFieldMatch match = FindLegacyFieldMap(View(oldClass), target, View(label), row.classMap);
  if (!match.found || !match.newItem) return;
  // Runs before the storing and gets the address of the value, so what a hook changes in it is
  // what the next line stores.
  CallLegacyHook(row, target, oldClass, label, match, &value, nullptr, -1);
  // Uses the new item's type rather than the file's, so an item whose width has changed is still
  // stored, with the range handling of the new type.
  StoreLegacyValue(target, match, value, match.type);
}

}  // namespace

// With a prefix and a null new item the result would end in a dot, so the callers here test
// newItem before they use the path.
TKXString LegacyFieldMatch::Path() const {
  TKXString path(prefix ? prefix : "");
  if (!path.IsEmpty()) path += ".";
  path += newItem ? newItem : "";
  return path;
}

void RequireLegacyRoom(TStream* stream, std::uint64_t count, std::uint32_t minBytes) {
  // The counts read here have at most 32 bits, so the product cannot overflow 64 bits. For 1000
  // list elements of 4 bytes, 4000 remaining bytes pass and 3999 raise the exception; a count of 0
  // needs nothing.
  if (count * minBytes > std::uint64_t(stream->Remaining()))
    throw EKXException("načítaný soubor je poškozen - neplatný počet položek."_cp);
}

// Each case must read exactly what the old format holds for the type, as one byte too many or too
// few shifts everything after it. LegacyValueBytes has to follow when a type is added.
bool ReadLegacyValue(TStream* stream, TKXVariant& value, std::uint8_t type) {
  switch (type) {
    case dtBool:
      value = ReadLegacyNumber<bool>(stream);
      return true;
    case dtByte:
      value = ReadLegacyNumber<std::uint8_t>(stream);
      return true;
    case dtWord:
      value = ReadLegacyNumber<std::uint16_t>(stream);
      return true;
    case dtDword:
      value = ReadLegacyNumber<std::uint32_t>(stream);
      return true;
    case dtInt8:
      value = ReadLegacyNumber<std::int8_t>(stream);
      return true;
    case dtInt16:
      value = ReadLegacyNumber<std::int16_t>(stream);
      return true;
    case dtInt32:
      value = ReadLegacyNumber<std::int32_t>(stream);
      return true;
    case dtDouble:
      value = ReadLegacyNumber<double>(stream);
      return true;
    case dtInt64:
      value = ReadLegacyNumber<std::int64_t>(stream);
      return true;
    case dtQword:
      value = ReadLegacyNumber<std::uint64_t>(stream);
      return true;
    case dtString:
    // A book code has the same stream form as a string; the two part again in StoreLegacyValue, by
    // the type of the target's item.
    case dtBookCode:
      value = ReadLegacyText(stream);
      return true;
    case dtRichString:
    case dtRichText:
    // All three kinds share one stream form and one holder. Which setter gets the text is decided
    // later by the target's type.
    case dtTemplate: {
      TWPRtfStorage storage;
      ::Read(stream, &storage);
      value = &storage;
      return true;
    }
    case dtExpression: {
      TKXExpression expression;
      ::Read(stream, expression);
      value = expression;
      return true;
    }
    case dtFile: {
      TKXFile file;
      ::Read(stream, file);
      value = file;
      return true;
    }
    default:
      return false;
  }
}

// Tries the explicit field rows first, then the target's own class, then the classes named in the
// class map. The result keeps pointers into the tables and the data classes and copies no names.
LegacyFieldMatch FindLegacyFieldMap(std::string_view oldClass, TKXDataObject* target, std::string_view label,
                                    const LegacyClassMapRow* classMap) {
  for (const LegacyClassMapRow* map = classMap; map && map->oldClass; ++map) {
    // An old class may have several rows; they are tried in table order, and a row without fields
    // is left to the last pass.
    if (map->oldClass != oldClass || !map->fields) continue;
    // A row with a null new item also counts as found. It ends the search, so a label can be
    // dropped on purpose even though the target has an item of the same name.
    for (const LegacyFieldMapRow* field = map->fields; field->oldLabel; ++field)
      if (field->oldLabel == label) return {true, field->newItem, field->type, map->subObject};
  }
  // The item belongs to the target itself, so it needs no prefix.
  if (auto* record = dynamic_cast<TKXDataClassObject*>(target))
    if (record->GetDataClass())
      if (const DataItem* item = record->GetDataClass()->GetItem(label)) return {true, item->name, item->type, ""};
  for (const LegacyClassMapRow* map = classMap; map && map->oldClass; ++map) {
    if (map->oldClass != oldClass || !map->target) continue;
    if (const DataItem* item = map->target->GetItem(label)) return {true, item->name, item->type, map->subObject};
  }
  return {};
}

// The typed setters do not check the item's type, so the type is checked here first: a path
// that the target lacks, or whose item has another type, stores nothing.
bool StoreLegacyValue(TKXDataObject* target, const LegacyFieldMatch& row, const TKXVariant& value, std::uint8_t type) {
  if (!target) return false;
  const TKXString pathText = row.Path();
  const char* path = pathText.c_str();
  // The path must lead to an item of exactly this type, because the setters below would write
  // without checking.
  if (target->TestData(path) != type) return false;
  switch (type) {
    case dtBool:
      target->SetBool(path, value.boolValue);
      return true;
    case dtByte:
      // From here to the 32-bit signed case, numbers pass through the range helpers, since the
      // file's type may be wider than the item's. The 64-bit types need no such step.
      target->SetByte(path, LegacyUnsignedOrEmpty<std::uint8_t>(value.unsignedValue, 0xFF));
      return true;
    case dtWord:
      target->SetWord(path, LegacyUnsignedOrEmpty<std::uint16_t>(value.unsignedValue, 0xFFFF));
      return true;
    case dtDword:
      target->SetDword(path, LegacyUnsignedOrEmpty<std::uint32_t>(value.unsignedValue, 0xFFFFFFFF));
      return true;
    case dtInt8:
      target->SetInt8(path, LegacySignedOrEmpty<std::int8_t>(value.signedValue, INT8_MIN, INT8_MAX));
      return true;
    case dtInt16:
      target->SetInt16(path, LegacySignedOrEmpty<std::int16_t>(value.signedValue, INT16_MIN, INT16_MAX));
      return true;
    case dtInt32:
      target->SetInt32(path, LegacySignedOrEmpty<std::int32_t>(value.signedValue, INT32_MIN, INT32_MAX));
      return true;
    case dtDouble:
      target->SetDouble(path, value.doubleValue);
      return true;
    case dtString:
      target->SetString(path, value.text);
      return true;
    case dtBookCode:
      target->SetBookCode(path, value.text);
      return true;
    case dtRichString:
      // The getter gives the storage pointer by reference, so a storage created for an empty item
      // stays with the target.
      TakeLegacyRichText(target->GetRichString(path), value);
      return true;
    case dtRichText:
      TakeLegacyRichText(target->GetRichText(path), value);
      return true;
    case dtTemplate:
      TakeLegacyRichText(target->GetTemplate(path), value);
      return true;
    case dtExpression:
      target->SetExpression(path, value.expression);
      return true;
    case dtFile: {
      // The reference to the target's own pointer is needed: a new file object assigned to a copy
      // of the pointer would be lost.
      TKXFile*& file = target->GetFile(path);
      if (!file) file = new TKXFile;
      *file = value.file;
      return true;
    }
    case dtInt64:
      target->SetInt64(path, value.signedValue);
      return true;
    case dtQword:
      target->SetQword(path, value.unsignedValue);
      return true;
    default:
      return false;
  }
}

void ReadLegacyDataObject(TStream* stream, TKXDataObject* target, const LegacyMethodologyRow& row) {
  // Lives for the whole call. Records contain records, so each level makes its own and the depth
  // that a file can demand stays bounded.
  const DataNesting nesting;
  const TKXString oldClass = ReadLegacyText(stream);
  // This number belongs to the record's head but is not used; it is read to reach the item count.
  ReadLegacyNumber<std::uint16_t>(stream);
  const auto count = ReadLegacyNumber<std::uint32_t>(stream);
  // With at least 6 bytes an item, a count of 100 needs 600 bytes in the rest of the stream.
  RequireLegacyRoom(stream, count, kLegacyItemBytes);
  for (std::uint32_t i = 0; i < count; ++i) {
    const TKXString label = ReadLegacyText(stream);
    const auto type = ReadLegacyNumber<std::uint8_t>(stream);
    // The unused byte after the type code, read to reach the item's content.
    ReadLegacyNumber<std::uint8_t>(stream);
    switch (type) {
      case dtDataObject:
        ReadLegacyNestedRecord(stream, target, oldClass, label, row);
        break;
      case dtBundle:
        ReadLegacyBundleItem(stream, target, oldClass, label, row);
        break;
      case dtList:
        if (!ReadLegacyListItem(stream, target, oldClass, label, row)) return;
        break;
      case dtBasic:
        ReadLegacySingleObject(stream, target, oldClass, label, row);
        break;
      case dtArray:
        ReadLegacyArray(stream, target, oldClass, label, row);
        break;
      default:
        // Takes every other type code, including unknown ones, which read no value; the loop then
        // goes on with the next label.
        ReadLegacySimpleItem(stream, target, oldClass, label, type, row);
        break;
    }
  }
}

void ReadLegacyBundle(TStream* stream, TKXList* bundle, const LegacyMethodologyRow& row, const TKXClass& expected) {
  if (ReadLegacyNumber<std::uint16_t>(stream) != 0) return;
  const auto count = ReadLegacyNumber<std::uint16_t>(stream);
  RequireLegacyRoom(stream, count, kLegacyElementBytes);
  for (std::uint16_t i = 0; i < count; ++i) {
    // Made even when there is no bundle, as the element's bytes can be read only through an
    // instance. A class other than the expected one or its descendants raises here, before any of
    // its content is read.
    std::unique_ptr<TKXBasic> element = TKXClass::CreateChecked(ReadLegacyText(stream), expected);
    ReadLegacyInstance(*element, stream, row);
    if (!bundle) continue;
    bundle->Insert(element.get());
    // Released only after a successful insertion, so an exception from Insert leaves no leak.
    element.release();
  }
}

// The order of the steps matters: the record is read first, then the methods that follow it in
// some files, and only then are the section id, the links and the variant index set from what was
// read.
void ReadLegacyObject(TKXObject& object, TStream* stream, const LegacyMethodologyRow& row) {
  if (ReadLegacyNumber<std::uint8_t>(stream) != 0) throw EKXException("chybná verze třídy TKXObject"_cp);
  object.SetStoredByte(ReadLegacyNumber<std::uint8_t>(stream));
  TKXDataClassObject& data = object.GetData();
  ReadLegacyDataObject(stream, &data, row);
  // In the files of this group the methods stand behind the object's record instead of inside it.
  // For the other rows nothing more is read here.
  if (IsHbGroupRow(row)) ReadLegacyBundle(stream, data.GetBundle("Methods"), row, TKXClass(TKXMethod::class_desc));
  // An id without a row in the map stays as it was read.
  if (const char* section = MapLegacyName(row.sectionMap, View(data.GetString("Section id"))))
    data.SetString("Section id", section);
  TKXList* methods = data.GetBundle("Methods");
  // The methods were created without knowing their owner, so each one is linked to the object
  // here.
  for (std::uint16_t i = 0; methods && i < methods->GetCount(); ++i)
    if (auto* method = dynamic_cast<TKXMethod*>(methods->GetItem(i))) method->SetObject(&object);
  auto* first = methods && methods->GetCount() ? dynamic_cast<TKXMethod*>(methods->GetItem(0)) : nullptr;
  if (!first || !first->GetDescriptor() || !first->GetVariant()) return;
  // The first method alone decides the index. Variants are compared by code, and when none
  // matches, the index keeps the value it already has.
  for (const TKXMVariant* variant : first->GetDescriptor()->variants)
    if (variant && std::string_view(variant->code) == first->GetVariant()->code) {
      data.SetWord("Variant index", variant->variantIndex);
      return;
    }
}

// Version 2 stores the bool before the descriptor code, version 1 too except in REV_BAWAG's
// files, which store it after; version 0 has none.
void ReadLegacyMethod(TKXMethod& method, TStream* stream, const LegacyMethodologyRow& row) {
  // The stream holds the version, the bool where there is one, the descriptor code, the variant
  // code and the method's record, in this order.
  const auto version = ReadLegacyNumber<std::uint8_t>(stream);
  if (version > 2) throw EKXException("chybná verze třídy TKXMethod"_cp);
  const bool boolAfterCode = version == 1 && std::string_view(row.code ? row.code : "") == "REV_BAWAG";
  if (version >= 1 && !boolAfterCode) ReadLegacyNumber<bool>(stream);
  TKXString code = ReadLegacyText(stream);
  if (boolAfterCode) ReadLegacyNumber<bool>(stream);
  // A code without a row in the map is still the valid one and is looked up unchanged; the variant
  // code below works the same way.
  if (const char* mapped = MapLegacyName(row.methodMap, View(code))) code = mapped;
  TKXMethodDesc* descriptor = TKXRegReviewHierarchy::FindMethodDesc(WholeLegacyName(code));
  if (!descriptor)
    throw EKXException(TKXString("neexistující identifikátor descriptoru metody"_cp) + " [" + code + "]");
  code = ReadLegacyText(stream);
  if (const char* mapped = MapLegacyName(row.variantMap, View(code))) code = mapped;
  TKXMVariant* variant = TKXRegReviewHierarchy::FindVariant(WholeLegacyName(code));
  if (!variant) throw EKXException(TKXString("neexistující identifikátor varianty metody"_cp) + " [" + code + "]");
  // No variant routine of the program needs the method's earlier variant, so the descriptor's
  // choice before the one read does no harm.
  method.SetDescriptor(descriptor);
  method.SetVariant(variant);
  // Read last, so that the old labels are matched against the data the method holds once its
  // descriptor and variant are set.
  ReadLegacyDataObject(stream, &method.GetData(), row);
}

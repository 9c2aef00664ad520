/*
 * Saves a record into a registry key and fills it back from one, walking the rows of its class in
 * order and passing over those not marked as stored. Writing and reading each switch on the item's
 * type code, and the two switches must stay mirror images, because value names and suffixes alone
 * tie stored data to an item. Array elements become numbered values in the record's own key.
 * Sub-records and the elements of lists and bundles get sub-keys of their own and are handled by
 * their own WriteToRegistry and ReadFromRegistry, so nested data recurses under a depth guard.
 */
#include "core/data/KXDataClassObject.h"

#include "core/data/KXDataNesting.h"
#include "core/data/KXDataSlots.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "core/data/KXStreamIO.h"
#include "core/numbers/KXExpression.h"
#include "core/system/KXPath.h"
#include "core/system/KXRegistry.h"
#include "platform/rtl/files/Stream.h"
#include "platform/wp/RtfStorage.h"

#include <cstring>
#include <memory>
#include <string>

// A record in the registry: one key, its items as values named after them, its sub-records
// as sub-keys. The registry is the user's own store; what cannot be read is left as it is.

namespace {

// Gives "Sazby.2" for the name "Sazby" and 2. The same form names the values of array elements and
// the sub-keys of list elements, on writing and on reading alike.
TKXString Numbered(const char* name, std::uint32_t i) {
  TKXString text(name);
  text += ".";
  text += std::to_string(i).c_str();
  return text;
}

TKXString SubKey(const TKXString& key, const TKXString& name) {
  TKXString path(key);
  path += "\\";
  path += name;
  return path;
}

// The value in place, for reading or for assignment. Nothing checks T against the item, so the
// type code of the case that uses it must match.
template <class T>
T& As(void* value) {
  return *static_cast<T*>(value);
}

// The storage is serialised into memory first, because the registry takes the bytes as one block.
// The ".data_size" value is the reader's gate: when it is missing or 0, the item's text is left
// alone.
void WriteRichText(TKXRegistry& registry, const char* name, const TWPRtfStorage* storage) {
  TMemoryStream saved;
  ::Write(&saved, storage);
  const auto size = std::uint32_t(saved.GetSize());
  registry.WriteBinary(name, saved.Memory(), size);
  registry.WriteDword(Suffixed(name, ".data_size").c_str(), size);
}

// Attached bytes and file contents are written only when there are any; values left from an
// earlier, larger value are removed so that they are not read back.
void WriteOptionalBinary(TKXRegistry& registry, const char* name, const char* sizeSuffix, const char* dataSuffix,
                         const void* bytes, std::uint32_t count) {
  const TKXString sizeName = Suffixed(name, sizeSuffix);
  const TKXString dataName = Suffixed(name, dataSuffix);
  if (count == 0) {
    // Both names go together, since the readers take the data only when the two of them exist.
    registry.DeleteValue(sizeName.c_str());
    registry.DeleteValue(dataName.c_str());
    return;
  }
  registry.WriteDword(sizeName.c_str(), count);
  registry.WriteBinary(dataName.c_str(), bytes, count);
}

// An item without a file object is written as an empty name, and a file without content loses any
// content values stored earlier.
void WriteFile(TKXRegistry& registry, const char* name, TKXFile* file) {
  registry.WriteString(name, file ? TKXString(file->FileName()) : TKXString());
  TMemoryStream* content = file ? file->GetFile() : nullptr;
  const auto size = content ? std::uint32_t(content->GetSize()) : 0;
  WriteOptionalBinary(registry, name, ".file_size", ".file_data", size ? content->Memory() : nullptr, size);
}

// One value that is not a container, under the value name given.
void WriteRegistryValue(TKXRegistry& registry, const char* name, std::uint8_t type, void* value) {
  switch (type) {
    case dtBool:
      registry.WriteDword(name, As<bool>(value) ? 1 : 0);
      return;
    case dtByte:
      registry.WriteDword(name, As<std::uint8_t>(value));
      return;
    case dtWord:
      registry.WriteDword(name, As<std::uint16_t>(value));
      return;
    case dtDword:
      registry.WriteDword(name, As<std::uint32_t>(value));
      return;
    case dtInt8:
      // The sign is extended to 32 bits: -2 is stored as 0xFFFFFFFE, and the reader's cast back to
      // 8 bits turns the low byte 0xFE into -2 again.
      registry.WriteDword(name, std::uint32_t(std::int32_t(As<std::int8_t>(value))));
      return;
    case dtInt16:
      registry.WriteDword(name, std::uint32_t(std::int32_t(As<std::int16_t>(value))));
      return;
    case dtInt32:
      registry.WriteDword(name, std::uint32_t(As<std::int32_t>(value)));
      return;
    // Signed and unsigned share one case because only the 64 bits are carried; the reader puts the
    // same bits back.
    case dtInt64:
    case dtQword:
      registry.WriteQword(name, As<std::uint64_t>(value));
      return;
    case dtDouble:
      // The raw bytes of the number, so no digits are lost to a text form. The reader refuses a
      // value of any other size.
      registry.WriteBinary(name, value, sizeof(double));
      return;
    case dtString:
    case dtBookCode: {
      // For items that hold objects, value is the address of a slot with a pointer in it, not of
      // the object. An empty slot is written as empty text.
      const TKXString* text = ObjectIn<TKXString>(value);
      registry.WriteString(name, text ? *text : TKXString());
      return;
    }
    // The text goes under the item's own name and the expression's block, if it has one, under two
    // suffixed names. An empty slot also removes a block written earlier.
    case dtExpression: {
      const TKXExpression* expression = ObjectIn<TKXExpression>(value);
      registry.WriteString(name, expression ? TKXString(*expression) : TKXString());
      WriteOptionalBinary(registry, name, ".extra_size", ".extra_data", expression ? expression->BlockData() : nullptr,
                          expression ? expression->BlockSize() : 0);
      return;
    }
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      return WriteRichText(registry, name, ObjectIn<TWPRtfStorage>(value));
    case dtFile:
      return WriteFile(registry, name, ObjectIn<TKXFile>(value));
    default:
      return;
  }
}

// Removes a key with everything below it.
void DeleteKeyTree(HKEY root, const TKXString& path, int depth = 0) {
  HKEY key = nullptr;
  if (depth > DataNesting::kMaxDepth || RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  // The names are collected and the key closed before anything is deleted, since deleting while
  // enumerating would shift the indexes and skip keys. Children go first because RegDeleteKey does
  // not remove a key that still has sub-keys.
  std::vector<TKXString> names;
  for (DWORD i = 0;; ++i) {
    char name[1024];
    // The call replaces length with the length of the name found, so it must be set back to the
    // buffer's size on each turn.
    DWORD length = sizeof name;
    if (RegEnumKeyEx(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name);
  }
  RegCloseKey(key);
  for (const TKXString& name : names) DeleteKeyTree(root, SubKey(path, name), depth + 1);
  RegDeleteKey(root, path.c_str());
}

// The elements under their numbered sub-keys. The first number past the last element is
// removed, so that a longer list written earlier is not read back.
void WriteList(HKEY root, const TKXString& key, const char* name, TKXList* list) {
  const std::uint16_t count = list->GetCount();
  for (std::uint16_t i = 0; i < count; ++i)
    if (TKXBasic* element = list->GetItem(i)) element->WriteToRegistry(root, SubKey(key, Numbered(name, i)));
  // With five elements stored earlier and two now, numbers 0 and 1 are rewritten and 2 is removed.
  // Numbers 3 and 4 stay in the registry, but reading stops at the missing 2.
  DeleteKeyTree(root, SubKey(key, Numbered(name, count)));
}

// A missing value or one of another type gives false and leaves the output untouched, which is how
// a number item keeps its present value.
bool ReadDword(TKXRegistry& registry, const char* name, std::uint32_t& value) {
  if (registry.GetValueType(name) != std::int32_t(REG_DWORD)) return false;
  value = registry.ReadDword(name, 0);
  return true;
}

// The binary value at its own size; empty when it cannot be read.
std::unique_ptr<std::uint8_t[]> ReadBinary(TKXRegistry& registry, const char* name, std::uint32_t& count) {
  // A buffer handed back through this pointer belongs to the caller's unique_ptr and is freed with
  // delete[].
  std::uint8_t* bytes = nullptr;
  count = 0;
  registry.ReadBinary(name, bytes, count);
  return std::unique_ptr<std::uint8_t[]>(bytes);
}

// The new expression is put together apart from the item and assigned at the end. The present text
// serves as the fallback for the stored one.
void ReadExpression(TKXRegistry& registry, const char* name, TKXExpression& expression) {
  TKXString text;
  registry.ReadString(name, text, TKXString(expression));
  TKXExpression read(text);
  const TKXString sizeName = Suffixed(name, ".extra_size");
  const TKXString dataName = Suffixed(name, ".extra_data");
  if (registry.ValueExists(sizeName.c_str()) && registry.ValueExists(dataName.c_str())) {
    std::uint32_t count = 0;
    const auto bytes = ReadBinary(registry, dataName.c_str(), count);
    if (bytes) read.SetBlock(reinterpret_cast<const char*>(bytes.get()), count);
  }
  expression = read;
}

void ReadRichText(TKXRegistry& registry, const char* name, TWPRtfStorage& storage) {
  std::uint32_t size = 0;
  if (!ReadDword(registry, Suffixed(name, ".data_size").c_str(), size) || size == 0) return;
  std::uint32_t count = 0;
  const auto bytes = ReadBinary(registry, name, count);
  // From here on the old text is gone: if the bytes then cannot be read, the item ends up empty
  // rather than unchanged.
  storage.Clear();
  if (!bytes) return;
  TMemoryStream saved;
  saved.WriteBuffer(bytes.get(), count);
  // Writing leaves the position at the end, and loading starts from the current position.
  saved.SetPosition(0);
  // Bytes that do not load must not stop the remaining items of the record from being read. Only
  // stream errors are swallowed; other exceptions pass through.
  try {
    storage.LoadFromStream(saved, AnsiString());
  } catch (const EStreamError&) {
  }
}

// The stored name is reduced to a bare file name, as a name read from a stream is.
void ReadFile(TKXRegistry& registry, const char* name, TKXFile& file) {
  TKXString fileName;
  registry.ReadString(name, fileName, TKXString());
  // Starts as a fresh file, so when no content values are stored the item receives the name alone.
  TKXFile read;
  read.ChangeName(AnsiString(GetName(fileName)));
  const TKXString sizeName = Suffixed(name, ".file_size");
  const TKXString dataName = Suffixed(name, ".file_data");
  if (registry.ValueExists(sizeName.c_str()) && registry.ValueExists(dataName.c_str())) {
    std::uint32_t count = 0;
    const auto bytes = ReadBinary(registry, dataName.c_str(), count);
    if (bytes) {
      TMemoryStream content;
      content.WriteBuffer(bytes.get(), count);
      read.SetStream(&content);
    }
  }
  file = read;
}

// Reading fills objects that are already there and makes none: for an item whose slot is null, the
// stored value is ignored.
template <class T>
T* ExistingObject(void* value) {
  return *static_cast<T**>(value);
}

// One value that is not a container, when it exists.
void ReadRegistryValue(TKXRegistry& registry, const char* name, std::uint8_t type, void* value) {
  std::uint32_t number = 0;
  switch (type) {
    case dtBool:
      if (ReadDword(registry, name, number)) As<bool>(value) = number != 0;
      return;
    case dtByte:
      // Only the low 8 bits are kept, so a stored 300 is read as 44.
      if (ReadDword(registry, name, number)) As<std::uint8_t>(value) = std::uint8_t(number);
      return;
    case dtWord:
      if (ReadDword(registry, name, number)) As<std::uint16_t>(value) = std::uint16_t(number);
      return;
    case dtDword:
      if (ReadDword(registry, name, number)) As<std::uint32_t>(value) = number;
      return;
    case dtInt8:
      if (ReadDword(registry, name, number)) As<std::int8_t>(value) = std::int8_t(number);
      return;
    case dtInt16:
      if (ReadDword(registry, name, number)) As<std::int16_t>(value) = std::int16_t(number);
      return;
    case dtInt32:
      if (ReadDword(registry, name, number)) As<std::int32_t>(value) = std::int32_t(number);
      return;
    case dtInt64:
    case dtQword:
      // A 64-bit number is looked for under two suffixed names, not under its own, so it has to be
      // dealt with before the ValueExists check further down. With neither name present the item
      // keeps its value.
      if (registry.ValueExists(Suffixed(name, "_hi").c_str()) || registry.ValueExists(Suffixed(name, "_lo").c_str()))
        As<std::uint64_t>(value) = registry.ReadQword(name, 0);
      return;
    case dtDouble: {
      double read = 0;
      std::uint8_t* buffer = reinterpret_cast<std::uint8_t*>(&read);
      // Goes in as the room available and comes back as the bytes read. The item is assigned only
      // for a binary value of exactly eight bytes.
      std::uint32_t count = sizeof read;
      if (registry.GetValueType(name) == std::int32_t(REG_BINARY) && registry.ReadBinary(name, buffer, count) &&
          count == sizeof read)
        As<double>(value) = read;
      return;
    }
    default:
      break;
  }
  // The numeric types have returned by now. The remaining ones always write a value under their
  // own name, so its absence means nothing was stored and the object stays as it is.
  if (!registry.ValueExists(name)) return;
  switch (type) {
    case dtString:
    case dtBookCode:
      if (TKXString* text = ExistingObject<TKXString>(value)) {
        TKXString read;
        // The present text is the fallback, so the result goes through a separate string instead
        // of overwriting its own source.
        registry.ReadString(name, read, *text);
        *text = read;
      }
      return;
    case dtExpression:
      if (TKXExpression* expression = ExistingObject<TKXExpression>(value)) ReadExpression(registry, name, *expression);
      return;
    case dtRichString:
    case dtRichText:
    case dtTemplate:
      if (TWPRtfStorage* storage = ExistingObject<TWPRtfStorage>(value)) ReadRichText(registry, name, *storage);
      return;
    case dtFile:
      if (TKXFile* file = ExistingObject<TKXFile>(value)) ReadFile(registry, name, *file);
      return;
    default:
      return;
  }
}

// The list is refilled from the numbered sub-keys, up to the first one missing: records of
// the row's sub-class for a List, instances of the registered class the row names for a
// Bundle.
void ReadList(TKXRegistry& registry, HKEY root, const TKXString& key, const DataItem& row, TKXList* list) {
  // Emptied before the first sub-key is looked for, so a key without elements yields an empty
  // list, not the previous one.
  list->Clear(true);
  for (std::uint32_t i = 0; i < TKXList::kMaxCount; ++i) {
    const TKXString subKey = SubKey(key, Numbered(row.name, i));
    // With sub-keys 0, 1 and 3 present, the list gets two elements.
    if (!registry.KeyExists(root, subKey)) return;
    std::unique_ptr<TKXBasic> element;
    if (row.type == dtList)
      element = std::make_unique<TKXDataClassObject>(row.sub.Class());
    else
      element.reset(TKXClass(row.sub.Name()).CreateInstance());
    // A class name that gives no instance ends the list here, keeping the elements read so far.
    if (!element) return;
    element->ReadFromRegistry(root, subKey);
    // The unique_ptr lets go only after Insert has returned, so an exception on the way still
    // frees the element. An element whose own key was refused is inserted too, with the values it
    // was created with.
    list->Insert(element.get());
    element.release();
  }
}

}  // namespace

// Types that the registry form cannot hold are passed over. A Basic item writes its object
// under the key path followed by a backslash and ends the record there, as the reader expects.
void TKXDataClassObject::WriteToRegistry(HKEY root, const TKXString& key) {
  if (IsEmpty()) return;
  // Counts this record for as long as the call lasts, so nested records add up. One that lies too
  // deep is left out without an error.
  const DataNesting nesting(false);
  if (nesting.Exceeded()) return;
  TKXRegistry registry;
  registry.SetAccess(TKXRegistry::kAccessAll);
  registry.CreateSecurityAttributes(0);
  if (!registry.OpenKey(root, key, true)) return;
  // Name and version form the head that the reader checks before it touches any item. A class
  // without a name is written, and later compared, as empty text.
  registry.WriteString("DCName", TKXString(dataClass_->GetName() ? dataClass_->GetName() : ""));
  registry.WriteDword("DCVersion", dataClass_->GetVersion());
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
    const DataItem& row = *dataClass_->GetItem(i);
    if (!row.stored) continue;
    if (row.type == dtArray) {
      // The number of elements comes from the class row, not from the data, and the reader uses
      // the same count.
      for (std::uint32_t e = 0; e < row.count; ++e)
        WriteRegistryValue(registry, Numbered(row.name, e).c_str(), ElementType(row), ElementValue(row, e));
    } else if (row.type == dtDataObject) {
      if (TKXDataObject* sub = Slot<TKXDataObject*>(row)) sub->WriteToRegistry(root, SubKey(key, row.name));
    } else if (row.type == dtList || row.type == dtBundle) {
      if (TKXList* list = Slot<TKXList*>(row)) WriteList(root, key, row.name, list);
    } else if (row.type == dtBasic) {
      if (TKXBasic* object = Slot<TKXBasic*>(row)) object->WriteToRegistry(root, key + "\\");
      break;
    } else {
      WriteRegistryValue(registry, row.name, row.type, ItemValue(row));
    }
  }
  registry.CloseKey();
}

// Only a key of this class and of a version not above the class's is read; no conversion.
void TKXDataClassObject::ReadFromRegistry(HKEY root, const TKXString& key) {
  if (IsEmpty()) return;
  const DataNesting nesting(false);
  if (nesting.Exceeded()) return;
  TKXRegistry registry;
  registry.SetAccess(TKXRegistry::kAccessRead);
  registry.CreateSecurityAttributes(0);
  if (!registry.OpenKey(root, key, false)) return;
  TKXString name;
  registry.ReadString("DCName", name, TKXString());
  std::uint32_t version = 0;
  // A class of version 3 accepts keys of versions 1 to 3 and refuses 4. Refusal comes before the
  // first item, so the record is then unchanged. For an older key, simple items it does not hold
  // keep their present values.
  if (name != (dataClass_->GetName() ? dataClass_->GetName() : "") || !ReadDword(registry, "DCVersion", version) ||
      version > dataClass_->GetVersion())
    return;
  for (std::uint32_t i = 0; i < dataClass_->GetCount(); ++i) {
    const DataItem& row = *dataClass_->GetItem(i);
    if (!row.stored) continue;
    if (row.type == dtArray) {
      for (std::uint32_t e = 0; e < row.count; ++e)
        ReadRegistryValue(registry, Numbered(row.name, e).c_str(), ElementType(row), ElementValue(row, e));
    } else if (row.type == dtDataObject) {
      TKXDataObject* sub = Slot<TKXDataObject*>(row);
      const TKXString subKey = SubKey(key, row.name);
      // The sub-record must already exist and have a stored key; otherwise it is neither created
      // nor cleared.
      if (sub && registry.KeyExists(root, subKey)) sub->ReadFromRegistry(root, subKey);
    } else if (row.type == dtList || row.type == dtBundle) {
      if (TKXList* list = Slot<TKXList*>(row)) ReadList(registry, root, key, row, list);
    } else if (row.type == dtPointer) {
      // An address has no meaning beyond the run that made it and is not written, so the slot is
      // reset instead of keeping a stale pointer.
      Slot<void*>(row) = nullptr;
    } else if (row.type == dtBasic) {
      // The trailing backslash has to match the writer's key path exactly, or the object would
      // look under a different key.
      if (TKXBasic* object = Slot<TKXBasic*>(row)) object->ReadFromRegistry(root, key + "\\");
      break;
    } else {
      ReadRegistryValue(registry, row.name, row.type, ItemValue(row));
    }
  }
  registry.CloseKey();
}

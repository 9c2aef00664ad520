/*
 * Sets, deletes, reads and enumerates the values of an open registry key. Both writers go through
 * ChangeValues, which resolves the handle, checks its access right and edits the key inside the
 * store's Modify call. Both readers get the key from ReadHandleKey and copy results out through
 * CopyData, and the enumerating one also uses CopyName. Failures come back as platform error
 * codes.
 */
#include "platform/rtl/registry/Registry.h"

#include "platform/rtl/registry/RegistryHandles.h"
#include "platform/rtl/registry/RegistryOutput.h"

using namespace reg;

namespace {

std::string_view NameOf(const char* valueName) { return valueName ? valueName : ""; }

// Runs a change on the handle's key in the latest tree, with the right to set values.
template <typename Change>
LONG ChangeValues(HKEY key, Change change) {
  TOpenKey open;
  if (!ResolveHandle(key, open)) return ERROR_INVALID_HANDLE;
  if (!Allows(open.access, KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
  return CurrentStore().Modify(open.root, [&](TRegKey& tree, bool& changed) -> LONG {
    // The handle gives a root and a path, not a key pointer, so the key is looked up anew in the
    // tree Modify passes in.
    TRegKey* found = tree.Find(open.path);
    if (!found) return ERROR_KEY_DELETED;
    const LONG code = change(*found);
    // A failed change leaves the time stamp and the changed flag alone, as when the value to
    // delete does not exist.
    if (code != ERROR_SUCCESS) return code;
    found->lastWrite = FileTimeNow();
    changed = true;
    return ERROR_SUCCESS;
  });
}

}  // namespace

LONG RegSetValueEx(HKEY key, const char* valueName, DWORD, DWORD type, const BYTE* data,
                   DWORD dataSize) {
  const std::string_view name = NameOf(valueName);
  // Null data is accepted only with size 0, which stores an empty value.
  if (!IsValidValueName(name) || dataSize > kMaxValueSize || (!data && dataSize != 0))
    return ERROR_INVALID_PARAMETER;
  return ChangeValues(key, [&](TRegKey& found) {
    TRegValue* value = found.FindValue(name);
    // A new value goes at the end, which keeps the first-written order; an existing one keeps its
    // place and its stored name.
    if (!value) value = &found.values.emplace_back(TRegValue{AnsiString(name), type, {}});
    value->type = type;
    value->data = dataSize ? std::string(reinterpret_cast<const char*>(data), dataSize) : "";
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteValue(HKEY key, const char* valueName) {
  return ChangeValues(key, [&](TRegKey& found) {
    return found.RemoveValue(NameOf(valueName)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* dataSize) {
  if (reserved || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
  TRegKey tree;
  const TRegKey* found = nullptr;
  const LONG code = ReadHandleKey(key, KEY_QUERY_VALUE, tree, found);
  if (code != ERROR_SUCCESS) return code;
  const TRegValue* value = found->FindValue(NameOf(valueName));
  if (!value) return ERROR_FILE_NOT_FOUND;
  // Stored before the data is copied, so the caller has the type whatever CopyData returns.
  if (type) *type = value->type;
  return CopyData(value->data, data, dataSize);
}

LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD* reserved,
                  DWORD* type, BYTE* data, DWORD* dataSize) {
  if (!name || !nameLength || reserved || (data && !dataSize)) return ERROR_INVALID_PARAMETER;
  TRegKey tree;
  const TRegKey* found = nullptr;
  const LONG code = ReadHandleKey(key, KEY_QUERY_VALUE, tree, found);
  if (code != ERROR_SUCCESS) return code;
  if (index >= found->values.size()) return ERROR_NO_MORE_ITEMS;
  const TRegValue& value = found->values[index];
  // The name goes first: if its buffer is too small, type and data stay untouched.
  if (!CopyName(value.name, name, *nameLength)) return ERROR_MORE_DATA;
  if (type) *type = value.type;
  return CopyData(value.data, data, dataSize);
}

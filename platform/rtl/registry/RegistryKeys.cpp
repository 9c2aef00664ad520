/*
 * Implements the calls that open, create, close, delete, list and describe keys. Handles are first
 * resolved to a root and a path; calls that look at keys then read a private copy of the root's
 * tree, while creating and deleting run inside the store's Modify so that lookup and change happen
 * under one lock. Results are copied out of the tree before it goes away, and a new handle is made
 * only once the store has succeeded.
 */
#include "platform/rtl/registry/Registry.h"

#include "platform/rtl/registry/RegistryHandles.h"
#include "platform/rtl/registry/RegistryOutput.h"

#include <algorithm>

using namespace reg;

namespace {

// The rights that allow a sub-key to be deleted through a handle; our keys have no rights of
// their own, so the handle stands in for the platform's right to delete the key itself.
constexpr REGSAM kDeleteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | DELETE;

}  // namespace

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD, REGSAM access, PHKEY result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  TOpenKey base;
  if (!ResolveHandle(key, base)) return ERROR_INVALID_HANDLE;
  // The base stays separate from the target so that the two lookups below can differ in their
  // answer: a handle whose key is gone gives ERROR_KEY_DELETED, a missing sub-key
  // ERROR_FILE_NOT_FOUND.
  TOpenKey target = base;
  LONG code = AppendPath(subKey, target.path);
  if (code != ERROR_SUCCESS) return code;
  TRegKey tree;
  code = CurrentStore().Read(base.root, tree);
  if (code != ERROR_SUCCESS) return code;
  if (!tree.Find(base.path)) return ERROR_KEY_DELETED;
  if (!tree.Find(target.path)) return ERROR_FILE_NOT_FOUND;
  target.access = GrantedAccess(access);
  *result = AddHandle(target);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM access,
                    const SECURITY_ATTRIBUTES*, PHKEY result, DWORD* disposition) {
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  TOpenKey base;
  if (!ResolveHandle(key, base)) return ERROR_INVALID_HANDLE;
  TOpenKey target = base;
  LONG code = AppendPath(subKey, target.path);
  if (code != ERROR_SUCCESS) return code;
  DWORD outcome = REG_OPENED_EXISTING_KEY;
  // The change captures the local variables by reference, which works because Modify runs it
  // before returning.
  code = CurrentStore().Modify(base.root, [&](TRegKey& tree, bool& changed) -> LONG {
    TRegKey* parent = tree.Find(base.path);
    if (!parent) return ERROR_KEY_DELETED;
    const std::uint64_t now = FileTimeNow();
    // Walks just the names added to the handle's path. With a handle on "a" and the sub-key "b\c",
    // i runs from 1 to 2; if "b" exists and "c" does not, one key is created and the outcome is
    // REG_CREATED_NEW_KEY. An empty sub-key skips the loop and opens the handle's own key.
    for (std::size_t i = base.path.size(); i < target.path.size(); ++i) {
      TRegKey* next = parent->FindSubkey(target.path[i]);
      if (!next) {
        // The right is asked for when a name is missing, so existing keys open without it. The
        // first missing name already fails, before the tree is touched.
        if (!Allows(base.access, KEY_CREATE_SUB_KEY)) return ERROR_ACCESS_DENIED;
        parent->lastWrite = now;
        next = &parent->AddSubkey(target.path[i], now);
        outcome = REG_CREATED_NEW_KEY;
        changed = true;
      }
      // Adding to a key may move its children in memory but not the key itself, so going down with
      // the newest pointer is sound; pointers to the new key's siblings would not be.
      parent = next;
    }
    return ERROR_SUCCESS;
  });
  // This also catches a failed save, so no handle is given out for a key that did not reach the
  // file.
  if (code != ERROR_SUCCESS) return code;
  target.access = GrantedAccess(access);
  *result = AddHandle(target);
  if (disposition) *disposition = outcome;
  return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) { return RemoveHandle(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }

LONG RegDeleteKey(HKEY key, const char* subKey) {
  TOpenKey base;
  if (!ResolveHandle(key, base)) return ERROR_INVALID_HANDLE;
  TOpenKey target = base;
  const LONG code = AppendPath(subKey, target.path);
  if (code != ERROR_SUCCESS) return code;
  // A path without names would mean the handle's own key, which cannot be deleted this way. The
  // check also guarantees a last name to cut off for the parent path.
  if (target.path.size() == base.path.size()) return ERROR_INVALID_PARAMETER;
  // One of the three rights is enough here, unlike Allows, which wants all the needed ones.
  if ((base.access & kDeleteRights) == 0) return ERROR_ACCESS_DENIED;
  const std::vector<AnsiString> parentPath(target.path.begin(), target.path.end() - 1);
  return CurrentStore().Modify(base.root, [&](TRegKey& tree, bool& changed) -> LONG {
    if (!tree.Find(base.path)) return ERROR_KEY_DELETED;
    TRegKey* parent = tree.Find(parentPath);
    const TRegKey* doomed = parent ? parent->FindSubkey(target.path.back()) : nullptr;
    if (!doomed) return ERROR_FILE_NOT_FOUND;
    // The platform's RegDeleteKey refuses a key with sub-keys in just this way.
    if (!doomed->subkeys.empty()) return ERROR_ACCESS_DENIED;
    // The pointer to the doomed key must not be used after this, since the removal shifts the list
    // it points into.
    parent->RemoveSubkey(target.path.back());
    parent->lastWrite = FileTimeNow();
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD*, char* keyClass,
                  DWORD* classLength, FILETIME* lastWriteTime) {
  if (!name || !nameLength || (keyClass && !classLength)) return ERROR_INVALID_PARAMETER;
  TRegKey tree;
  const TRegKey* found = nullptr;
  const LONG code = ReadHandleKey(key, KEY_ENUMERATE_SUB_KEYS, tree, found);
  if (code != ERROR_SUCCESS) return code;
  // The index counts in name order within the tree read by this very call. Keys added or deleted
  // between two calls shift the positions, so a loop that deletes while counting up skips keys.
  if (index >= found->subkeys.size()) return ERROR_NO_MORE_ITEMS;
  const TRegKey& subkey = found->subkeys[index];
  if (!CopyName(subkey.name, name, *nameLength)) return ERROR_MORE_DATA;
  // Keys have no class, so an empty text is returned; even that needs room for its 0 byte. When
  // this fails the name has already been written.
  if (keyClass && !CopyName("", keyClass, *classLength)) return ERROR_MORE_DATA;
  if (classLength) *classLength = 0;
  if (lastWriteTime) *lastWriteTime = ToFileTime(subkey.lastWrite);
  return ERROR_SUCCESS;
}

LONG RegQueryInfoKey(HKEY key, char* keyClass, DWORD* classLength, DWORD*, DWORD* subKeys,
                     DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values,
                     DWORD* maxValueNameLength, DWORD* maxValueLength,
                     DWORD* securityDescriptorSize, FILETIME* lastWriteTime) {
  if (keyClass && !classLength) return ERROR_INVALID_PARAMETER;
  TRegKey tree;
  const TRegKey* found = nullptr;
  const LONG code = ReadHandleKey(key, KEY_QUERY_VALUE, tree, found);
  if (code != ERROR_SUCCESS) return code;
  if (keyClass && !CopyName("", keyClass, *classLength)) return ERROR_MORE_DATA;
  if (classLength) *classLength = 0;
  // Lengths are counted without the 0 byte. A caller that sizes a name buffer from them must add
  // one: a longest name of 5 needs a buffer of 6 for RegEnumKeyEx.
  DWORD longestSubkey = 0, longestName = 0, longestData = 0;
  for (const TRegKey& subkey : found->subkeys)
    longestSubkey = std::max(longestSubkey, DWORD(subkey.name.size()));
  for (const TRegValue& value : found->values) {
    longestName = std::max(longestName, DWORD(value.name.size()));
    longestData = std::max(longestData, DWORD(value.data.size()));
  }
  if (subKeys) *subKeys = DWORD(found->subkeys.size());
  if (maxSubKeyLength) *maxSubKeyLength = longestSubkey;
  if (maxClassLength) *maxClassLength = 0;
  if (values) *values = DWORD(found->values.size());
  if (maxValueNameLength) *maxValueNameLength = longestName;
  if (maxValueLength) *maxValueLength = longestData;
  if (securityDescriptorSize) *securityDescriptorSize = 0;
  if (lastWriteTime) *lastWriteTime = ToFileTime(found->lastWrite);
  return ERROR_SUCCESS;
}

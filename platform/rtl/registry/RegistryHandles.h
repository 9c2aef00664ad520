#pragma once

#include "platform/rtl/registry/Registry.h"
#include "platform/rtl/registry/RegistryStore.h"
#include "platform/rtl/text/AnsiString.h"

#include <vector>

// The keys that handles stand for: a root, a path below it and the rights granted.
namespace reg {

struct TOpenKey {
  TRoot root = kCurrentUser;
  std::vector<AnsiString> path;
  REGSAM access = 0;
};

// The rights a request grants: generic rights and MAXIMUM_ALLOWED become key rights.
REGSAM GrantedAccess(REGSAM requested);
bool Allows(REGSAM granted, REGSAM needed);

// A root key or an open handle; false for anything else, a closed handle included.
bool ResolveHandle(HKEY key, TOpenKey& open);
// Appends the names of a sub-key path ("a\b\c"; empty for the key itself).
LONG AppendPath(const char* subKey, std::vector<AnsiString>& path);
// Resolves the handle, checks its rights and reads its key from the latest tree.
LONG ReadHandleKey(HKEY handle, REGSAM needed, TRegKey& tree, const TRegKey*& key);
// Handles are never reused, so a closed one stays invalid.
HKEY AddHandle(const TOpenKey& open);
// Root keys close without effect, as on the platform.
bool RemoveHandle(HKEY key);

}  // namespace reg

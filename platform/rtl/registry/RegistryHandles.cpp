/*
 * Keeps the table that maps open handles to a root, a path and the granted rights, and turns
 * callers' handles and path texts into those terms. Root keys are recognised by their number and
 * never enter the table. A handle holds a path and not a pointer into a tree, so its key is looked
 * up again in a freshly read tree and may turn out to be gone. One mutex guards the table and the
 * next number.
 */
#include "platform/rtl/registry/RegistryHandles.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace reg {

namespace {

constexpr std::uintptr_t kFirstRoot = 0x80000000u;
// Numbers start at a multiple of 4 and so meet kFirstRoot exactly. One more step then leads to
// 0x80000004, just past the four roots; a step smaller than kRootCount would land on a root.
constexpr std::uintptr_t kHandleStep = 4;

std::mutex handleMutex;
std::unordered_map<std::uintptr_t, TOpenKey> handles;
std::uintptr_t nextHandle = 0x1000;

std::uintptr_t Value(HKEY key) { return reinterpret_cast<std::uintptr_t>(key); }

bool IsRoot(HKEY key) {
  return Value(key) >= kFirstRoot && Value(key) < kFirstRoot + kRootCount;
}

// Splits "a\b\c" into its names. An empty path names the key itself; one trailing "\" is
// allowed, a leading one or an empty name between two is not.
LONG SplitPath(const char* subKey, std::vector<AnsiString>& names) {
  std::string_view rest = subKey ? subKey : "";
  // A lone "\" becomes empty here and so names the key itself.
  if (!rest.empty() && rest.back() == '\\') rest.remove_suffix(1);
  if (rest.empty()) return ERROR_SUCCESS;
  while (true) {
    const std::size_t end = rest.find('\\');
    const std::string_view name = rest.substr(0, end);
    if (name.empty()) return ERROR_BAD_PATHNAME;
    if (name.size() > kMaxKeyNameLength) return ERROR_INVALID_PARAMETER;
    // Names found before a later error stay in the list, so a caller must drop the list when the
    // result is not success.
    names.emplace_back(name);
    if (end == std::string_view::npos) return ERROR_SUCCESS;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

REGSAM GrantedAccess(REGSAM requested) {
  REGSAM granted = requested & KEY_ALL_ACCESS;
  if (requested & (MAXIMUM_ALLOWED | GENERIC_ALL)) granted |= KEY_ALL_ACCESS;
  if (requested & (GENERIC_READ | GENERIC_EXECUTE)) granted |= KEY_READ;
  if (requested & GENERIC_WRITE) granted |= KEY_WRITE;
  return granted;
}

bool Allows(REGSAM granted, REGSAM needed) { return (granted & needed) == needed; }

bool ResolveHandle(HKEY key, TOpenKey& open) {
  if (IsRoot(key)) {
    open = TOpenKey{TRoot(Value(key) - kFirstRoot), {}, KEY_ALL_ACCESS};
    return true;
  }
  std::lock_guard<std::mutex> guard(handleMutex);
  const auto it = handles.find(Value(key));
  if (it == handles.end()) return false;
  // A copy is handed out, so closing the handle on another thread does not disturb a call already
  // using it.
  open = it->second;
  return true;
}

LONG AppendPath(const char* subKey, std::vector<AnsiString>& path) {
  const LONG code = SplitPath(subKey, path);
  if (code != ERROR_SUCCESS) return code;
  // The limit applies to the whole path from the root, the handle's own part included. A deeper
  // tree could be saved but DecodeTree would refuse it.
  return path.size() <= kMaxDepth ? ERROR_SUCCESS : ERROR_INVALID_PARAMETER;
}

LONG ReadHandleKey(HKEY handle, REGSAM needed, TRegKey& tree, const TRegKey*& key) {
  TOpenKey open;
  if (!ResolveHandle(handle, open)) return ERROR_INVALID_HANDLE;
  if (!Allows(open.access, needed)) return ERROR_ACCESS_DENIED;
  const LONG code = CurrentStore().Read(open.root, tree);
  if (code != ERROR_SUCCESS) return code;
  // The key points into the caller's tree and is valid only as long as that tree lives unchanged.
  key = tree.Find(open.path);
  return key ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

HKEY AddHandle(const TOpenKey& open) {
  std::lock_guard<std::mutex> guard(handleMutex);
  const std::uintptr_t value = nextHandle;
  nextHandle += kHandleStep;
  // Handles count up below the roots and continue above them.
  if (nextHandle == kFirstRoot) nextHandle += kHandleStep;
  handles.emplace(value, open);
  return reinterpret_cast<HKEY>(value);
}

bool RemoveHandle(HKEY key) {
  if (IsRoot(key)) return true;
  std::lock_guard<std::mutex> guard(handleMutex);
  return handles.erase(Value(key)) == 1;
}

}  // namespace reg

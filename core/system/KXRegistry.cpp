/*
 * Wraps the Windows registry calls around one held key. OpenKey stores the handle in key_, and the
 * value functions then work on it; functions that take a root and a path open a key of their own
 * or go by the path. The rights in access_ are used at the moment a key is opened, so SetAccess
 * has to come before OpenKey. Codes from the registry calls pass through Result, which keeps the
 * latest one in lastResult_, and failures come back as false, a default, null or -1.
 */
#include "core/system/KXRegistry.h"

#include <memory>

namespace {

// Each library access flag and the rights it adds; 0x080 adds none.
struct TAccessFlag {
  std::uint32_t flag;
  REGSAM rights;
};
// Execute and read share one right, as do write and all, so the exact flags cannot be recovered
// from access_.
constexpr TAccessFlag kAccessFlags[] = {
    {TKXRegistry::kAccessCreateLink, KEY_CREATE_LINK},
    {TKXRegistry::kAccessCreateSubKey, KEY_CREATE_SUB_KEY},
    {TKXRegistry::kAccessEnumerateSubKeys, KEY_ENUMERATE_SUB_KEYS},
    {TKXRegistry::kAccessExecute, KEY_READ},
    {TKXRegistry::kAccessNotify, KEY_NOTIFY},
    {TKXRegistry::kAccessQueryValue, KEY_QUERY_VALUE},
    {TKXRegistry::kAccessSetValue, KEY_SET_VALUE},
    {TKXRegistry::kAccessWrite, KEY_ALL_ACCESS},
    {TKXRegistry::kAccessRead, KEY_READ},
    {TKXRegistry::kAccessAll, KEY_ALL_ACCESS},
};

const BYTE* Bytes(const void* data) { return static_cast<const BYTE*>(data); }

}  // namespace

TKXRegistry::~TKXRegistry() {
  if (key_) RegCloseKey(key_);
}

// Replaces the earlier rights instead of adding to them. A key that is already open keeps the
// rights it was opened with.
void TKXRegistry::SetAccess(std::uint32_t flags) {
  access_ = 0;
  for (const TAccessFlag& entry : kAccessFlags)
    if (flags & entry.flag) access_ |= entry.rights;
}

// Works back from access_, since the flags themselves are not kept; execute and read therefore
// come back together.
std::uint32_t TKXRegistry::GetAccess() const {
  std::uint32_t flags = 0;
  if (access_ & KEY_CREATE_LINK) flags |= kAccessCreateLink;
  if (access_ & KEY_CREATE_SUB_KEY) flags |= kAccessCreateSubKey;
  if (access_ & KEY_ENUMERATE_SUB_KEYS) flags |= kAccessEnumerateSubKeys;
  if (access_ & KEY_READ) flags |= kAccessExecute | kAccessRead;
  if (access_ & KEY_NOTIFY) flags |= kAccessNotify;
  if (access_ & KEY_QUERY_VALUE) flags |= kAccessQueryValue;
  if (access_ & KEY_SET_VALUE) flags |= kAccessSetValue;
  if (access_ & (KEY_ALL_ACCESS | KEY_WRITE)) flags |= kAccessWrite;
  return flags;
}

// Each call overwrites lastResult_, so a caller who wants the code must read it before the next
// operation.
bool TKXRegistry::Result(LONG code) {
  lastResult_ = code;
  return code == ERROR_SUCCESS;
}

void TKXRegistry::Hold(HKEY key) {
  // The previous key is closed only once its successor is open, so a failed OpenKey leaves the old
  // one held. The comparison avoids closing the very handle that is about to be stored.
  if (key_ && key_ != key) RegCloseKey(key_);
  key_ = key;
  open_ = true;
}

bool TKXRegistry::OpenKey(HKEY root, const TKXString& path, bool create) {
  HKEY opened = nullptr;
  if (!Result(RegOpenKeyEx(root, path.c_str(), 0, access_, &opened))) {
    // Any failure to open leads to an attempt to create, whatever the reason, and lastResult_ then
    // holds the code of the creation.
    if (!create) return false;
    DWORD disposition = 0;
    // The class parameter is a pointer to non-const characters, which a string literal cannot be
    // passed to.
    char noClass[] = "";
    if (!Result(RegCreateKeyEx(root, path.c_str(), 0, noClass, REG_OPTION_NON_VOLATILE, access_,
                               security_, &opened, &disposition)))
      return false;
  }
  Hold(opened);
  return true;
}

bool TKXRegistry::CreateKey(HKEY root, const TKXString& path) { return OpenKey(root, path, true); }

bool TKXRegistry::CloseKey() {
  // If closing fails, the key stays held and still counts as open.
  if (!Result(RegCloseKey(key_))) return false;
  key_ = nullptr;
  open_ = false;
  return true;
}

bool TKXRegistry::CloseKey(HKEY key) {
  if (!Result(RegCloseKey(key))) return false;
  // Forgetting the handle keeps the destructor from closing it a second time.
  if (key == key_) key_ = nullptr;
  open_ = false;
  return true;
}

// Uses a handle of its own with read rights, so neither the held key nor access_ matters. A key
// that exists but may not be read also gives false.
bool TKXRegistry::KeyExists(HKEY root, const TKXString& path) {
  HKEY probe = nullptr;
  if (!Result(RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &probe))) return false;
  RegCloseKey(probe);
  return true;
}

bool TKXRegistry::DeleteKey(HKEY root, const TKXString& path) {
  return Result(RegDeleteKey(root, path.c_str()));
}

bool TKXRegistry::DeleteValue(const char* name) {
  // With no key open the registry is not called, and lastResult_ keeps the code of an earlier
  // operation.
  return open_ && Result(RegDeleteValue(key_, name));
}

bool TKXRegistry::ValueExists(const char* name) {
  // With no place given for type, data or size, the query only tells whether the value is there.
  return open_ && Result(RegQueryValueEx(key_, name, nullptr, nullptr, nullptr, nullptr));
}

// Type 0 is a real answer (REG_NONE), which is why failure is -1.
std::int32_t TKXRegistry::GetValueType(const char* name) {
  DWORD type = 0;
  if (!open_ || !Result(RegQueryValueEx(key_, name, nullptr, &type, nullptr, nullptr))) return -1;
  return std::int32_t(type);
}

bool TKXRegistry::WriteString(const char* name, const TKXString& text) {
  // The length leaves out the closing zero, so the stored bytes have none; ReadString supplies its
  // own.
  return Result(RegSetValueEx(key_, name, 0, REG_SZ, Bytes(text.c_str()), text.Length()));
}

bool TKXRegistry::WriteDword(const char* name, std::uint32_t value) {
  return Result(RegSetValueEx(key_, name, 0, REG_DWORD, Bytes(&value), sizeof value));
}

bool TKXRegistry::WriteBool(const char* name, bool value) {
  return WriteDword(name, value ? 1 : 0);
}

// Stored as two dwords under suffixed names: 0x500000007 becomes 5 in "_hi" and 7 in "_lo". The
// low half is written only if the high one succeeded.
bool TKXRegistry::WriteQword(const char* name, std::uint64_t value) {
  return WriteDword(Suffixed(name, "_hi").c_str(), std::uint32_t(value >> 32)) &&
         WriteDword(Suffixed(name, "_lo").c_str(), std::uint32_t(value));
}

bool TKXRegistry::WriteBinary(const char* name, const void* data, std::uint32_t count) {
  return Result(RegSetValueEx(key_, name, 0, REG_BINARY, Bytes(data), count));
}

// On entry size is the room in data, on return the number of bytes stored. A null data pointer
// asks for the size alone.
bool TKXRegistry::Query(const char* name, void* data, DWORD& size) {
  return Result(RegQueryValueEx(key_, name, nullptr, nullptr, static_cast<BYTE*>(data), &size));
}

TKXString& TKXRegistry::ReadString(const char* name, TKXString& text, const TKXString& def) {
  DWORD size = 0;
  if (!Query(name, nullptr, size)) {
    text = def;
    return text;
  }
  // A stored empty value is not a missing one: it gives empty text, not the default.
  if (size == 0) {
    text.Clear();
    return text;
  }
  // One byte more than stored, so that the text always ends.
  const auto buffer = std::make_unique<char[]>(std::size_t(size) + 1);
  // The value may have changed since its size was asked; if it no longer fits, the query fails and
  // the default is used.
  if (!Query(name, buffer.get(), size)) {
    text = def;
    return text;
  }
  // The second query has updated size, which is at most the room it was given, so this index is
  // inside the buffer. The assignment below stops at the first zero byte.
  buffer[size] = 0;
  text = buffer.get();
  return text;
}

std::uint32_t TKXRegistry::ReadDword(const char* name, std::uint32_t def) {
  std::uint32_t value = 0;
  // A value longer than four bytes does not fit, so the query fails and the default is returned.
  // The stored type is not checked.
  DWORD size = sizeof value;
  return Query(name, &value, size) ? value : def;
}

bool TKXRegistry::ReadBool(const char* name, bool def) {
  std::uint32_t value = 0;
  DWORD size = sizeof value;
  return Query(name, &value, size) ? value != 0 : def;
}

std::uint64_t TKXRegistry::ReadQword(const char* name, std::uint64_t def) {
  std::uint32_t high = 0, low = 0;
  DWORD highSize = sizeof high, lowSize = sizeof low;
  // Both halves are needed; if either cannot be read, the default replaces the whole number.
  if (!Query(Suffixed(name, "_hi").c_str(), &high, highSize) ||
      !Query(Suffixed(name, "_lo").c_str(), &low, lowSize))
    return def;
  // The high half is widened before the shift, because shifting a 32-bit value by 32 is undefined.
  return (std::uint64_t(high) << 32) | low;
}

std::uint8_t* TKXRegistry::ReadBinary(const char* name, std::uint8_t*& buffer,
                                      std::uint32_t& count) {
  // A null buffer with a count of 0 asks for memory to be allocated here, which the caller then
  // frees with delete[]. Otherwise the caller's buffer is filled and count must give its size.
  const bool allocate = !buffer && count == 0;
  if (allocate) {
    DWORD size = 0;
    if (!Query(name, nullptr, size)) return nullptr;
    buffer = new std::uint8_t[size];
    count = size;
  }
  DWORD size = count;
  const bool read = Query(name, buffer, size);
  // Set even on failure: when the caller's buffer is too small, count then tells the size needed.
  count = size;
  if (read) return buffer;
  // Only memory allocated here is released; resetting both arguments lets the caller simply try
  // again.
  if (allocate) {
    delete[] buffer;
    buffer = nullptr;
    count = 0;
  }
  return nullptr;
}

void TKXRegistry::SetSecurityAttributes(SECURITY_ATTRIBUTES* attributes) {
  // Only the pointer is kept, so the attributes must outlive the later calls that use them, such
  // as OpenKey with creation and SaveKey.
  security_ = attributes;
  ownsSecurity_ = false;
}

bool TKXRegistry::CreateSecurityAttributes(std::uint32_t) { return true; }

bool TKXRegistry::SetKeySecurity(HKEY root, const TKXString& path) {
  HKEY key = nullptr;
  if (!Result(RegOpenKeyEx(root, path.c_str(), 0, access_, &key))) return false;
  void* descriptor = security_ ? security_->lpSecurityDescriptor : nullptr;
  // The code is recorded before the handle is closed, so lastResult_ describes the security call
  // and not the closing.
  const bool set = Result(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor));
  RegCloseKey(key);
  return set;
}

bool TKXRegistry::GetKeyInfo(registry_info& info) {
  // Null is passed for the details not wanted here, such as the class name.
  return Result(RegQueryInfoKey(key_, nullptr, nullptr, nullptr, &info.subkeys,
                                &info.max_subkey_len, nullptr, &info.values,
                                &info.max_value_name_len, &info.max_value_len, nullptr,
                                &info.last_write_time));
}

bool TKXRegistry::HasSubkeys() {
  registry_info info{};
  // False means either no subkeys or a failed query; lastResult_ tells which.
  return GetKeyInfo(info) && info.subkeys > 0;
}

bool TKXRegistry::LoadKey(const char* subkey, const char* file) {
  return Result(RegLoadKey(key_, subkey, file));
}

bool TKXRegistry::UnLoadKey(const char* subkey) { return Result(RegUnLoadKey(key_, subkey)); }

bool TKXRegistry::SaveKey(const char* file) { return Result(RegSaveKey(key_, file, security_)); }

bool TKXRegistry::RestoreKey(const char* file) { return Result(RegRestoreKey(key_, file, 0)); }

bool TKXRegistry::ReplaceKey(const char* subkey, const char* newFile, const char* oldFile) {
  return Result(RegReplaceKey(key_, subkey, newFile, oldFile));
}

bool TKXRegistry::RegistryConnect(const char* machine, HKEY root) {
  HKEY connected = nullptr;
  if (!Result(RegConnectRegistry(machine, root, &connected))) return false;
  key_ = connected;
  return true;
}

void TKXRegistry::GetKeyNames(std::vector<TKXString>&) {}

void TKXRegistry::GetKeyValues(std::vector<TKXString>&) {}

void TKXRegistry::MoveKey(const TKXString&, const TKXString&, bool) {}

#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/registry/Registry.h"

#include <cstdint>
#include <vector>

// What GetKeyInfo tells about the held key.
struct registry_info {
  std::uint32_t subkeys;
  std::uint32_t max_subkey_len;
  std::uint32_t values;
  std::uint32_t max_value_name_len;
  std::uint32_t max_value_len;
  FILETIME last_write_time;
};

// The library's access to the registry: one held key, the rights keys are opened with, and
// the result code of the last registry call (0 for success). Objects keep themselves under a
// key through it, and the shell reads its settings with it.
//
// Keys are created for the current user only: the store's files are private to their owner,
// and no security descriptor that would open keys to other users is ever built.
class TKXRegistry {
 public:
  // Library access flags for SetAccess; callers use kAccessRead and kAccessWrite.
  static constexpr std::uint32_t kAccessCreateLink = 0x001;
  static constexpr std::uint32_t kAccessCreateSubKey = 0x002;
  static constexpr std::uint32_t kAccessEnumerateSubKeys = 0x004;
  static constexpr std::uint32_t kAccessExecute = 0x008;
  static constexpr std::uint32_t kAccessNotify = 0x010;
  static constexpr std::uint32_t kAccessQueryValue = 0x020;
  static constexpr std::uint32_t kAccessSetValue = 0x040;
  static constexpr std::uint32_t kAccessWrite = 0x100;
  static constexpr std::uint32_t kAccessRead = 0x200;
  static constexpr std::uint32_t kAccessAll = 0x400;

  TKXRegistry() = default;
  // Closes a key still held, so that its handle is not lost.
  ~TKXRegistry();
  TKXRegistry(const TKXRegistry&) = delete;
  TKXRegistry& operator=(const TKXRegistry&) = delete;

  void SetAccess(std::uint32_t flags);
  std::uint32_t GetAccess() const;
  // The platform rights that SetAccess chose.
  REGSAM GetAccessMask() const { return access_; }

  // Opens root\path with the access rights; with `create` a missing key is created. A key held
  // before is closed once the new one is open.
  bool OpenKey(HKEY root, const TKXString& path, bool create);
  bool CreateKey(HKEY root, const TKXString& path);
  bool CloseKey();
  bool CloseKey(HKEY key);
  // Opens the key for reading and closes it again; the held key stays as it is.
  bool KeyExists(HKEY root, const TKXString& path);
  bool DeleteKey(HKEY root, const TKXString& path);

  // These three make no registry call and keep the last result when no key is held.
  bool DeleteValue(const char* name);
  bool ValueExists(const char* name);
  // The value's type, or -1.
  std::int32_t GetValueType(const char* name);

  bool WriteString(const char* name, const TKXString& text);
  bool WriteDword(const char* name, std::uint32_t value);
  bool WriteBool(const char* name, bool value);
  // As two DWORDs, name + "_hi" with the upper half first, then name + "_lo".
  bool WriteQword(const char* name, std::uint64_t value);
  bool WriteBinary(const char* name, const void* data, std::uint32_t count);

  // The stored text, or the default when it cannot be read; a stored empty text reads empty.
  TKXString& ReadString(const char* name, TKXString& text, const TKXString& def);
  std::uint32_t ReadDword(const char* name, std::uint32_t def);
  bool ReadBool(const char* name, bool def);
  std::uint64_t ReadQword(const char* name, std::uint64_t def);
  // Reads into `buffer` of `count` bytes; `count` becomes the bytes read. When both are 0 a
  // buffer of the value's size is allocated with new[] and handed over in `buffer` (the
  // caller frees it with delete[]). Null when the value cannot be read; an allocated buffer
  // is then freed again and `buffer` and `count` are 0.
  std::uint8_t* ReadBinary(const char* name, std::uint8_t*& buffer, std::uint32_t& count);

  void SetSecurityAttributes(SECURITY_ATTRIBUTES* attributes);
  SECURITY_ATTRIBUTES* GetSecurityAttributes() const { return security_; }
  // Builds nothing: keys are private to the current user already. Always true.
  bool CreateSecurityAttributes(std::uint32_t unused);
  // The store keeps no per-key security: false, with ERROR_CALL_NOT_IMPLEMENTED once the key
  // has opened (else the open's code).
  bool SetKeySecurity(HKEY root, const TKXString& path);

  bool GetKeyInfo(registry_info& info);
  bool HasSubkeys();

  // Hive files and other machines are not offered by the store: these answer false with
  // ERROR_CALL_NOT_IMPLEMENTED.
  bool LoadKey(const char* subkey, const char* file);
  bool UnLoadKey(const char* subkey);
  bool SaveKey(const char* file);
  bool RestoreKey(const char* file);
  bool ReplaceKey(const char* subkey, const char* newFile, const char* oldFile);
  bool RegistryConnect(const char* machine, HKEY root);

  // Part of the interface, without effect.
  void GetKeyNames(std::vector<TKXString>& names);
  void GetKeyValues(std::vector<TKXString>& values);
  void MoveKey(const TKXString& source, const TKXString& target, bool deleteSource);

  HKEY GetKey() const { return key_; }
  bool IsOpen() const { return open_; }
  bool OwnsSecurity() const { return ownsSecurity_; }
  std::int32_t GetLastResult() const { return lastResult_; }

 private:
  // Stores the code as the last result; true when it is ERROR_SUCCESS.
  bool Result(LONG code);
  // Takes over a newly opened key, closing the one held before.
  void Hold(HKEY key);
  // Reads a value into a buffer of `size` bytes; `size` becomes the stored size.
  bool Query(const char* name, void* data, DWORD& size);

  HKEY key_ = nullptr;
  bool open_ = false;
  bool ownsSecurity_ = false;
  std::int32_t lastResult_ = ERROR_SUCCESS;
  // Set by SetAccess before any key is opened; no rights until then.
  std::uint32_t access_ = 0;
  SECURITY_ATTRIBUTES* security_ = nullptr;
};

// The name of one part of a value kept in several: the value's name and the part's suffix.
inline TKXString Suffixed(const char* name, const char* suffix) { return TKXString(name) + suffix; }

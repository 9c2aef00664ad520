#pragma once

#include "platform/rtl/system/WinError.h"
#include "platform/rtl/system/WinTypes.h"

#include <string>

// The platform's registry calls over a store of our own: a tree of keys per root key, each key
// holding typed values and sub-keys. Key and value names are code page 1250 and compare
// without regard to case, as the platform compares them; a path names nested keys with "\".
//
// Each root key is one file in the registry folder (see SetRegistryFolder), readable and
// writable by its owner only. Every call reads the latest file, so a second instance of the
// program sees our changes and we see its changes. A change takes the root's lock file, reads
// the file again, changes it and saves it through a temporary file that is renamed over the
// old one; two instances therefore never lose each other's changes, and a failed save leaves
// the previous file. A damaged file is set aside as "<file>.bad" and the root starts empty.
//
// Differences from the platform that a caller may notice:
// - HKEY_CLASSES_ROOT is a root of its own, not a view of the two "Software\Classes" keys.
// - A handle refers to its key by path: when the key is deleted, calls through the handle
//   answer ERROR_KEY_DELETED, and a key created again under that path is reached again.
// - Volatile keys are kept like any other key; class texts are not kept.
// - Deleting a sub-key needs a write right (KEY_SET_VALUE, KEY_CREATE_SUB_KEY or DELETE) on
//   the handle it is deleted through, so a handle opened for reading changes nothing.
// - Hives, remote registries and key security answer ERROR_CALL_NOT_IMPLEMENTED.

// A handle to a root key or to an opened key; opened handles never equal a root key.
struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using SECURITY_INFORMATION = DWORD;

inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t(0x80000000u));
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t(0x80000002u));
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t(0x80000003u));

// Access rights.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM DELETE = 0x00010000;
inline constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;
inline constexpr REGSAM GENERIC_ALL = 0x10000000;
inline constexpr REGSAM GENERIC_EXECUTE = 0x20000000;
inline constexpr REGSAM GENERIC_WRITE = 0x40000000;
inline constexpr REGSAM GENERIC_READ = 0x80000000;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_EXECUTE = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

// Key options and what RegCreateKeyEx did.
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_OPTION_VOLATILE = 1;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr SECURITY_INFORMATION DACL_SECURITY_INFORMATION = 4;

// The folder that holds the root files, in the file system's encoding; an empty text returns
// to the default, the user's configuration folder followed by "/Taxaro/". Tests point it at a
// temporary folder.
void SetRegistryFolder(const std::string& folder);
std::string RegistryFolder();

// Lengths are in bytes (the names are 8-bit). Name buffers are sized with room for the 0 byte;
// the returned lengths leave it out.
LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, PHKEY result);
// Creates the missing keys along the path; disposition (may be null) tells whether the last
// one was created.
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options,
                    REGSAM access, const SECURITY_ATTRIBUTES* security, PHKEY result,
                    DWORD* disposition);
LONG RegCloseKey(HKEY key);
// Only a key without sub-keys can be deleted; one with sub-keys answers ERROR_ACCESS_DENIED.
LONG RegDeleteKey(HKEY key, const char* subKey);
LONG RegDeleteValue(HKEY key, const char* valueName);
// With null data only the type and the size are told; a buffer too small answers
// ERROR_MORE_DATA with the size needed.
LONG RegQueryValueEx(HKEY key, const char* valueName, DWORD* reserved, DWORD* type, BYTE* data,
                     DWORD* dataSize);
LONG RegSetValueEx(HKEY key, const char* valueName, DWORD reserved, DWORD type, const BYTE* data,
                   DWORD dataSize);
// Sub-keys come in the order of their names, values in the order they were first written.
LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD* reserved,
                  char* keyClass, DWORD* classLength, FILETIME* lastWriteTime);
LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameLength, DWORD* reserved,
                  DWORD* type, BYTE* data, DWORD* dataSize);
LONG RegQueryInfoKey(HKEY key, char* keyClass, DWORD* classLength, DWORD* reserved,
                     DWORD* subKeys, DWORD* maxSubKeyLength, DWORD* maxClassLength,
                     DWORD* values, DWORD* maxValueNameLength, DWORD* maxValueLength,
                     DWORD* securityDescriptorSize, FILETIME* lastWriteTime);

// Not offered by the store: each answers ERROR_CALL_NOT_IMPLEMENTED.
LONG RegLoadKey(HKEY key, const char* subKey, const char* file);
LONG RegUnLoadKey(HKEY key, const char* subKey);
LONG RegSaveKey(HKEY key, const char* file, const SECURITY_ATTRIBUTES* security);
LONG RegRestoreKey(HKEY key, const char* file, DWORD flags);
LONG RegReplaceKey(HKEY key, const char* subKey, const char* newFile, const char* oldFile);
LONG RegConnectRegistry(const char* machineName, HKEY key, PHKEY result);
LONG RegSetKeySecurity(HKEY key, SECURITY_INFORMATION information, void* descriptor);
LONG RegGetKeySecurity(HKEY key, SECURITY_INFORMATION information, void* descriptor,
                       DWORD* descriptorSize);

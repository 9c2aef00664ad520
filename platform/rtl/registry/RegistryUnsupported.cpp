#include "platform/rtl/registry/Registry.h"

// Hive files, other machines' registries and key security have no counterpart in a store
// that is one private file per root.

LONG RegLoadKey(HKEY, const char*, const char*) { return ERROR_CALL_NOT_IMPLEMENTED; }

LONG RegUnLoadKey(HKEY, const char*) { return ERROR_CALL_NOT_IMPLEMENTED; }

LONG RegSaveKey(HKEY, const char*, const SECURITY_ATTRIBUTES*) {
  return ERROR_CALL_NOT_IMPLEMENTED;
}

LONG RegRestoreKey(HKEY, const char*, DWORD) { return ERROR_CALL_NOT_IMPLEMENTED; }

LONG RegReplaceKey(HKEY, const char*, const char*, const char*) {
  return ERROR_CALL_NOT_IMPLEMENTED;
}

LONG RegConnectRegistry(const char*, HKEY, PHKEY result) {
  if (result) *result = nullptr;
  return ERROR_CALL_NOT_IMPLEMENTED;
}

LONG RegSetKeySecurity(HKEY, SECURITY_INFORMATION, void*) { return ERROR_CALL_NOT_IMPLEMENTED; }

LONG RegGetKeySecurity(HKEY, SECURITY_INFORMATION, void*, DWORD*) {
  return ERROR_CALL_NOT_IMPLEMENTED;
}

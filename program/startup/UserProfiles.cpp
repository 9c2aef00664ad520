#include "program/startup/UserProfiles.h"

#include "core/system/KXRegistry.h"

namespace {

constexpr const char* kProfileNameValue = "ProfileName";

TKXString& UserId() {
  static TKXString id;
  return id;
}

// The key under HKEY_LOCAL_MACHINE opened for reading, without creating it.
bool OpenForReading(TKXRegistry& registry, const AnsiString& path) {
  registry.SetAccess(TKXRegistry::kAccessRead);
  return registry.OpenKey(HKEY_LOCAL_MACHINE, TKXString(path), false);
}

// The name of the held key's sub-key at the index; none past the last one. The longest name is
// asked each time: every call reads the store afresh, and another start may add a profile.
std::optional<AnsiString> SubKeyName(TKXRegistry& registry, DWORD index) {
  registry_info info {};
  if (!registry.GetKeyInfo(info)) return std::nullopt;
  AnsiString name(info.max_subkey_len + 1, '\0');
  DWORD length = DWORD(name.size());
  if (RegEnumKeyEx(registry.GetKey(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  name.resize(length);
  return name;
}

}  // namespace

const TKXString& CurrentUserId() { return UserId(); }
void SetCurrentUserId(const TKXString& id) { UserId() = id; }

std::optional<std::vector<TKXString>> ListUserProfiles(const char* programKey) {
  TKXRegistry userData;
  if (!OpenForReading(userData, AnsiString(programKey) + "\\UserData")) return std::nullopt;
  std::vector<TKXString> ids;
  for (DWORD index = 0;; ++index) {
    const std::optional<AnsiString> name = SubKeyName(userData, index);
    if (!name) break;
    ids.emplace_back(*name);
  }
  userData.CloseKey();
  if (ids.empty()) return std::nullopt;
  return ids;
}

TKXString UserProfileName(const char* programKey, const TKXString& id) {
  TKXRegistry profile;
  if (!OpenForReading(profile, AnsiString(programKey) + "\\UserData\\" + AnsiString(id))) return {};
  TKXString name;
  // A name kept as any other type of value than text has no letters to show.
  const std::int32_t type = profile.GetValueType(kProfileNameValue);
  if (type == std::int32_t(REG_SZ) || type == std::int32_t(REG_EXPAND_SZ))
    profile.ReadString(kProfileNameValue, name, TKXString());
  profile.CloseKey();
  return name;
}

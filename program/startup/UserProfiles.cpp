#include "program/startup/UserProfiles.h"

#include "platform/rtl/registry/Registry.h"

namespace {

TKXString& UserId() {
  static TKXString id;
  return id;
}

std::optional<AnsiString> SubKeyName(HKEY key, DWORD index) {
  DWORD maxLength = 0;
  if (RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, &maxLength, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  AnsiString name(maxLength + 1, '\0');
  DWORD length = DWORD(name.size());
  if (RegEnumKeyEx(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
    return std::nullopt;
  name.resize(length);
  return name;
}

}  // namespace

const TKXString& CurrentUserId() { return UserId(); }
void SetCurrentUserId(const TKXString& id) { UserId() = id; }

std::optional<std::vector<TKXString>> ListUserProfiles(const char* programKey) {
  const TRegistryReadKey userData(HKEY_LOCAL_MACHINE, (AnsiString(programKey) + "\\UserData").c_str());
  if (!userData.IsOpen()) return std::nullopt;
  std::vector<TKXString> ids;
  for (DWORD index = 0;; ++index) {
    const std::optional<AnsiString> name = SubKeyName(userData.Key(), index);
    if (!name) break;
    ids.emplace_back(*name);
  }
  if (ids.empty()) return std::nullopt;
  return ids;
}

TKXString UserProfileName(const char* programKey, const TKXString& id) {
  const TRegistryReadKey profile(HKEY_LOCAL_MACHINE, (AnsiString(programKey) + "\\UserData\\" + AnsiString(id)).c_str());
  if (!profile.IsOpen()) return {};
  DWORD type = 0, size = 0;
  if (RegQueryValueEx(profile.Key(), "ProfileName", nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
    return {};
  AnsiString value(size, '\0');
  if (RegQueryValueEx(profile.Key(), "ProfileName", nullptr, &type, reinterpret_cast<BYTE*>(value.data()), &size) !=
      ERROR_SUCCESS)
    return {};
  value.resize(std::min<std::size_t>(size, value.size()));
  while (!value.empty() && value.back() == '\0') value.pop_back();
  return TKXString(value);
}

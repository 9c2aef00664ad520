#pragma once

#include "core/text/KXString.h"

#include <optional>
#include <vector>

// User profiles: one installation serves several users, each a sub-key of the program's key
// "UserData" whose name is the profile id; the chosen id names the user's folder.

// The program's key under HKEY_LOCAL_MACHINE.
inline constexpr const char* kProgramRegistryKey = "Software\\Corvina-Ard software\\Taxaro";
// The id that is never offered for choice.
inline constexpr const char* kHiddenProfileId = "16383";

// The profile chosen at start-up; empty until then.
const TKXString& CurrentUserId();
void SetCurrentUserId(const TKXString& id);

// The ids under the key's "UserData" (read only), or none when it cannot be opened or has no
// sub-keys.
std::optional<std::vector<TKXString>> ListUserProfiles(const char* programKey);

// The display name of a profile ("ProfileName"); empty when its key cannot be read.
TKXString UserProfileName(const char* programKey, const TKXString& id);

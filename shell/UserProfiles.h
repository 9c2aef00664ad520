#pragma once

#include "core/KXString.h"

#include <optional>
#include <vector>

class TKXDataObject;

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

// Whether the id can name a folder of its own: not empty, and a bare file name.
bool IsUsableUserId(const TKXString& id);

// The user's folder: the product's data folder + "Users/" + id + "/".
TKXString UserFolder(const TKXString& id);

// Creates the data folder, its "Users/" and the user's folder when missing.
void PrepareUserFolders(const TKXString& id);

// Moves the options file of the older layout (<data folder>/<id>/Options.dat) into the user's
// folder and removes the old folder. An id that cannot name its own folder changes nothing,
// and a newer file already in the user's folder is kept (the old folder stays then). Raises
// EKXException when the file cannot be copied; the old file then stays.
void MigrateUserOptions(const TKXString& id);

// Loads the current user's options, applies the zoom to the controls and the deposit switch
// to the comparables database, and returns the option group "Program".
TKXDataObject* LoadUserSettings();

// The comparables database's switch: its deposit is off ("DPN"."Deposit" is 0).
bool ComparablesDepositOff();

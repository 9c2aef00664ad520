#pragma once

#include "core/text/KXString.h"

#include <string>

// The recovery folder lies in a folder of the user's own inside the temporary folder: on Linux
// that folder is shared by every user and process of the machine, and the copies in it are
// opened at the next start, so nobody else may read, plant or remove them.

// "<temporary folder>taxaro-<uid>/RecoveryAll/". The user's folder is made, with access for the
// user only, when it is missing; whether it may be used is asked at each use.
TKXString UserRecoveryDir(const TKXString& tmpDir);

// Empty when the folder that holds the recovery folder is a real folder (not a link) owned by
// the current user with no access for group or others; otherwise why it is refused.
std::string RecoveryDirFault(const TKXString& recoveryDir);

// RecoveryDirFault for the places that write, read or empty the folder: a refused folder is
// logged with its reason, and the caller leaves it alone.
bool RecoveryDirIsOwn(const TKXString& recoveryDir);

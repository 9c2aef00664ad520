#pragma once

#include "core/text/KXString.h"

#include <string>

// The recovery folder lies in the user's state folder of the program, which a restart of the
// machine keeps (the temporary folder is emptied at boot or held in memory): the copies are
// meant for a failure of the program or of the machine. The copies are opened at the next
// start, so nobody else may read, plant or remove them: the folder that holds them is the
// user's alone.

// "<state folder>RecoveryAll/" for the program's state folder (ending with "/",
// AppStateDir). The state folder and the missing folders above it are made, with access for
// the user only, as the base-directory rules ask; an existing folder is kept as it is, and
// whether it may be used is asked at each use. Empty when the state folder is.
TKXString UserRecoveryDir(const TKXString& stateDir);

// Empty when the folder that holds the recovery folder is a real folder (not a link) owned by
// the current user with no access for group or others; otherwise why it is refused.
std::string RecoveryDirFault(const TKXString& recoveryDir);

// RecoveryDirFault for the places that write, read or empty the folder: a refused folder is
// logged with its reason, and the caller leaves it alone.
bool RecoveryDirIsOwn(const TKXString& recoveryDir);

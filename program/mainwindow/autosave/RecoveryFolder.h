#pragma once

#include "core/text/KXString.h"
#include "platform/rtl/text/AnsiString.h"

// The recovery folder lies in the user's state folder of the program, which a restart of the
// machine keeps (the temporary folder is emptied at boot or held in memory): the copies are
// meant for a failure of the program or of the machine. The copies are opened at the next
// start, so nobody else may read, plant or remove them: the folder that holds them is the
// user's alone.

// "<state folder>RecoveryAll/" for the program's state folder (ending with "/",
// AppStateDir). The state folder, the missing folders above it and the recovery folder are
// made with access for the user only, as the base-directory rules ask. A state or recovery
// folder of the user's own that others may use (left so by "mkdir -p" or a restored backup)
// is made the user's alone; anything else found in their place stays as it is, and whether
// the folder may be used is asked at each use. Empty when the state folder is.
TKXString UserRecoveryDir(const TKXString& stateDir);

// Empty when the copies may lie in the folder: the folder that holds it is a real folder (not
// a link) of the current user with no access for group or others, and the recovery folder is
// one of the user's real folders that the user may write into (or, missing, may be made).
// Otherwise why not: one Czech sentence in code page 1250 that names the folder at fault.
AnsiString RecoveryDirFault(const TKXString& recoveryDir);

// RecoveryDirFault for the places that write, read or empty the folder: a refused folder is
// logged with its reason, and the caller leaves it alone.
bool RecoveryDirIsOwn(const TKXString& recoveryDir);

// What the user is told at start about a folder that cannot be used: the folder, the cause,
// what follows for this run (no copy is kept or restored; named appraisals are still saved to
// their files when the auto-save writes them there, `ownFilesAutoSaved`) and what the user can
// do for the next runs, by cause (remove the link or the file, take the folder back, have the
// disk written). Empty when the folder can be used.
AnsiString RecoveryDirNotice(const TKXString& recoveryDir, bool ownFilesAutoSaved);

#pragma once

#include "core/text/KXString.h"

class TKXDataObject;

// The user's folders and options: the folder that the profile id names, the move of an options
// file left by the older folder layout, and the load of the options at start-up.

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

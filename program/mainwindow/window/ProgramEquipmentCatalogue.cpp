/*
 * Loads and saves the shared equipment catalogue; saving also empties it, so it has to be loaded
 * again before further use.
 */
#include "ProgramEquipmentCatalogue.h"

#include "ProgramInitialisation.h"

#include "core/system/KXFiles.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "program/startup/DataFolders.h"

void LoadEditorVybaveni() { EditorVybaveni().Load(GetExeDir(), UserDataDir()); }

void SaveEditorVybaveni() {
  EditorVybaveni().Save(GetExeDir(), UserDataDir(), EditOwnEquipmentCatalogue());
  EditorVybaveni().Clear();
}

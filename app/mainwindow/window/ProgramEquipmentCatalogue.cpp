/*
 * Loads the equipment catalogue from the program and user data folders, and at the end saves it
 * before emptying it.
 */
#include "ProgramEquipmentCatalogue.h"

#include "ProgramInitialisation.h"

#include "core/system/KXFiles.h"
#include "methods/cost/catalogues/EditorVybaveni.h"
#include "shell/DataFolders.h"

void LoadEditorVybaveni() { EditorVybaveni().Load(GetExeDir(), UserDataDir()); }

void SaveEditorVybaveni() {
  EditorVybaveni().Save(GetExeDir(), UserDataDir(), EditOwnEquipmentCatalogue());
  EditorVybaveni().Clear();
}

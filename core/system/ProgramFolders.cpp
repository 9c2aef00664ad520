#include "core/system/ProgramFolders.h"

#include "core/system/KXFiles.h"

namespace {

// A folder that the system cannot name stays empty rather than becoming the root "/".
TKXString WithSeparator(TKXString folder) {
  if (!folder.IsEmpty()) AddBackslash(folder);
  return folder;
}

}  // namespace

TKXString AppDataDir() { return WithSeparator(GetDataApplicationDir(true)); }

TKXString AppStateDir() { return WithSeparator(GetStateApplicationDir()); }

TKXString DocumentsDir() {
  TKXString folder = WithSeparator(GetDocumentsDir(true));
  folder += "Posudky a Odhady/";
  return folder;
}

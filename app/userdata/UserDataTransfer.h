#pragma once

#include "UserDataKinds.h"

#include <functional>

// Moving one store's files between its folder and an archive in a folder the user chose.
// The live store writes itself out before an export and reads its files again after an
// import, through the hooks it installs; a store that is not running needs none.

struct TUserDataStoreHooks {
  std::function<void()> save;    // writes what it holds to its files
  std::function<void()> reload;  // reads its files again
};
// Installs the hooks of a store (empty ones remove them) and returns those it replaces.
TUserDataStoreHooks SetUserDataStoreHooks(TUserDataStore store, TUserDataStoreHooks hooks);

// Writes the store's files found in dataFolder into its archive in targetFolder (replacing
// an older archive in one step). Returns the archive's path; EUserDataError when the store
// has no file to export or the archive cannot be written.
AnsiString ExportUserData(TUserDataStore store, const AnsiString& dataFolder, const AnsiString& targetFolder);

// Reads the store's archive from sourceFolder and puts each of its files into dataFolder,
// each written whole through a temporary file; the file it replaces is kept beside it with
// ".bak". The archive is checked whole before anything is written. EUserDataError when there
// is no archive, or it is damaged or not this store's.
void ImportUserData(TUserDataStore store, const AnsiString& sourceFolder, const AnsiString& dataFolder);

// The text stack's import of a text-stack file, which adds the file's items to the stack and
// reports its own errors; answers whether the file was read whole. Installed by the text stack.
using TextStackImporter = std::function<bool(const AnsiString& path)>;
TextStackImporter SetTextStackImporter(TextStackImporter importer);

enum class TTextStackImport { NotRunning, Failed, Imported };
// Imports a text-stack file, or the stack file inside the text stack's own export archive.
// NotRunning when no text stack is running to take the items; Failed when the stack refused
// the file (it has told the user why). EUserDataError when the file cannot be read, or is an
// archive that is damaged or not the text stack's.
TTextStackImport ImportTextStackFile(const AnsiString& path);

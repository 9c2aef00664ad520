#pragma once

#include <string>
#include <sys/types.h>

// The temporary files that saves and copies write beside their targets before the rename.
// Each one is named ".taxaro-" + twelve letters or digits + ".tmp" and is held under an
// exclusive flock(2) by the instance writing it for as long as it exists under that name.
// A temporary left by a killed instance is stale: it is older than the running instance and
// nobody holds its lock (the system drops the lock of a process that ends), so no process
// numbers are trusted and a reused one cannot keep a file alive or expose a live one.
// Paths here are native (UTF-8, "/").
namespace filesys {

// True for a name (no folder) that a save temporary carries.
bool IsSaveTemporaryName(const std::string& name);

// Creates and locks a fresh temporary in the folder ("" for the current one) with the given
// permissions (the process's umask applies), open for reading and writing. Returns the
// descriptor and sets `path`, or -1 with errno set.
int CreateSaveTemporary(const std::string& folder, mode_t permissions, std::string& path);

// Gives the file at `source` a second name, a fresh temporary one in the folder, as
// CreateSaveTemporary names it. Such a name cannot be locked without locking the source's own
// data, so another instance may take it for stale and remove it: only the name goes, never
// the data. Returns 0 and sets `path`, or the errno of the failure.
int LinkSaveTemporary(const std::string& source, const std::string& folder, std::string& path);

// Removes the stale temporaries of the folder and, down to `depth` levels, of its
// subfolders (symbolic links are not followed). Failures are ignored: a file that cannot be
// removed is left for a later start.
void RemoveStaleSaveTemporaries(const std::string& folder, int depth = 0);

// The same for one folder, only the first time this process asks: temporaries that become
// stale later belong to instances that started after this one, and the next start removes
// them.
void RemoveStaleSaveTemporariesOnce(const std::string& folder);

// At the program's start: the settings store's folder and the program's own data folders
// (the user's and the shared one, with their subfolders).
void RemoveStaleSaveTemporariesAtStartUp();

}  // namespace filesys

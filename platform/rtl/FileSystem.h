#pragma once

#include "AnsiString.h"

#include <cstdint>

// Files and folders by code page 1250 paths ("\" or "/" as separators). The operations
// return 0 or the errno of the failure, for the caller to report.
namespace filesys {

// Copies a file with its permissions and modification time. With failIfExists an existing
// target is an EEXIST failure. Otherwise the copy is written beside the target and renamed
// over it, so a failed copy leaves the old target as it was.
int CopyFile(const AnsiString& source, const AnsiString& target, bool failIfExists);

// Moves or renames a file or folder. With replace an existing target is replaced in the same
// step (rename(2)), so the target is never lost when the move fails; without it an existing
// target is an EEXIST failure. A file moves across file systems by copy and delete.
int MoveFile(const AnsiString& source, const AnsiString& target, bool replace);

// Deletes a file (not a folder). Like Linux, and unlike the platform, a read-only file can
// be deleted: deletion needs write permission on the folder, not on the file.
int DeleteFile(const AnsiString& path);

// Creates one folder; its parent must exist.
int CreateFolder(const AnsiString& path);

bool FolderExists(const AnsiString& path);

struct DiskSpace {
  std::uint64_t total = 0;
  std::uint64_t free = 0;  // what an ordinary user may still fill
};

// The size of the file system that holds the path.
int QueryDiskSpace(const AnsiString& path, DiskSpace& space);

// The running program file's full path (/proc/self/exe); empty when the system cannot say.
AnsiString ProgramPath();

// The folder for temporary files ($TMPDIR, else /tmp), without a trailing "/".
AnsiString TempFolder();

}  // namespace filesys

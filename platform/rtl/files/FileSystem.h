#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>

// Files and folders by code page 1250 paths ("\" or "/" as separators). The operations
// return 0 or the errno of the failure, for the caller to report.
namespace filesys {

// Copies a file with its permissions and modification time. The copy is written beside the
// target under a temporary name and put in place durably (DurableFile.h), so an interrupted
// or failed copy leaves the old target as it was, or no target, and never a partial one.
// With failIfExists an existing target is an EEXIST failure and is never replaced.
int CopyFile(const AnsiString& source, const AnsiString& target, bool failIfExists);

// Moves or renames a file or folder. With replace an existing target is replaced in the same
// step (rename(2)), so the target is never lost when the move fails; without it an existing
// target is an EEXIST failure. A file moves across file systems by copy and delete. The
// folders are synced after the move, so that it survives a power cut.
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

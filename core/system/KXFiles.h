#pragma once

#include "core/system/KXPath.h"
#include "core/text/KXString.h"

#include <cstdint>

// Files, folders and the special folders. Paths are code page 1250 with "\" or "/";
// failures that raise do so with EKXException carrying the system's text for the error.
// The C-string forms take a null path as the empty text, except where noted.

// The special folders, without a trailing "/"; the empty text when the system cannot say.
// The data shipped with the program (its folder's "share").
TKXString GetCommonApplicationDir();
// The desktop; Linux has no desktop shared by all users, so this is the user's.
TKXString GetDesktopDir();
// user: the user's application data (~/.local/share/Taxaro); otherwise the data shared by
// all users (/var/lib/taxaro).
TKXString GetDataApplicationDir(bool user);
// The user's state folder of the program (~/.local/state/Taxaro): what one run leaves for the
// next, kept through a restart of the machine.
TKXString GetStateApplicationDir();
// The user's documents, whichever is asked: Linux has no shared documents folder.
TKXString GetDocumentsDir(bool user);

// True when a directory search for the path finds an entry: a file, a folder, or a pattern
// with wildcards that matches something.
bool FileExist(const char* path);
bool FileExist(const TKXString& path);
bool DirExist(const char* path);
bool DirExist(const TKXString& path);

// Linux has no drive letters: the letter is accepted and the answer is for the file system
// that holds the root "/". GetDiskSize and GetDiskFree give 0 when it cannot be queried.
bool DiskExist(char drive);
std::uint64_t GetDiskSize(char drive);
std::uint64_t GetDiskFree(char drive);

// Copies the file under a temporary name beside the target and then gives it the target's
// name, synced to the disk: an interrupted or failed copy leaves the target as it was (or
// absent), never partly written. An existing target is replaced only with overwrite. Raises
// on failure with both files named and the system's text; true otherwise.
bool KXCopyFile(const char* source, const char* target, bool overwrite);
bool KXCopyFile(const TKXString& source, const TKXString& target, bool overwrite);

// Moves the source to the target; with replace an existing target is replaced in the same
// step, so a failed move leaves it intact. False when the move fails.
bool KXRenameFile(const char* source, const char* target, bool replace);
bool KXRenameFile(const TKXString& source, const TKXString& target, bool replace);
bool KXRenameFile(const AnsiString& source, const AnsiString& target, bool replace);

// False when FileExist finds nothing; otherwise deletes the file and says true, or raises.
bool RemoveFile(const char* path);
bool RemoveFile(const TKXString& path);

// Deletes every file of the tree (read-only and hidden ones too); the folders stay, the
// folder itself included. Nothing for a null, empty or missing folder. Raises when a file
// cannot be deleted.
void RemoveFullDir(const char* folder);
void RemoveFullDir(const TKXString& folder);

// Creates that one folder (its parent must exist); a failure is ignored, a null path does
// nothing.
void MakeDir(const char* path);
void MakeDir(const TKXString& path);

// The running program file's full path.
TKXString GetExeName();
void GetExeName(TKXString& name);
// Its folder, ending with "/".
TKXString GetExeDir();
void GetExeDir(TKXString& dir);
// The folder for temporary files, ending with "/".
TKXString GetTmpDir();
void GetTmpDir(TKXString& dir);

#pragma once

#include <string>
#include <sys/types.h>

// Writing a file so that a crash or a power cut at any moment leaves its name holding either
// the old file or the whole new one, and so that a finished write survives a power cut. Paths
// are native (UTF-8, "/"); the calls return 0 or the errno of the failure.
namespace filesys {

// The data of a file that a rename replaced, held open until the holder goes and then let go
// on another thread: freeing a large file's blocks takes a file system milliseconds, which
// the rename, and the syncs that follow it while the holder lives, then need not wait for.
class ReplacedData {
 public:
  ReplacedData() = default;
  ~ReplacedData();
  ReplacedData(const ReplacedData&) = delete;
  ReplacedData& operator=(const ReplacedData&) = delete;

  // Holds what the path names, if it opens without waiting and without following a link,
  // letting go of what was held before.
  void Hold(const std::string& path);

 private:
  void Release();

  int fd_ = -1;
};

// A file written under a temporary name in its target's folder (see SaveTemporary.h) and put
// in place by Commit: the file is synced, renamed over the target or linked to a free name,
// and the folder is synced, one sync of each per file. Until Commit succeeds the target is
// untouched, and a temporary that was not put in place is removed when the object goes.
class DurableFile {
 public:
  DurableFile() = default;
  ~DurableFile();
  DurableFile(const DurableFile&) = delete;
  DurableFile& operator=(const DurableFile&) = delete;

  // Creates the temporary beside the target with the given permissions (less the umask),
  // which a new file keeps; a target that is a file already lends the new file its own when
  // it is put in place.
  int Open(const std::string& target, mode_t permissions = 0666);
  // Open for reading and writing, positioned at its start.
  int Descriptor() const { return fd_; }
  // The permissions the file gets when it is put in place, instead of the ones Open chose.
  void SetPermissions(mode_t permissions);
  // Puts the file in place. With replace an existing target is replaced in one step;
  // without it an existing target is an EEXIST failure and stays as it was.
  int Commit(bool replace);

 private:
  int Place(bool replace);
  int CloseDescriptor();
  void Discard();

  std::string target_;
  std::string folder_;
  std::string temporary_;
  int fd_ = -1;
  bool ownPermissions_ = false;
  mode_t permissions_ = 0;
  ReplacedData replaced_;
};

// Renames over the target as rename(2) does; what the target held is kept in `replaced`.
int RenameReplacing(const std::string& from, const std::string& to, ReplacedData& replaced);

// Renames only while the target name is free (folders too): EEXIST when it is taken. On file
// systems without an atomic no-replace rename a hard link stands in; without links, the name
// is checked just before an ordinary rename.
int RenameWithoutReplacing(const std::string& from, const std::string& to);

// Syncs the folder that holds the path, so that a rename or a new name in it survives a power
// cut. File systems that cannot sync a folder count as synced.
int SyncFolderOf(const std::string& path);

// The folder part of a path: "." without a "/", "/" for a name in the root.
std::string FolderOf(const std::string& path);

// Whether anything holds the name: a file, a folder or a link, even one that leads nowhere.
bool NameTaken(const std::string& path);

}  // namespace filesys

#pragma once

#include "filerelay/SftpHandle.h"

#include <optional>
#include <string>

// What stands on the server under the name a transfer is about to use.
struct SftpRemoteEntry {
  enum class Kind { Absent, File, Folder, Other, Unknown };
  Kind kind = Kind::Unknown;
  // The permission bits (rwx for owner, group and others) of a file, where the listing told them.
  std::optional<unsigned> mode;
  // The listing's own spelling of them ("r--r--r--"), for messages.
  std::string modeText;
};

// The entry named `name` in a folder listing as the server writes it, one "ls -l" line an entry
// ("-rw-r--r--    1 user group  14 Dec 17 05:40 name", a link with " -> target"). Absent when
// no line names it.
SftpRemoteEntry FindSftpListingEntry(const std::string& listing, const std::string& name);

// Lists the folder of a remote path over the handle and finds the path's own entry. Unknown when
// the server would not list the folder to this user; a folder that is not there, and any failure
// of the connection, are thrown.
SftpRemoteEntry InspectSftpPath(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                const std::string& remotePath);

// Whether the server lets this user write the existing file itself, asked by opening it for
// writing without creating or shortening it: true, false (refused), or none when the file has
// gone meanwhile. Any other failure is thrown.
std::optional<bool> SftpFileWritable(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                     const std::string& remoteFile);

// Whether the remote path is a folder: its listing opens.
bool SftpPathIsFolder(CURL* curl, const SftpConnection& connection, const std::string& remotePath);

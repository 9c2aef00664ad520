#pragma once

#include "filerelay/SftpHandle.h"
#include "filerelay/SftpListing.h"

#include <optional>
#include <string>
#include <vector>

// Lists the folder of a remote path over the handle and finds the path's own entry, and where
// nothing stands under it the earlier copies beside it (by their remote paths). Unknown when the
// server would not list the folder to this user; a folder that is not there, and any failure of
// the connection, are thrown.
SftpRemoteEntry InspectSftpPath(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                const std::string& remotePath);
// Likewise for several paths of one folder, seen in one listing, in their order.
std::vector<SftpRemoteEntry> InspectSftpPaths(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                              const std::vector<std::string>& remotePaths);

// A file's size (-1 where the server tells none, or 0) and modification time in seconds, as the
// server gives them: the same on both ends of a rename. Another file may well have both, so a
// stamp tells that a file is not the one renamed, never that it is.
struct SftpFileStamp {
  curl_off_t size = -1;
  curl_off_t modified = -1;
  bool operator==(const SftpFileStamp&) const = default;
};
// The stamp of a remote file; none when the server does not give it.
std::optional<SftpFileStamp> StampSftpFile(CURL* curl, const SftpConnection& connection, const std::string& remoteFile);

// Whether two remote names are one file by two links: a modification time that no file has, set
// through the first name, is read through the second. SFTP tells no file's identity, and files
// of one size written within one second share their stamps. The time set lies days ahead, so
// that whoever reads the file's age meanwhile takes it for one being written, and `modified` is
// set back afterwards. None where the server would not set the time or tell it.
std::optional<bool> SftpNamesShareFile(CURL* curl, const SftpConnection& connection, const std::string& first,
                                       const std::string& second, curl_off_t modified);

// Whether the server lets this user write the existing file itself, asked by opening it for
// writing without creating or shortening it: true, false (refused), or none when the file has
// gone meanwhile. Any other failure is thrown.
std::optional<bool> SftpFileWritable(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                     const std::string& remoteFile);

// Whether the remote path is a folder: its listing opens.
bool SftpPathIsFolder(CURL* curl, const SftpConnection& connection, const std::string& remotePath);

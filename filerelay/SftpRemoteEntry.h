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

// What an upload sent: the stamp the server gave its new file before the rename (none where the
// server did not give it), and the size and SHA-256 of the bytes sent, by which a name is told to
// hold that file without a thing on the server being changed; how long the sending took, which a
// read-back of it takes again.
struct SftpSentFile {
  std::optional<SftpFileStamp> stamp;
  curl_off_t size = -1;
  std::string sha256;
  long long sendingSeconds = 0;
};

// The SHA-256 of what a remote file holds, read back over the handle; none where it cannot be read,
// with libcurl's code of the failure in `failure` where asked.
std::optional<std::string> SftpFileSha256(CURL* curl, const SftpConnection& connection, const std::string& remoteFile,
                                          CURLcode* failure = nullptr);

// Makes an empty file of that name, as a note beside others; libcurl's code of the answer.
CURLcode MakeSftpEmptyFile(CURL* curl, const SftpConnection& connection, const std::string& remoteFile);

// Whether the server lets this user write the existing file itself, asked by opening it for
// writing without creating or shortening it: true, false (refused), or none when the file has
// gone meanwhile. Any other failure is thrown.
std::optional<bool> SftpFileWritable(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                     const std::string& remoteFile);

// Whether the remote path is a folder: its listing opens.
bool SftpPathIsFolder(CURL* curl, const SftpConnection& connection, const std::string& remotePath);

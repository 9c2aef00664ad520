#pragma once

#include "filerelay/SftpHandle.h"

#include <optional>
#include <string>
#include <vector>

// Commands on remote files, in libcurl's quote syntax, run over a prepared handle (whose
// connection is reused when it is still open) without moving a file.

// A path as one argument of a command, whatever characters it holds.
std::string SftpCommandPath(const std::string& path);

// Runs the commands in order; the first that fails ends the run with CURLE_QUOTE_ERROR, unless
// it begins with "*", whose failure is passed over.
CURLcode RunSftpCommands(CURL* curl, const SftpConnection& connection, const std::string& besidePath,
                         const std::vector<std::string>& commands);

// The bytes free for the user on the server's disk, read from a statvfs answer; none when the
// answer is not there.
std::optional<unsigned long long> SftpFreeBytes(const std::string& replies);

// The folder of a remote path as a folder address (ending with "/"), where commands run.
std::string SftpFolderOf(const std::string& path);

// The name of a remote path without its folder.
std::string SftpBaseName(const std::string& path);

// A name beside the remote file that no other upload picks: "NAME.partial-" and eight letters.
std::string SftpTemporaryName(const std::string& remoteFile);
// The name under which the earlier file waits while the new one takes its place:
// "NAME.previous-" and eight letters.
std::string SftpKeptName(const std::string& remoteFile);
// The empty folder by whose date the server's clock is read: "NAME.clock-" and eight letters.
std::string SftpClockProbeName(const std::string& remoteFile);

#pragma once

#include "filerelay/SftpHandle.h"
#include "filerelay/SftpRemoteEntry.h"

#include <optional>
#include <string>
#include <vector>

// Giving an uploaded file the target's name on the server, and what follows where the server
// left a step of it unanswered. A command whose answer never came may have been carried out, or
// may yet be once the server goes on: nothing is then called unchanged or removed on a guess.
// What a step left is learnt over a new connection, by a look at the folder or from the answer
// to a put-back, and an error names every place each file may be.

// Removes the new file when it cannot take the target's place; says where it stays otherwise.
std::string RemoveSftpTemporary(CURL* curl, const SftpConnection& connection, const std::string& temporary,
                                const std::string& remoteFile);

// The complete temporary file (`sent`, its stamp before the rename; none where the server did not
// give it) was renamed onto the target's name and the server did not answer (`code`, its text in
// `state`). Returns where the name holds the file sent (`nameWasFree`: nothing stood there
// before); otherwise throws the error that says where the files are.
void SettleUnansweredSftpRename(const SftpConnection& connection, const SftpTransferState& state, CURLcode code,
                                const std::string& temporary, const std::string& remoteFile, bool nameWasFree,
                                const std::optional<SftpFileStamp>& sent);

// A server that renames onto a free name only (SFTP version 3, as OpenSSH's, whose replacing
// rename extension libssh2 cannot send) refuses while the target exists. The earlier file then
// steps aside as "NAME.previous-…" until the new one has taken the name, and is removed then.
// Returns once the new file has the name; throws where it has not.
void ReplaceSftpFileStepwise(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                             const std::string& temporary, const std::string& remoteFile,
                             const std::optional<SftpFileStamp>& sent);

// A replace that the server did not finish may leave the earlier file aside beside a name that
// nothing holds (`absent`, with its copies and temporary files). A transfer that finds such a
// name puts the one copy back under it, reading the answer, tells the connection's
// `copiesSettled` what it did with the copies, and goes on. A copy that a replace may still be
// about to give the name again (a new file of that name beside it that something wrote within
// twice the time-out, or a copy changed within the time-out), several copies, or one that does
// not go back, end the transfer with an error that names them and says how long to wait (`code`
// for the upload's or the download's refusal, `moved` "uploaded" or "downloaded"). The new files
// of replaces that ended long ago stay where they are, named.
void PutBackSftpKeptCopy(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                         const std::string& remoteFile, const SftpRemoteEntry& absent, int code, const char* moved);

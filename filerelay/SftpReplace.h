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

// The complete temporary file (`sent`, what was sent) was renamed onto the target's name and the
// server did not answer (`code`, its text in `state`). Returns where the name holds the file sent
// (`nameWasFree`: nothing stood there before); otherwise throws the error that says where the
// files are.
void SettleUnansweredSftpRename(const SftpConnection& connection, const SftpTransferState& state, CURLcode code,
                                const std::string& temporary, const std::string& remoteFile, bool nameWasFree,
                                const SftpSentFile& sent);

// A server that renames onto a free name only (SFTP version 3, as OpenSSH's, whose replacing
// rename extension libssh2 cannot send) refuses while the target exists. The earlier file then
// steps aside as "NAME.previous-…" until the new one has taken the name, and is removed then.
// Before that step the replace makes a note beside its new file ("NAME.partial-…" and
// ".ends-within-" N "s") that declares how long it may still take, for whoever finds the name
// empty meanwhile. Returns once the new file has the name; throws where it has not.
void ReplaceSftpFileStepwise(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                             const std::string& temporary, const std::string& remoteFile, const SftpSentFile& sent);

// A replace that did not finish, or that still runs, leaves the earlier file aside
// beside a name that nothing holds (`absent`, with its copies, new files and notes). A transfer
// that finds such a name waits while a note declares that a replace may still run, no longer than
// its own time-out, and goes on as soon as the name holds a file again; once every declared end
// has passed, it puts the copy back under the name (of several, the newest by the server's dates,
// naming the others), reading the answer, removes the notes of the replaces that ended, tells the
// connection's `copiesSettled` what it did with the copies, and goes on. A name still held once
// the time-out is up, a new file that declares no end, copies whose dates the server does not tell
// or of which one is dated ahead of the clock, or a copy that does not go back, end the transfer
// with an error that names them and says what to do (`code` for the upload's or the download's
// refusal, `moved` "uploaded" or "downloaded"), which names every file beside the name with what
// to do with it. The new files of replaces whose ends have passed stay where they are, named. A
// settling that another transfer's won meanwhile is no failure: a look again finds the name
// holding a file, and the transfer goes on with it.
void PutBackSftpKeptCopy(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                         const std::string& remoteFile, const SftpRemoteEntry& absent, int code, const char* moved);

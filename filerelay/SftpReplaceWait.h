#pragma once

#include "filerelay/SftpHandle.h"
#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpServerClock.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The wait of a transfer that finds its name free with earlier copies beside it, while a note
// beside a new file declares that another transfer's replace may still run ("NAME.partial-…"
// and ".ends-within-" N "s"). A declared end counts from the date the server gave the note as it
// made it, on the server's clock: it is the same for every transfer that sees the note, however
// short each is, and whatever this computer's clock says. A note dated ahead of that clock counts
// from when a transfer first saw it, recorded beside it ("NOTE.first-seen"), the same for all.

// The new files beside the name that declare no end: a FileRelay that did not yet declare one
// wrote them, or an upload that broke off before its replace began.
std::vector<std::string> SftpUndeclaredFiles(const SftpRemoteEntry& absent);

// What stays beside a free name, for a refusal to say what to do once no transfer of the name
// runs: the notes with the records of when notes dated ahead were first seen (`records`, besides
// those listed), the empty notes that declare nothing and the empty folders of readings of the
// server's clock, each once.
std::vector<std::string> SftpRemovableBeside(const SftpRemoteEntry& seen, const std::vector<std::string>& records = {});

// "; the new file … , which then belongs to no transfer, can be removed too", empty for none.
std::string SftpFreshFilesText(const std::vector<std::string>& fresh);

// ". Once no transfer of NAME is running, rename COPY to NAME and remove …", with what may become
// of the new files: what to do with every file of the name's replaces beside it.
std::string SftpWayOut(const std::string& remoteFile, const std::string& copy, const SftpRemoteEntry& seen,
                       const std::vector<std::string>& records);

// " The server does not let USER make files in the folder …, so no transfer of USER can put the
// earlier file back: once no transfer of NAME is running, someone who may change the folder renames
// COPY to NAME and removes …", with what may become of the new files, and where `downloadable` names
// the one copy, that it can be downloaded meanwhile.
std::string SftpFolderRefusedWayOut(const std::string& remoteFile, const std::string& user, const std::string& copy,
                                    const SftpRemoteEntry& seen, const std::vector<std::string>& records,
                                    const std::string& downloadable);

// What the wait ended with: the last look, the server's clock where it was read, the folder by
// which it was read where that stays on the server (beside the name, or in the user's home
// folder), and whether the server refused the user a new entry in the name's folder.
struct SftpReplacesAwaited {
  SftpRemoteEntry seen;
  std::optional<SftpServerClock> clock;
  std::string clockFileLeft;
  bool clockLeftBeside = true;
  bool folderRefused = false;
  bool clockAsked = false;
  // The records of when notes dated ahead were first seen, which go with the notes.
  std::vector<std::string> records;
};

// Reads the server's clock beside the remote file into `awaited`, where it was not asked yet.
void ReadSftpClockOnce(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                       const std::string& remoteFile, SftpReplacesAwaited& awaited);

// Where the empty folder made to read the server's clock stays: "; the empty folder made to read
// the server's clock stays beside it as …", empty where none stays.
std::string SftpClockProbeLeftText(const SftpReplacesAwaited& awaited);

// Waits, looking again every second, while a note declares that its replace may still run, and
// no longer than the transfer's own time-out; goes on as soon as the name holds a file, no copy
// is left, a new file declares no end, or every declared end has passed. Where the user may not
// change the name's folder, a declared end that has passed refuses the transfer at once, naming
// the files and who may settle them. Where the name is still held once the time-out is up, the
// transfer is refused (`code`, nothing `moved`: "uploaded" or
// "downloaded") with an error that says until when the replace may run, names its notes and the
// copies, and says what to do. The transfer's wait notice hears until when this transfer waits.
// The time-out is up at `deadline`, which a transfer that waits again after others moved the
// copies keeps from its first wait.
SftpReplacesAwaited AwaitDeclaredSftpReplaces(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                              const std::string& remoteFile, SftpRemoteEntry seen, int code,
                                              const char* moved, std::chrono::steady_clock::time_point deadline);
// When a wait that begins now is up: the transfer's own time-out from now.
std::chrono::steady_clock::time_point SftpReplaceWaitDeadline(const SftpConnection& connection);

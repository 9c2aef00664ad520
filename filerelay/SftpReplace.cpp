#include "filerelay/SftpReplace.h"

#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpRemoteFiles.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <limits>

namespace {

using Kind = SftpRemoteEntry::Kind;

std::string SftpQuoted(const std::string& path) { return "\"" + path + "\""; }

std::string SftpQuotedList(const std::vector<std::string>& paths) {
  std::string names;
  for (const std::string& path : paths) names += (names.empty() ? "" : ", ") + SftpQuoted(path);
  return names;
}

// The answer to commands sent over a connection of their own.
struct SftpAnswer {
  CURLcode code = CURLE_OK;
  // The connection logged on: only then did the commands reach the server.
  bool reached = false;
};

// Reached the server, and no answer came: the commands may have been carried out, or may yet be.
bool SftpUnanswered(const SftpAnswer& answer) {
  return answer.reached && answer.code != CURLE_OK && answer.code != CURLE_QUOTE_ERROR;
}

// After a step the server left unanswered, the handle that waited is given up: what follows
// runs over a new connection, so that the answer it reads is to its own commands.
SftpAnswer RunSftpCommandsAnew(const SftpConnection& connection, const std::string& remoteFile,
                               const std::vector<std::string>& commands) {
  SftpTransferState state;
  SftpCurlHandle handle = PrepareSftpHandle(connection, remoteFile, state);
  const CURLcode code = RunSftpCommands(handle.get(), connection, remoteFile, commands);
  return {code, state.loggedOn};
}

// One file's places: its one name, or each of the names it may have.
std::string SftpFilePlaces(const std::vector<std::string>& places) {
  if (places.size() == 1) return "kept as " + SftpQuoted(places.front());
  std::string text;
  for (const std::string& place : places) text += (text.empty() ? "" : " or ") + SftpQuoted(place);
  return text;
}

// Where the earlier and the new file may be after a step the server did not answer.
std::string SftpPlaces(const std::vector<std::string>& earlier, const std::vector<std::string>& fresh) {
  std::string text = "; on the server the ";
  if (!earlier.empty()) text += "earlier file is " + SftpFilePlaces(earlier) + (fresh.empty() ? "" : " and the new one is ");
  else text += "new file is ";
  if (!fresh.empty()) text += SftpFilePlaces(fresh);
  if (earlier.size() > 1 || fresh.size() > 1) text += ", as the server may yet carry out what it did not answer";
  return text;
}

// The earlier file is back under its name, so the target is as it was; the new one goes, its
// removal read.
std::string SftpBackUnderItsName(const SftpConnection& connection, const std::string& kept,
                                 const std::string& temporary, const std::string& remoteFile) {
  const SftpAnswer removed = RunSftpCommandsAnew(connection, remoteFile, {"rm " + SftpCommandPath(temporary)});
  const std::string back = "; the earlier file, which had stepped aside as " + SftpQuoted(kept) +
                           ", is back under its name, so the file on the server is unchanged";
  if (removed.code == CURLE_OK) return back + ", and the new one, " + SftpQuoted(temporary) + ", was removed";
  return back + (SftpUnanswered(removed) ? "; the new file may stay beside it as " : "; the new file stays beside it as ") +
         SftpQuoted(temporary);
}

// What a look over a new connection tells of a rename that the server did not answer, its
// connection lost or its answer late.
enum class SftpRenameSeen {
  Done,
  // Not yet carried out: the server may still do it.
  NotDone,
  // The new name holds another file than the one renamed, which another transfer put there: the
  // rename did not give it, and can no longer give it, that name.
  Taken,
  // The new name holds a file with the size and modification time of the one renamed, which the
  // old name, still standing, may share by a second link; the server would not tell whether it
  // does, so the file may be another transfer's.
  Alike,
  Unclear,
  // The look did not reach the server either.
  Unreached,
};

// What the look found, and what stood under the new name, the old one and any other it was asked
// about, in that order.
struct SftpRenameLook {
  SftpRenameSeen seen = SftpRenameSeen::Unreached;
  std::vector<SftpRemoteEntry> entries;
};

// Whether a name that other transfers write too holds the file renamed (`renamed`, its stamp):
// none where nothing tells. Once the old name is gone the rename was carried out, as nothing else
// removes another transfer's new file, and a stamp that differs shows another file there since. A
// rename that links the new name first may have stopped before it removed the old name, and
// another transfer stopped likewise leaves two names on each of two files: only a mark set through
// the old name and read through the new one shows them one file.
std::optional<bool> SftpNameHoldsRenamed(CURL* curl, const SftpConnection& connection, const std::string& from,
                                         const std::string& to, const SftpRemoteEntry& name,
                                         const SftpRemoteEntry& old, const SftpFileStamp& renamed) {
  if (name.kind != Kind::File) return false;
  if (old.kind == Kind::Absent) {
    const std::optional<SftpFileStamp> held = StampSftpFile(curl, connection, to);
    if (!held) return std::nullopt;
    return *held == renamed;
  }
  if (old.kind != Kind::File) return std::nullopt;
  if (old.links < 2 || name.links < 2) return false;
  return SftpNamesShareFile(curl, connection, from, to, renamed.modified);
}

// Nothing but the rename gives a free name a file, and nothing else takes the old name away; a
// name that held a file before has taken the renamed one only once the old name is gone. A name
// that other transfers write too (`renamed`, the stamp of the file renamed) is told by
// SftpNameHoldsRenamed.
SftpRenameLook LookAtUnansweredSftpRename(const SftpConnection& connection, const std::string& from,
                                          const std::string& to, bool toWasFree,
                                          const std::optional<SftpFileStamp>& renamed, bool toIsShared,
                                          const std::vector<std::string>& others = {}) {
  SftpTransferState state;
  SftpCurlHandle handle = PrepareSftpHandle(connection, to, state);
  SftpRenameLook look;
  std::vector<std::string> paths{to, from};
  paths.insert(paths.end(), others.begin(), others.end());
  try {
    look.entries = InspectSftpPaths(handle.get(), connection, state, paths);
  } catch (const std::exception&) {
    look.seen = state.loggedOn ? SftpRenameSeen::Unclear : SftpRenameSeen::Unreached;
    return look;
  }
  const SftpRemoteEntry &name = look.entries[0], &old = look.entries[1];
  if (name.kind == Kind::Absent) {
    look.seen = old.kind == Kind::File && toWasFree ? SftpRenameSeen::NotDone : SftpRenameSeen::Unclear;
    return look;
  }
  if (!toIsShared) {
    const bool done = name.kind == Kind::File && (toWasFree || old.kind == Kind::Absent);
    look.seen = done ? SftpRenameSeen::Done
                     : old.kind == Kind::File && name.kind == Kind::File ? SftpRenameSeen::NotDone : SftpRenameSeen::Unclear;
    return look;
  }
  const std::optional<bool> held =
      renamed ? SftpNameHoldsRenamed(handle.get(), connection, from, to, name, old, *renamed) : std::nullopt;
  if (held == true) {
    look.seen = SftpRenameSeen::Done;
  } else if (old.kind == Kind::File && !toWasFree) {
    // The earlier file, or another, still holds the name that the rename may yet replace.
    look.seen = name.kind == Kind::File ? SftpRenameSeen::NotDone : SftpRenameSeen::Unclear;
  } else if (held == false || name.kind != Kind::File) {
    look.seen = SftpRenameSeen::Taken;
  } else {
    // Where the stamps could not be compared, nobody can tell whose file the name holds.
    const bool alike = renamed && old.kind == Kind::File && StampSftpFile(handle.get(), connection, to) == renamed;
    look.seen = alike ? SftpRenameSeen::Alike : SftpRenameSeen::Unclear;
  }
  return look;
}

// What another transfer left under the name, and where the earlier and the new file are then:
// the earlier file, which stepped aside as `kept` (none where the name was free), may be what
// the name holds, put back by that transfer. Where the rename went unanswered (`unanswered`), the
// server may still remove the new file's name as it carries the rename out.
std::string SftpNameTaken(const std::string& remoteFile, const SftpRemoteEntry* keptSeen, const std::string& kept,
                          const SftpRemoteEntry& temporarySeen, const std::string& temporary, bool unanswered) {
  std::string text = "; " + SftpQuoted(remoteFile) + " on the server holds a file other than the one sent";
  if (!keptSeen)
    text += ", which another transfer put there";
  else if (keptSeen->kind == Kind::File)
    text += ", which another transfer uploaded; the earlier file is kept as " + SftpQuoted(kept);
  else
    text += ": the earlier file, which another transfer put back from " + SftpQuoted(kept) +
            ", or what that transfer uploaded in its place";
  if (temporarySeen.kind == Kind::File && unanswered)
    return text + "; the new file is kept as " + SftpQuoted(temporary) +
           " for now, and may be gone, as the server may yet carry out what it did not answer";
  if (temporarySeen.kind == Kind::File) return text + "; the new file is kept as " + SftpQuoted(temporary);
  return text + "; the new file is no longer kept as " + SftpQuoted(temporary) +
         ": another transfer may have replaced or removed it";
}

// A name holding a file that may be the one sent, or another transfer's of the same size and time.
std::string SftpNameAlike(const std::string& remoteFile) {
  return "; " + SftpQuoted(remoteFile) + " on the server holds a file of the size and modification time of the one "
         "sent, which may be another transfer's, as the server does not tell which";
}

// The earlier file, which may have stepped aside, goes back under its name, the answer read:
// only a put-back that goes through shows it there again.
[[noreturn]] void PutSftpEarlierFileBack(const SftpConnection& connection, CURLcode code, const std::string& cause,
                                         const std::string& kept, const std::string& temporary,
                                         const std::string& remoteFile) {
  const SftpAnswer back = RunSftpCommandsAnew(
      connection, remoteFile, {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back.code == CURLE_OK) throw SftpError(code, cause + SftpBackUnderItsName(connection, kept, temporary, remoteFile));
  throw SftpError(code, cause + SftpPlaces({remoteFile, kept}, {temporary}));
}

// libcurl reports a connection lost during the step aside as it reports a refusal: only a look
// that finds the earlier file under its name, and nothing aside, shows the name as it was.
[[noreturn]] void SettleFailedSftpStepAside(CURL* curl, const SftpConnection& connection,
                                            const SftpTransferState& state, CURLcode code, const std::string& kept,
                                            const std::string& temporary, const std::string& remoteFile) {
  const std::string text = SftpCurlText(code, state);
  // The copy's name is this transfer's own: a file under it can only be the earlier one.
  const SftpRenameSeen seen = LookAtUnansweredSftpRename(connection, remoteFile, kept, true, std::nullopt, false).seen;
  if (seen == SftpRenameSeen::NotDone)
    throw SftpError(code, "the earlier file could not step aside for the new one: " + text + "; " +
                              SftpQuoted(remoteFile) + " on the server is unchanged" +
                              RemoveSftpTemporary(curl, connection, temporary, remoteFile));
  const std::string cause = "the earlier file stepping aside for the new one was reported as failed: " + text;
  if (seen == SftpRenameSeen::Done) PutSftpEarlierFileBack(connection, code, cause, kept, temporary, remoteFile);
  throw SftpError(code, cause + SftpPlaces({remoteFile, kept}, {temporary}));
}

// The first step: the earlier file steps aside. One that went unanswered may have been carried
// out, or may yet be once the server goes on.
void StepSftpEarlierFileAside(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                              const std::string& kept, const std::string& temporary, const std::string& remoteFile) {
  const CURLcode code = RunSftpCommands(curl, connection, remoteFile,
                                        {"rename " + SftpCommandPath(remoteFile) + " " + SftpCommandPath(kept)});
  if (code == CURLE_OK) return;
  if (code == CURLE_QUOTE_ERROR) SettleFailedSftpStepAside(curl, connection, state, code, kept, temporary, remoteFile);
  PutSftpEarlierFileBack(connection, code,
                         SftpStepCause(code, state, "the earlier file could not step aside for the new one",
                                       "the earlier file was stepping aside for the new one"),
                         kept, temporary, remoteFile);
}

// The second step: the new file takes the free name. Where the server did not answer, a look
// tells whether it has; where it has not, the earlier file goes back under the name, which the
// new one then can no longer take.
void TakeSftpNameStepwise(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                          const std::string& kept, const std::string& temporary, const std::string& remoteFile,
                          const std::optional<SftpFileStamp>& sent) {
  const CURLcode code = RunSftpCommands(curl, connection, remoteFile,
                                        {"rename " + SftpCommandPath(temporary) + " " + SftpCommandPath(remoteFile)});
  if (code == CURLE_OK) return;
  const std::string cause =
      SftpStepCause(code, state, "the new file could not take the name " + SftpQuoted(remoteFile),
                    "the new file was taking the name " + SftpQuoted(remoteFile));
  const bool unanswered = code != CURLE_QUOTE_ERROR;
  // libcurl reports a connection lost during the rename as it reports a refusal: whatever the
  // answer, only a look tells whether the new file took the name. Another transfer may have put
  // the earlier file back, or a file of its own there, meanwhile.
  const SftpRenameLook look = LookAtUnansweredSftpRename(connection, temporary, remoteFile, true, sent, true, {kept});
  if (look.seen == SftpRenameSeen::Done) return;
  if (look.seen == SftpRenameSeen::Unreached || look.seen == SftpRenameSeen::Alike)
    throw SftpError(code, cause + (look.seen == SftpRenameSeen::Alike ? SftpNameAlike(remoteFile) : "") +
                              SftpPlaces({kept}, {temporary, remoteFile}));
  if (look.seen == SftpRenameSeen::Taken)
    throw SftpError(code, cause + SftpNameTaken(remoteFile, &look.entries[2], kept, look.entries[1], temporary, unanswered));
  const SftpAnswer back = RunSftpCommandsAnew(
      connection, remoteFile, {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back.code == CURLE_OK) throw SftpError(code, cause + SftpBackUnderItsName(connection, kept, temporary, remoteFile));
  std::vector<std::string> earlier{kept}, fresh{temporary};
  if (SftpUnanswered(back)) earlier.push_back(remoteFile);
  if (unanswered) fresh.push_back(remoteFile);
  throw SftpError(code, cause + SftpPlaces(earlier, fresh));
}

// How long ago the youngest of the files was last written, in seconds by the server's times; a
// file whose time the server does not tell counts as just written, and one dated ahead of this
// clock (a look at a rename whose time was not set back) as written that much later, so that it
// holds its name until nothing has written it for the same while after that time.
long long SftpLeastIdleSeconds(CURL* curl, const SftpConnection& connection, const std::vector<std::string>& files) {
  long long least = std::numeric_limits<long long>::max();
  for (const std::string& file : files) {
    const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, file);
    least = std::min<long long>(least, stamp ? std::time(nullptr) - stamp->modified : 0);
  }
  return least;
}

// When the youngest new file was written, as SftpLeastIdleSeconds measured it.
std::string SftpWrittenWhen(long long idle) {
  if (idle < 0) return "dated " + std::to_string(-idle) + " seconds ahead of this computer's clock";
  return "written " + std::to_string(idle) + " seconds ago";
}

// The new files of replaces that ended long ago, which stay beside the name put back.
std::string SftpAbandonedFiles(const std::vector<std::string>& fresh, long long settled) {
  if (fresh.empty()) return "";
  const bool several = fresh.size() > 1;
  return std::string("; ") + (several ? "the unfinished new files" : "the unfinished new file") +
         " of a replace, which nothing had written for more than " + std::to_string(settled) + " seconds, " +
         (several ? "stay" : "stays") + " beside it as " + SftpQuotedList(fresh);
}

}  // namespace

std::string RemoveSftpTemporary(CURL* curl, const SftpConnection& connection, const std::string& temporary,
                                const std::string& remoteFile) {
  const CURLcode removed = RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(temporary)});
  if (removed == CURLE_OK) return "";
  // A removal left unanswered may yet be carried out.
  return (removed == CURLE_QUOTE_ERROR ? "; the new file stays beside it as " : "; the new file may stay beside it as ") +
         SftpQuoted(temporary);
}

void SettleUnansweredSftpRename(const SftpConnection& connection, const SftpTransferState& state, CURLcode code,
                                const std::string& temporary, const std::string& remoteFile, bool nameWasFree,
                                const std::optional<SftpFileStamp>& sent) {
  const std::string cause = SftpStepCause(code, state, "the new file could not take the place of " + SftpQuoted(remoteFile),
                                          "the new file was taking the name " + SftpQuoted(remoteFile));
  const SftpRenameLook look = LookAtUnansweredSftpRename(connection, temporary, remoteFile, nameWasFree, sent, true);
  const SftpRenameSeen seen = look.seen;
  if (seen == SftpRenameSeen::Done) return;
  if (seen == SftpRenameSeen::Taken)
    throw SftpError(code, cause + SftpNameTaken(remoteFile, nullptr, "", look.entries[1], temporary,
                                                code != CURLE_QUOTE_ERROR));
  if (seen == SftpRenameSeen::Alike) throw SftpError(code, cause + SftpNameAlike(remoteFile) + SftpPlaces({}, {temporary, remoteFile}));
  // Once the temporary file is gone, the rename can no longer be carried out.
  if (seen == SftpRenameSeen::NotDone &&
      RunSftpCommandsAnew(connection, remoteFile, {"rm " + SftpCommandPath(temporary)}).code == CURLE_OK)
    throw SftpError(code, cause + (nameWasFree ? "; nothing was uploaded" : "; the file on the server is unchanged"));
  if (nameWasFree) throw SftpError(code, cause + SftpPlaces({}, {temporary, remoteFile}));
  throw SftpError(code, cause + "; " + SftpQuoted(remoteFile) +
                            " on the server holds the earlier file, or the new one should the server yet carry out "
                            "the rename it did not answer; until then the new one is kept as " + SftpQuoted(temporary));
}

void ReplaceSftpFileStepwise(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                             const std::string& temporary, const std::string& remoteFile,
                             const std::optional<SftpFileStamp>& sent) {
  const std::string kept = SftpKeptName(remoteFile);
  StepSftpEarlierFileAside(curl, connection, state, kept, temporary, remoteFile);
  TakeSftpNameStepwise(curl, connection, state, kept, temporary, remoteFile, sent);
  // The new file has the name, and the upload has done its job: an earlier copy the server
  // refuses to remove, or does not answer about, stays beside it, harmless.
  RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(kept)});
}

void PutBackSftpKeptCopy(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                         const std::string& remoteFile, const SftpRemoteEntry& absent, int code, const char* moved) {
  const std::vector<std::string>& copies = absent.keptCopies;
  const std::string nothing = std::string("; nothing was ") + moved;
  if (copies.size() > 1)
    throw SftpError(code, SftpQuoted(remoteFile) + " is not on the server, but replaces the server did not finish left "
                                                   "earlier files of it aside as " + SftpQuotedList(copies) + nothing);
  const std::string& kept = copies.front();
  // A replace still under way sets the earlier file aside while its new file waits beside it,
  // and gives the name to the new file next: a copy put back then would take that name first.
  const std::string running = SftpQuoted(remoteFile) + " is not on the server, but a replace that may still be running "
                                                        "set the earlier file aside as " + SftpQuoted(kept);
  const std::string leftAlone = "; the copy is left as it is";
  const int32_t timeout = connection.timeoutSeconds > 0 ? connection.timeoutSeconds : kDefaultSftpTimeoutSeconds;
  // A running replace writes its new file, or waits on the server, no longer than its time-out
  // at each step; a new file that nothing has written for twice that belongs to no running
  // transfer, and stays where it is, named.
  const std::vector<std::string>& fresh = absent.temporaries;
  const long long settled = 2LL * timeout;
  if (!fresh.empty()) {
    const long long idle = SftpLeastIdleSeconds(curl, connection, fresh);
    if (idle <= settled)
      throw SftpError(code, running + ", with " + (fresh.size() > 1 ? "new files " : "a new file ") +
                                SftpQuotedList(fresh) + " beside it, " + SftpWrittenWhen(idle) + leftAlone + " for another " + std::to_string(settled - idle + 1) +
                                " seconds, until nothing has written " + (fresh.size() > 1 ? "them" : "it") + " for " +
                                std::to_string(settled) + " seconds" + nothing);
  }
  const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, kept);
  if (stamp && std::time(nullptr) - stamp->modified < timeout)
    throw SftpError(code, running + ", changed less than " + std::to_string(timeout) + " seconds ago" + leftAlone + nothing);
  const CURLcode back = RunSftpCommands(curl, connection, remoteFile,
                                        {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back == CURLE_OK) {
    if (connection.copiesSettled)
      connection.copiesSettled(SftpQuoted(remoteFile) + " was not on the server: a replace the server did not finish "
                               "had left the earlier file aside as " + SftpQuoted(kept) +
                               ", which was put back under its name" + SftpAbandonedFiles(fresh, settled));
    return;
  }
  if (back == CURLE_QUOTE_ERROR)
    throw SftpError(code, SftpQuoted(remoteFile) + " is not on the server, but a replace the server did not finish left "
                                                   "the earlier file aside as " + SftpQuoted(kept) +
                              ", which could not be put back under its name: " + SftpCurlText(back, state) + nothing);
  throw SftpError(back, SftpStepCause(back, state, "the earlier file could not be put back under its name",
                                      "the earlier file was being put back under its name") +
                            SftpPlaces({kept, remoteFile}, {}) + nothing);
}

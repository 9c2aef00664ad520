#include "filerelay/SftpReplace.h"

#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpRemoteFiles.h"

#include <exception>

namespace {

using Kind = SftpRemoteEntry::Kind;

std::string SftpQuoted(const std::string& path) { return "\"" + path + "\""; }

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

// The cause of a failed step: a wait that outlasted the time-out says what it waited for, any
// other failure what could not be done.
std::string SftpStepCause(CURLcode code, const SftpTransferState& state, const std::string& failed,
                          const std::string& during) {
  if (code == CURLE_OPERATION_TIMEDOUT) return "time-out: " + SftpCurlText(code, state) + " while " + during;
  return failed + ": " + SftpCurlText(code, state);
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
  Unclear,
  // The look did not reach the server either.
  Unreached,
};

// Nothing but the rename gives a free name a file, and nothing else takes the old name away; a
// name that held a file before has taken the renamed one only once the old name is gone.
SftpRenameSeen LookAtUnansweredSftpRename(const SftpConnection& connection, const std::string& from,
                                          const std::string& to, bool toWasFree) {
  SftpTransferState state;
  SftpCurlHandle handle = PrepareSftpHandle(connection, to, state);
  std::vector<SftpRemoteEntry> seen;
  try {
    seen = InspectSftpPaths(handle.get(), connection, state, {to, from});
  } catch (const std::exception&) {
    return state.loggedOn ? SftpRenameSeen::Unclear : SftpRenameSeen::Unreached;
  }
  const Kind name = seen[0].kind, old = seen[1].kind;
  if (name == Kind::File && (toWasFree || old == Kind::Absent)) return SftpRenameSeen::Done;
  if (old == Kind::File && name == (toWasFree ? Kind::Absent : Kind::File)) return SftpRenameSeen::NotDone;
  return SftpRenameSeen::Unclear;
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
  const SftpRenameSeen seen = LookAtUnansweredSftpRename(connection, remoteFile, kept, true);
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
                          const std::string& kept, const std::string& temporary, const std::string& remoteFile) {
  const CURLcode code = RunSftpCommands(curl, connection, remoteFile,
                                        {"rename " + SftpCommandPath(temporary) + " " + SftpCommandPath(remoteFile)});
  if (code == CURLE_OK) return;
  const std::string cause =
      SftpStepCause(code, state, "the new file could not take the name " + SftpQuoted(remoteFile),
                    "the new file was taking the name " + SftpQuoted(remoteFile));
  const bool unanswered = code != CURLE_QUOTE_ERROR;
  // libcurl reports a connection lost during the rename as it reports a refusal: whatever the
  // answer, only a look tells whether the new file took the name.
  const SftpRenameSeen seen = LookAtUnansweredSftpRename(connection, temporary, remoteFile, true);
  if (seen == SftpRenameSeen::Done) return;
  if (seen == SftpRenameSeen::Unreached) throw SftpError(code, cause + SftpPlaces({kept}, {temporary, remoteFile}));
  const SftpAnswer back = RunSftpCommandsAnew(
      connection, remoteFile, {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back.code == CURLE_OK) throw SftpError(code, cause + SftpBackUnderItsName(connection, kept, temporary, remoteFile));
  std::vector<std::string> earlier{kept}, fresh{temporary};
  if (SftpUnanswered(back)) earlier.push_back(remoteFile);
  if (unanswered) fresh.push_back(remoteFile);
  throw SftpError(code, cause + SftpPlaces(earlier, fresh));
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
                                const std::string& temporary, const std::string& remoteFile, bool nameWasFree) {
  const std::string cause = SftpStepCause(code, state, "the new file could not take the place of " + SftpQuoted(remoteFile),
                                          "the new file was taking the name " + SftpQuoted(remoteFile));
  const SftpRenameSeen seen = LookAtUnansweredSftpRename(connection, temporary, remoteFile, nameWasFree);
  if (seen == SftpRenameSeen::Done) return;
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
                             const std::string& temporary, const std::string& remoteFile) {
  const std::string kept = SftpKeptName(remoteFile);
  StepSftpEarlierFileAside(curl, connection, state, kept, temporary, remoteFile);
  TakeSftpNameStepwise(curl, connection, state, kept, temporary, remoteFile);
  // The new file has the name, and the upload has done its job: an earlier copy the server
  // refuses to remove, or does not answer about, stays beside it, harmless.
  RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(kept)});
}

void PutBackSftpKeptCopy(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                         const std::string& remoteFile, const std::vector<std::string>& copies, int code,
                         const char* moved) {
  const std::string nothing = std::string("; nothing was ") + moved;
  if (copies.size() > 1) {
    std::string names;
    for (const std::string& copy : copies) names += (names.empty() ? "" : ", ") + SftpQuoted(copy);
    throw SftpError(code, SftpQuoted(remoteFile) + " is not on the server, but replaces the server did not finish left "
                                                   "earlier files of it aside as " + names + nothing);
  }
  const std::string& kept = copies.front();
  const CURLcode back = RunSftpCommands(curl, connection, remoteFile,
                                        {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back == CURLE_OK) return;
  if (back == CURLE_QUOTE_ERROR)
    throw SftpError(code, SftpQuoted(remoteFile) + " is not on the server, but a replace the server did not finish left "
                                                   "the earlier file aside as " + SftpQuoted(kept) +
                              ", which could not be put back under its name: " + SftpCurlText(back, state) + nothing);
  throw SftpError(back, SftpStepCause(back, state, "the earlier file could not be put back under its name",
                                      "the earlier file was being put back under its name") +
                            SftpPlaces({kept, remoteFile}, {}) + nothing);
}

#include "filerelay/SftpReplace.h"

#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpRemoteFiles.h"
#include "filerelay/SftpReplaceWait.h"
#include "filerelay/SftpTexts.h"

#include <algorithm>
#include <exception>

namespace {

using Kind = SftpRemoteEntry::Kind;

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

// Other transfers use the name too: a file said to be under it may since have been set aside
// beside it by another's replace.
std::string SftpAsideByAnother(const std::string& remoteFile) {
  return "; a file under " + SftpQuoted(remoteFile) + " may since have been set aside by another transfer's replace "
         "as " + SftpQuoted(remoteFile + ".previous-") + " and eight letters";
}

// Where the earlier and the new file may be after a step the server did not answer.
std::string SftpPlaces(const std::vector<std::string>& earlier, const std::vector<std::string>& fresh,
                       const std::string& remoteFile) {
  std::string text = "; on the server the ";
  if (!earlier.empty()) text += "earlier file is " + SftpFilePlaces(earlier) + (fresh.empty() ? "" : " and the new one is ");
  else text += "new file is ";
  if (!fresh.empty()) text += SftpFilePlaces(fresh);
  if (earlier.size() > 1 || fresh.size() > 1) text += ", as the server may yet carry out what it did not answer";
  const auto named = [&](const std::vector<std::string>& places) {
    return std::find(places.begin(), places.end(), remoteFile) != places.end();
  };
  return named(earlier) || named(fresh) ? text + SftpAsideByAnother(remoteFile) : text;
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
  // The bytes under the new name could not be read back as the connection broke off.
  bool readBackCut = false;
};

// Whether a name that other transfers write too holds the file sent: none where nothing tells.
// Telling changes nothing on the server. Once the old name is gone the rename was carried out, as
// nothing else removes another transfer's new file, and a stamp that differs shows another file
// there since. A rename that links the new name first may have stopped before it removed the old
// name, and another transfer stopped likewise leaves two names on each of two files, which may
// share their stamps: the bytes under the name, read back, are compared with those sent. A file
// of the same bytes is the one sent, whoever else may have sent them too. `readBackCut` tells
// where the bytes could not be read back as the connection broke off.
std::optional<bool> SftpNameHoldsRenamed(CURL* curl, const SftpConnection& connection, const std::string& to,
                                         const SftpRemoteEntry& name, const SftpRemoteEntry& old,
                                         const SftpSentFile& sent, bool& readBackCut) {
  if (name.kind != Kind::File) return false;
  if (old.kind != Kind::Absent && old.kind != Kind::File) return std::nullopt;
  if (old.kind == Kind::File && (old.links < 2 || name.links < 2)) return false;
  const std::optional<SftpFileStamp> held = StampSftpFile(curl, connection, to);
  if (!held) return std::nullopt;
  if (old.kind == Kind::Absent && sent.stamp) return *held == *sent.stamp;
  if (held->size >= 0 && held->size != sent.size) return false;
  CURLcode read = CURLE_OK;
  const std::optional<std::string> sha256 = SftpFileSha256(curl, connection, to, &read);
  readBackCut = read == CURLE_OPERATION_TIMEDOUT || IsSftpConnectionFailure(read);
  if (!sha256 || sent.sha256.empty()) return std::nullopt;
  return *sha256 == sent.sha256;
}

// Nothing but the rename gives a free name a file, and nothing else takes the old name away; a
// name that held a file before has taken the renamed one only once the old name is gone. A name
// that other transfers write too (`sent`, what the upload sent) is told by SftpNameHoldsRenamed.
SftpRenameLook LookAtUnansweredSftpRename(const SftpConnection& connection, const std::string& from,
                                          const std::string& to, bool toWasFree, const SftpSentFile* sent,
                                          bool toIsShared, const std::vector<std::string>& others = {}) {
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
      sent ? SftpNameHoldsRenamed(handle.get(), connection, to, name, old, *sent, look.readBackCut) : std::nullopt;
  if (held == true) {
    look.seen = SftpRenameSeen::Done;
  } else if (old.kind == Kind::File && !toWasFree) {
    // The earlier file, or another, still holds the name that the rename may yet replace.
    look.seen = name.kind == Kind::File ? SftpRenameSeen::NotDone : SftpRenameSeen::Unclear;
  } else if (held == false || name.kind != Kind::File) {
    look.seen = SftpRenameSeen::Taken;
  } else {
    // Where the stamps could not be compared, nobody can tell whose file the name holds.
    const bool alike = sent && sent->stamp && old.kind == Kind::File &&
                       StampSftpFile(handle.get(), connection, to) == sent->stamp;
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
std::string SftpNameAlike(const std::string& remoteFile, const SftpRenameLook& look) {
  return "; " + SftpQuoted(remoteFile) + " on the server holds a file of the size and modification time of the one "
         "sent, which may be another transfer's, " +
         (look.readBackCut ? "as the connection broke off while its bytes were read back to tell which"
                           : "as the server does not tell which");
}

// The earlier file, which may have stepped aside, goes back under its name, the answer read:
// only a put-back that goes through shows it there again.
[[noreturn]] void PutSftpEarlierFileBack(const SftpConnection& connection, CURLcode code, const std::string& cause,
                                         const std::string& kept, const std::string& temporary,
                                         const std::string& remoteFile) {
  const SftpAnswer back = RunSftpCommandsAnew(
      connection, remoteFile, {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back.code == CURLE_OK) throw SftpError(code, cause + SftpBackUnderItsName(connection, kept, temporary, remoteFile));
  throw SftpError(code, cause + SftpPlaces({remoteFile, kept}, {temporary}, remoteFile));
}

// libcurl reports a connection lost during the step aside as it reports a refusal: only a look
// that finds the earlier file under its name, and nothing aside, shows the name as it was.
[[noreturn]] void SettleFailedSftpStepAside(CURL* curl, const SftpConnection& connection,
                                            const SftpTransferState& state, CURLcode code, const std::string& kept,
                                            const std::string& temporary, const std::string& remoteFile) {
  const std::string text = SftpCurlText(code, state);
  // The copy's name is this transfer's own: a file under it can only be the earlier one.
  const SftpRenameSeen seen = LookAtUnansweredSftpRename(connection, remoteFile, kept, true, nullptr, false).seen;
  if (seen == SftpRenameSeen::NotDone)
    throw SftpError(code, "the earlier file could not step aside for the new one: " + text + "; " +
                              SftpQuoted(remoteFile) + " on the server is unchanged" +
                              RemoveSftpTemporary(curl, connection, temporary, remoteFile));
  const std::string cause = "the earlier file stepping aside for the new one was reported as failed: " + text;
  if (seen == SftpRenameSeen::Done) PutSftpEarlierFileBack(connection, code, cause, kept, temporary, remoteFile);
  throw SftpError(code, cause + SftpPlaces({remoteFile, kept}, {temporary}, remoteFile));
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
                          const SftpSentFile& sent) {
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
  const SftpRenameLook look = LookAtUnansweredSftpRename(connection, temporary, remoteFile, true, &sent, true, {kept});
  if (look.seen == SftpRenameSeen::Done) return;
  if (look.seen == SftpRenameSeen::Unreached || look.seen == SftpRenameSeen::Alike)
    throw SftpError(code, cause + (look.seen == SftpRenameSeen::Alike ? SftpNameAlike(remoteFile, look) : "") +
                              SftpPlaces({kept}, {temporary, remoteFile}, remoteFile));
  if (look.seen == SftpRenameSeen::Taken)
    throw SftpError(code, cause + SftpNameTaken(remoteFile, &look.entries[2], kept, look.entries[1], temporary, unanswered));
  const SftpAnswer back = RunSftpCommandsAnew(
      connection, remoteFile, {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back.code == CURLE_OK) throw SftpError(code, cause + SftpBackUnderItsName(connection, kept, temporary, remoteFile));
  std::vector<std::string> earlier{kept}, fresh{temporary};
  if (SftpUnanswered(back)) earlier.push_back(remoteFile);
  if (unanswered) fresh.push_back(remoteFile);
  throw SftpError(code, cause + SftpPlaces(earlier, fresh, remoteFile));
}

// A replace makes its note beside its new file before the earlier file steps aside, and declares
// in it how long it may still take: each wait that may follow (the steps, the looks, put-backs
// and removals over new connections) ends within the time-out, and a read-back of the file sent
// moves it once more.
constexpr long long kSftpReplaceWaits = 12;

long long SftpReplaceDeclaredSeconds(const SftpConnection& connection, const SftpSentFile& sent) {
  const long long timeout = connection.timeoutSeconds > 0 ? connection.timeoutSeconds : kDefaultSftpTimeoutSeconds;
  // A reader believes no note beyond the longest end: a writer whose own waits may be longer (its
  // time-out set beyond the program's longest) declares that, as its steps may well be quicker.
  return std::min(kSftpReplaceWaits * timeout + 2 * sent.sendingSeconds + 5, kSftpLongestDeclaredSeconds);
}

// Once the replace has ended, its note goes where its new file has gone too; where the new file
// may stay (the error names it, other than as removed), the note stays beside it and tells the
// next transfer how long it may have to wait for what the server did not answer. Returns the
// failure, naming the note where it stays.
SftpError DropSftpReplaceNote(const SftpConnection& connection, const std::string& note, const std::string& temporary,
                              const std::string& remoteFile, const SftpError& failure) {
  const std::string& text = failure.Text();
  const std::string named = SftpQuoted(temporary);
  const bool kept = text.find(named) != std::string::npos && text.find(named + ", was removed") == std::string::npos;
  if (!kept && RunSftpCommandsAnew(connection, remoteFile, {"rm " + SftpCommandPath(note)}).code == CURLE_OK)
    return failure;
  return SftpError(failure.Code(), text + "; the note of the replace stays beside it as " + SftpQuoted(note));
}

// A copy beside the name, with its stamp where the server gave one.
struct SftpCopySeen {
  std::string path;
  std::optional<SftpFileStamp> stamp;
};

// A date ahead of the server's clock was set, not written, and says nothing of which copy is the
// newest. The clock read may lag the server's by the second it dates in. Without the server's
// clock, no date is known to be ahead.
bool SftpDatedAhead(const SftpFileStamp& stamp, const std::optional<SftpServerClock>& clock) {
  return clock && stamp.modified > clock->Now() + 1;
}

// " (dated …)" after a copy's name.
std::string SftpDated(const SftpFileStamp& stamp, const std::optional<SftpServerClock>& clock) {
  const std::string dated = " (dated " + SftpUtcTime(stamp.modified) + " by the server's clock";
  if (!SftpDatedAhead(stamp, clock)) return dated + ")";
  return dated + ", ahead of the server's clock: a date set, not written)";
}

std::string SftpCopyDated(const SftpCopySeen& copy, const std::optional<SftpServerClock>& clock) {
  if (!copy.stamp) return SftpQuoted(copy.path) + " (its date not told by the server)";
  return SftpQuoted(copy.path) + SftpDated(*copy.stamp, clock);
}

std::string SftpCopiesDated(const std::vector<SftpCopySeen>& copies, const std::optional<SftpServerClock>& clock) {
  std::string text;
  for (const SftpCopySeen& copy : copies) text += (text.empty() ? "" : ", ") + SftpCopyDated(copy, clock);
  return text;
}

// The copies by their dates on the server, the newest first; equal dates by name.
std::vector<SftpCopySeen> SftpCopiesNewestFirst(CURL* curl, const SftpConnection& connection,
                                                const std::vector<std::string>& copies) {
  std::vector<SftpCopySeen> seen;
  for (const std::string& copy : copies) seen.push_back({copy, StampSftpFile(curl, connection, copy)});
  std::stable_sort(seen.begin(), seen.end(), [](const SftpCopySeen& a, const SftpCopySeen& b) {
    const curl_off_t aAt = a.stamp ? a.stamp->modified : -1, bAt = b.stamp ? b.stamp->modified : -1;
    return aAt != bAt ? aAt > bAt : a.path > b.path;
  });
  return seen;
}

// How long the new files of replaces whose declared ends have passed had stood unwritten, on the
// server's clock: the least of them; none where the server dates none of them.
std::optional<long long> SftpLeastUnwritten(CURL* curl, const SftpConnection& connection,
                                            const std::vector<std::string>& fresh,
                                            const std::optional<SftpServerClock>& clock) {
  if (!clock) return std::nullopt;
  std::optional<long long> least;
  for (const std::string& file : fresh) {
    const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, file);
    if (!stamp) continue;
    // A date ahead of the server's clock was set, not written, and tells nothing.
    const long long unwritten = clock->Now() - stamp->modified;
    if (unwritten >= 0 && (!least || unwritten < *least)) least = unwritten;
  }
  return least;
}

// The new files of replaces whose declared ends have passed, which stay beside the name put back.
std::string SftpAbandonedFiles(const std::vector<std::string>& fresh, const std::optional<long long>& unwritten) {
  if (fresh.empty()) return "";
  const bool several = fresh.size() > 1;
  const std::string since = !unwritten ? ", whose declared end has passed, "
                            : ", which nothing had written for " + SftpSeconds(*unwritten) +
                                  (several ? " at least, " : ", ");
  return std::string("; ") + (several ? "the unfinished new files of replaces" : "the unfinished new file of a replace") +
         since + (several ? "stay" : "stays") + " beside it as " + SftpQuotedList(fresh);
}

// The notes of replaces that have ended, which go once the copy is back, with the records of when
// notes dated ahead were first seen (`records`, besides those listed) and the empty notes that
// declare nothing; those that stay are named. An empty folder named as a reading of the server's
// clock names it may have been left by one, or be the user's own: nothing shows who made it, and
// it stays, named.
std::string SftpRemoveEndedNotes(CURL* curl, const SftpConnection& connection, const std::string& remoteFile,
                                 const SftpRemoteEntry& seen, const std::vector<std::string>& records) {
  std::vector<std::string> stay, malformed, recordsStay;
  for (const SftpRemoteEntry::Note& note : seen.notes)
    if (RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(note.name)}) != CURLE_OK)
      stay.push_back(note.name);
  // Removing a folder removes nothing put in it, nor a file that took its name meanwhile.
  std::vector<std::string> recorded = records;
  for (const SftpRemoteEntry::Note& note : seen.notes)
    if (!note.firstSeen.empty() && std::find(recorded.begin(), recorded.end(), note.firstSeen) == recorded.end())
      recorded.push_back(note.firstSeen);
  for (const std::string& record : recorded)
    if (RunSftpCommands(curl, connection, remoteFile, {"rmdir " + SftpCommandPath(record)}) != CURLE_OK)
      recordsStay.push_back(record);
  for (const std::string& note : seen.malformedNotes)
    if (RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(note)}) == CURLE_OK)
      malformed.push_back(note);
    else
      stay.push_back(note);
  std::string text;
  if (!malformed.empty())
    text += std::string("; ") + (malformed.size() > 1 ? "the empty notes " : "the empty note ") +
            SftpQuotedList(malformed) + (malformed.size() > 1 ? ", which declare" : ", which declares") +
            " no end in seconds and so held the name for no time, " + (malformed.size() > 1 ? "were" : "was") +
            " removed";
  if (!seen.clockProbes.empty())
    text += std::string("; ") + (seen.clockProbes.size() > 1 ? "the empty folders " : "the empty folder ") +
            SftpQuotedList(seen.clockProbes) + ", named as a reading of the server's clock names " +
            (seen.clockProbes.size() > 1 ? "them, stay" : "it, stays") +
            " as nothing shows who made " + (seen.clockProbes.size() > 1 ? "them" : "it");
  if (!stay.empty())
    text += std::string("; ") + (stay.size() > 1 ? "the notes of the replaces, which could not be removed, stay"
                                                 : "the note of the replace, which could not be removed, stays") +
            " beside it as " + SftpQuotedList(stay);
  if (!recordsStay.empty())
    text += std::string("; ") +
            (recordsStay.size() > 1 ? "the records of when notes dated ahead were first seen, which could not be removed, stay"
                                    : "the record of when a note dated ahead was first seen, which could not be removed, stays") +
            " beside it as " + SftpQuotedList(recordsStay);
  return text;
}

// Why the newest of several copies is not known, where it is not: a copy the server does not
// date, or one dated ahead of this computer's clock, whose date was set, not written, and tells
// nothing of when it was.
std::string SftpNewestUnknown(const std::vector<SftpCopySeen>& copies, const std::optional<SftpServerClock>& clock) {
  if (copies.size() < 2) return "";
  const auto isUndated = [](const SftpCopySeen& copy) { return !copy.stamp; };
  if (std::any_of(copies.begin(), copies.end(), isUndated))
    return ", and without all their dates the newest is not known";
  if (!clock)
    return ", and as the server's clock could not be read, a date set ahead cannot be told from one written and the "
           "newest is not known";
  const auto isAhead = [&clock](const SftpCopySeen& copy) { return SftpDatedAhead(*copy.stamp, clock); };
  if (std::any_of(copies.begin(), copies.end(), isAhead))
    return ", and as a date ahead of the server's clock was set, not written, the newest is not known";
  return "";
}

// "replaces that did not finish had left earlier files of it aside as ..." and the like, `verb`
// "left " or "had left ": the copies, with their dates where there are several. Whether the server
// or the client that began a replace stopped, nothing beside the name tells.
std::string SftpCopiesLeft(const std::vector<SftpCopySeen>& copies, const std::string& verb,
                           const std::optional<SftpServerClock>& clock) {
  if (copies.size() > 1) return "replaces that did not finish " + verb + "earlier files of it aside as " +
                                SftpCopiesDated(copies, clock);
  return "a replace that did not finish " + verb + "the earlier file aside as " + SftpQuoted(copies.front().path);
}

// What the put-back did with the copies, the newest of which went back under the name.
std::string SftpCopiesPutBackText(const std::string& remoteFile, const std::vector<SftpCopySeen>& copies,
                                  const std::optional<SftpServerClock>& clock) {
  const std::string text = SftpQuoted(remoteFile) + " was not on the server: " + SftpCopiesLeft(copies, "had left ", clock);
  const SftpCopySeen& newest = copies.front();
  if (copies.size() == 1) {
    const std::string back = text + ", which was put back under its name";
    // Only a date ahead is worth telling of one copy.
    if (!newest.stamp || !SftpDatedAhead(*newest.stamp, clock)) return back;
    return back + SftpDated(*newest.stamp, clock);
  }
  std::vector<std::string> others;
  for (std::size_t at = 1; at < copies.size(); ++at) others.push_back(copies[at].path);
  return text + "; the newest, " + SftpQuoted(newest.path) + ", was put back under its name, and " +
         SftpQuotedList(others) + (others.size() > 1 ? " stay" : " stays") + " beside it; should another of them "
         "belong under the name, rename it to " + SftpQuoted(remoteFile);
}

// The refusal where new files beside the copies declare no end: nothing tells how long their
// transfers may run, so nothing is moved, and the user is told what to do once none runs.
std::string SftpUndeclaredText(const std::string& remoteFile, const std::vector<SftpCopySeen>& copies,
                               const std::vector<std::string>& undeclared, const std::optional<SftpServerClock>& clock,
                               const SftpRemoteEntry& seen, const std::vector<std::string>& records) {
  const bool many = undeclared.size() > 1, several = copies.size() > 1;
  const std::string aside = several ? "earlier files of it aside as " + SftpCopiesDated(copies, clock)
                                    : "the earlier file aside as " + SftpQuoted(copies.front().path);
  return SftpQuoted(remoteFile) + " is not on the server, but a replace that may still be running set " + aside +
         ", with " + (many ? "new files " : "a new file ") + SftpQuotedList(undeclared) + " beside it that " +
         (many ? "do" : "does") + " not say how long " + (many ? "their transfers" : "its transfer") +
         " may still run (a FileRelay that did not yet say it, or an upload that broke off, wrote " +
         (many ? "them" : "it") + "); " + (several ? "the copies are left as they are" : "the copy is left as it is") +
         SftpWayOut(remoteFile, SftpQuoted(copies.front().path), seen, records);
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
                                const SftpSentFile& sent) {
  const std::string cause = SftpStepCause(code, state, "the new file could not take the place of " + SftpQuoted(remoteFile),
                                          "the new file was taking the name " + SftpQuoted(remoteFile));
  const SftpRenameLook look = LookAtUnansweredSftpRename(connection, temporary, remoteFile, nameWasFree, &sent, true);
  const SftpRenameSeen seen = look.seen;
  if (seen == SftpRenameSeen::Done) return;
  if (seen == SftpRenameSeen::Taken)
    throw SftpError(code, cause + SftpNameTaken(remoteFile, nullptr, "", look.entries[1], temporary,
                                                code != CURLE_QUOTE_ERROR));
  if (seen == SftpRenameSeen::Alike)
    throw SftpError(code, cause + SftpNameAlike(remoteFile, look) + SftpPlaces({}, {temporary, remoteFile}, remoteFile));
  // Once the temporary file is gone, the rename can no longer be carried out.
  if (seen == SftpRenameSeen::NotDone &&
      RunSftpCommandsAnew(connection, remoteFile, {"rm " + SftpCommandPath(temporary)}).code == CURLE_OK)
    throw SftpError(code, cause + (nameWasFree ? "; nothing was uploaded" : "; the file on the server is unchanged"));
  if (nameWasFree) throw SftpError(code, cause + SftpPlaces({}, {temporary, remoteFile}, remoteFile));
  throw SftpError(code, cause + "; " + SftpQuoted(remoteFile) +
                            " on the server holds the earlier file, or the new one should the server yet carry out "
                            "the rename it did not answer; until then the new one is kept as " + SftpQuoted(temporary) +
                            SftpAsideByAnother(remoteFile));
}

void ReplaceSftpFileStepwise(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                             const std::string& temporary, const std::string& remoteFile, const SftpSentFile& sent) {
  const std::string kept = SftpKeptName(remoteFile);
  const std::string note = SftpReplaceNoteName(temporary, SftpReplaceDeclaredSeconds(connection, sent));
  // A server that refuses the note leaves the replace undeclared: the next transfer then waits
  // for no end, and names the files instead of moving them.
  const CURLcode noted = MakeSftpEmptyFile(curl, connection, note);
  if (noted == CURLE_OPERATION_TIMEDOUT || (IsSftpConnectionFailure(noted) && !SftpServerAnswered(state)))
    throw SftpError(noted, SftpStepCause(noted, state, "the note of the replace could not be made",
                                         "the note of the replace was being made") +
                               "; " + SftpQuoted(remoteFile) + " on the server is unchanged; the new file may stay "
                               "beside it as " + SftpQuoted(temporary) + " and the note as " + SftpQuoted(note));
  try {
    StepSftpEarlierFileAside(curl, connection, state, kept, temporary, remoteFile);
    TakeSftpNameStepwise(curl, connection, state, kept, temporary, remoteFile, sent);
  } catch (const SftpError& error) {
    if (noted == CURLE_OK) throw DropSftpReplaceNote(connection, note, temporary, remoteFile, error);
    throw;
  }
  // The new file has the name, and the upload has done its job: an earlier copy the server
  // refuses to remove, or does not answer about, stays beside it, harmless.
  RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(kept)});
  // A note left beside a name that holds a file is read by no one: its removal is tried once, and
  // one left is removed by the next transfer that settles copies beside the name.
  if (noted == CURLE_OK) RunSftpCommands(curl, connection, remoteFile, {"rm " + SftpCommandPath(note)});
}

namespace {

// Settles the copies beside a name seen free, as PutBackSftpKeptCopy says.
void SettleSftpKeptCopies(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                          const std::string& remoteFile, const SftpRemoteEntry& absent, int code, const char* moved,
                          std::chrono::steady_clock::time_point deadline) {
  const std::string nothing = std::string("; nothing was ") + moved;
  SftpReplacesAwaited awaited =
      AwaitDeclaredSftpReplaces(curl, connection, state, remoteFile, absent, code, moved, deadline);
  const SftpRemoteEntry& seen = awaited.seen;
  if (seen.kind != Kind::Absent || seen.keptCopies.empty()) return;
  // The copies' dates are the server's, and so is the present they are told against.
  ReadSftpClockOnce(curl, connection, state, remoteFile, awaited);
  const std::optional<SftpServerClock>& clock = awaited.clock;
  const std::string clockLeft = SftpClockProbeLeftText(awaited);
  const std::vector<SftpCopySeen> copies = SftpCopiesNewestFirst(curl, connection, seen.keptCopies);
  const std::vector<std::string> undeclared = SftpUndeclaredFiles(seen);
  if (!undeclared.empty())
    throw SftpError(code, SftpUndeclaredText(remoteFile, copies, undeclared, clock, seen, awaited.records) + clockLeft +
                              nothing);
  const bool several = copies.size() > 1;
  const std::string left = SftpQuoted(remoteFile) + " is not on the server, but " + SftpCopiesLeft(copies, "left ", clock);
  if (const std::string unknown = SftpNewestUnknown(copies, clock); !unknown.empty())
    throw SftpError(code, left + unknown + "; the copies are left as they are" +
                              SftpWayOut(remoteFile, "the one that belongs under the name", seen, awaited.records) +
                              clockLeft + nothing);
  const std::string& kept = copies.front().path;
  const CURLcode back = RunSftpCommands(curl, connection, remoteFile,
                                        {"rename " + SftpCommandPath(kept) + " " + SftpCommandPath(remoteFile)});
  if (back == CURLE_OK) {
    const std::optional<long long> unwritten = SftpLeastUnwritten(curl, connection, seen.temporaries, clock);
    const std::string notes = SftpRemoveEndedNotes(curl, connection, remoteFile, seen, awaited.records);
    if (connection.copiesSettled)
      connection.copiesSettled(SftpCopiesPutBackText(remoteFile, copies, clock) +
                               SftpAbandonedFiles(seen.temporaries, unwritten) + notes + clockLeft);
    return;
  }
  const std::string refused = left + (several ? "; the newest, " + SftpQuoted(kept) + ", " : ", which ") +
                              "could not be put back under its name: " + SftpCurlText(back, state);
  if (back == CURLE_QUOTE_ERROR && awaited.folderRefused)
    throw SftpError(code, refused + "." +
                              SftpFolderRefusedWayOut(remoteFile, connection.user,
                                                      several ? "the copy that belongs under the name" : SftpQuoted(kept),
                                                      seen, awaited.records,
                                                      !several && std::string(moved) == "downloaded" ? kept : "") +
                              clockLeft + nothing);
  if (back == CURLE_QUOTE_ERROR) throw SftpError(code, refused + clockLeft + nothing);
  throw SftpError(back, SftpStepCause(back, state, "the earlier file could not be put back under its name",
                                      "the earlier file was being put back under its name") +
                            SftpPlaces({kept, remoteFile}, {}, remoteFile) + clockLeft + nothing);
}

// How often a transfer settles copies again that other transfers moved meanwhile.
constexpr int kSftpSettlingRounds = 3;

}  // namespace

void PutBackSftpKeptCopy(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                         const std::string& remoteFile, const SftpRemoteEntry& absent, int code, const char* moved) {
  // Readers that find the same ended replace settle it at once: all but one lose the put-back, as
  // the copy has gone back already. What another transfer did is no failure of this one: a look
  // again finds the name holding a file, which the transfer goes on with, or other copies beside
  // it, which it settles anew, within the one time-out of its first wait. Where nothing moved,
  // the refusal stands.
  const std::chrono::steady_clock::time_point deadline = SftpReplaceWaitDeadline(connection);
  SftpRemoteEntry seen = absent;
  for (int round = 1;; ++round) {
    try {
      SettleSftpKeptCopies(curl, connection, state, remoteFile, seen, code, moved, deadline);
      return;
    } catch (const SftpError&) {
      const std::exception_ptr refusal = std::current_exception();
      SftpRemoteEntry again;
      try {
        again = InspectSftpPath(curl, connection, state, remoteFile);
      } catch (const std::exception&) {
        std::rethrow_exception(refusal);
      }
      if (again.kind != Kind::Absent && again.kind != Kind::Unknown) return;
      const bool others = again.kind == Kind::Absent && again.keptCopies != seen.keptCopies;
      if (!others || round == kSftpSettlingRounds) std::rethrow_exception(refusal);
      seen = std::move(again);
    }
  }
}

#include "filerelay/SftpReplaceWait.h"

#include "filerelay/SftpRemoteFiles.h"
#include "filerelay/SftpTexts.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Tells the transfer's wait notice until when it may wait, on the wall clock. Told again every
// second, the window that shows it is painted while the transfer sleeps; however the wait ends,
// the notice hears that it is over.
class SftpWaitTeller {
 public:
  explicit SftpWaitTeller(const SftpTransferState& state) : notice_(state.waitNotice) {}
  ~SftpWaitTeller() {
    if (told_) (*notice_)(std::nullopt);
  }
  SftpWaitTeller(const SftpWaitTeller&) = delete;
  SftpWaitTeller& operator=(const SftpWaitTeller&) = delete;

  void Tell(Clock::time_point until) {
    if (!notice_ || !*notice_) return;
    using std::chrono::system_clock;
    const auto left = std::chrono::duration_cast<system_clock::duration>(until - Clock::now());
    told_ = true;
    (*notice_)(system_clock::now() + left);
  }

 private:
  const SftpWaitNotice* notice_;
  bool told_ = false;
};

// The notes beside new files still there: those of replaces that may run. A note whose new file
// has gone belongs to a replace that has ended.
std::vector<SftpRemoteEntry::Note> SftpLiveNotes(const SftpRemoteEntry& seen) {
  std::vector<SftpRemoteEntry::Note> live;
  for (const SftpRemoteEntry::Note& note : seen.notes)
    if (std::find(seen.temporaries.begin(), seen.temporaries.end(), note.temporary) != seen.temporaries.end())
      live.push_back(note);
  return live;
}

// A note dated ahead of the server's clock, with the moment its end counts from where a transfer
// recorded when it first saw it (none where no record could be made or read).
struct SftpNoteAhead {
  std::string name;
  long long date = 0;
  std::optional<long long> recorded;
  std::string recordedBy;
};

// The ends the notes declare, on the server's clock: the latest, none where the server does not
// date a note; the notes dated ahead of the server's clock; and the records of first sights beside
// the notes, which go with them.
struct SftpDeclaredEnds {
  std::optional<long long> latest;
  std::vector<SftpNoteAhead> ahead;
  std::vector<std::string> records;
};

// What the wait keeps of each note, as a note's date does not change: the date the server gave it
// (none where it gave none), the server's present when this transfer first saw it, and the date of
// the record of when a transfer first saw it, with the record's name.
struct SftpNoteSeen {
  std::optional<long long> date;
  std::optional<long long> firstSeen;
  std::optional<long long> recorded;
  std::string recordedBy;
};

// The date of the empty folder that records when a note was first seen, where it stands and is
// not dated ahead of the server's clock itself.
std::optional<long long> SftpRecordDate(CURL* curl, const SftpConnection& connection, const std::string& record,
                                        const std::optional<SftpServerClock>& clock) {
  const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, record);
  if (!stamp || (clock && stamp->modified > clock->Now() + 1)) return std::nullopt;
  return stamp->modified;
}

// A note dated ahead was made before any transfer saw it, but its date tells not when. The first
// transfer that sees it so records that moment on the server, as the date the server gives an empty
// folder beside the note, made only where nothing has its name: every later transfer counts the
// same end from it, whatever its own time-out. Where two make it at once, the one made stands.
void RecordSftpFirstSight(CURL* curl, const SftpConnection& connection, const SftpRemoteEntry::Note& note,
                          const std::optional<SftpServerClock>& clock, SftpNoteSeen& known) {
  const std::string record = note.firstSeen.empty() ? SftpNoteFirstSeenName(note.name) : note.firstSeen;
  if (note.firstSeen.empty()) RunSftpCommands(curl, connection, note.name, {"mkdir " + SftpCommandPath(record)});
  known.recorded = SftpRecordDate(curl, connection, record, clock);
  if (known.recorded) known.recordedBy = record;
}

// SFTP dates a file to the whole second, so a note may have been made up to a second after its
// date: its end is counted from the second after, never before the writer's own count has run out.
// A writer makes its note at the server's present, and so before this transfer saw it: a date
// ahead of that was set, not written (or the server's clock was put back since), and the end counts
// from when a transfer first saw the note, as recorded beside it; where no record can be made,
// from when this transfer saw it. No note holds the name longer than it declares, however it is
// dated.
SftpDeclaredEnds SftpLatestDeclaredEnd(CURL* curl, const SftpConnection& connection,
                                       const std::vector<SftpRemoteEntry::Note>& notes,
                                       const std::optional<SftpServerClock>& clock,
                                       std::map<std::string, SftpNoteSeen>& seen) {
  SftpDeclaredEnds ends;
  long long latest = 0;
  bool undated = false;
  for (const SftpRemoteEntry::Note& note : notes) {
    auto at = seen.find(note.name);
    if (at == seen.end()) {
      const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, note.name);
      SftpNoteSeen known{stamp ? std::optional<long long>(stamp->modified) : std::nullopt,
                         clock ? std::optional<long long>(clock->Now()) : std::nullopt, std::nullopt, ""};
      // The clock read may lag the server's by the second it dates in.
      if (known.date && known.firstSeen && *known.date > *known.firstSeen + 1)
        RecordSftpFirstSight(curl, connection, note, clock, known);
      else if (!note.firstSeen.empty() && (known.recorded = SftpRecordDate(curl, connection, note.firstSeen, clock)))
        known.recordedBy = note.firstSeen;
      at = seen.emplace(note.name, known).first;
    }
    const SftpNoteSeen& known = at->second;
    if (!known.recordedBy.empty()) ends.records.push_back(known.recordedBy);
    else if (!note.firstSeen.empty()) ends.records.push_back(note.firstSeen);
    if (!known.date) {
      undated = true;
      continue;
    }
    long long from = *known.date;
    // Once recorded, the end is that one moment, whether or not the note still lies ahead.
    if (known.recorded) from = std::min(from, *known.recorded);
    if (known.firstSeen && *known.date > *known.firstSeen + 1) {
      ends.ahead.push_back({note.name, *known.date, known.recorded, known.recordedBy});
      if (!known.recorded) from = *known.firstSeen + 1;
    }
    latest = std::max(latest, from + 1 + note.seconds);
  }
  if (!undated) ends.latest = latest;
  return ends;
}

// "until …" of the latest declared end, on the server's clock, which is the one the notes are
// dated by; empty where the server does not date them.
std::string SftpDeclaredUntil(const std::optional<long long>& end) {
  if (!end) return "";
  return "until " + SftpUtcTime(*end) + " by the server's clock";
}

// What the text of a name still held tells beyond the files: until when the replaces may run,
// whether that end has passed, the notes dated ahead of the server's clock, and whether the user
// may change the folder at all.
struct SftpHeldSituation {
  SftpDeclaredEnds ends;
  bool ended = false;
  bool folderRefused = false;
  bool clockRead = false;
  long long waited = 0;
  std::string user;
  std::string moved;
};

// The notes dated ahead, each with its date and the moment its end counts from.
std::string SftpNotesAhead(const SftpDeclaredEnds& ends) {
  std::string text;
  for (const SftpNoteAhead& ahead : ends.ahead) {
    text += " (" + SftpQuoted(ahead.name) + " is dated " + SftpUtcTime(ahead.date) +
            ", ahead of the server's clock, as a date set or a clock put back leaves it: its end counts from ";
    text += ahead.recorded ? SftpUtcTime(*ahead.recorded) + " by the server's clock, when a transfer first saw it, as "
                                 "the empty folder " + SftpQuoted(ahead.recordedBy) + " records)"
                           : std::string("when this transfer saw it)");
  }
  return text;
}

// The longest of the ends that notes dated ahead declare where no record of their first sight
// stands, which every transfer counts anew; 0 where each is recorded.
long long SftpLongestUnrecordedSeconds(const std::vector<SftpRemoteEntry::Note>& notes, const SftpDeclaredEnds& ends) {
  long long longest = 0;
  for (const SftpRemoteEntry::Note& note : notes)
    for (const SftpNoteAhead& ahead : ends.ahead)
      if (ahead.name == note.name && !ahead.recorded) longest = std::max(longest, note.seconds);
  return longest;
}

// The refusal where the name is still held once the transfer's time-out is up, or where the user
// may not change the folder once the declared end has passed: until when the replaces may run,
// their notes and the copies, and what to do with every file beside the name.
std::string SftpStillHeldText(const std::string& remoteFile, const SftpRemoteEntry& seen,
                              const std::vector<SftpRemoteEntry::Note>& notes, const SftpHeldSituation& held) {
  const bool several = notes.size() > 1, copies = seen.keptCopies.size() > 1;
  std::vector<std::string> named, fresh;
  std::string beyond;
  for (const SftpRemoteEntry::Note& note : notes) {
    named.push_back(note.name);
    fresh.push_back(note.temporary);
    if (note.beyondAnyWriter)
      beyond = " (a note naming " + note.named + " seconds, more than any FileRelay declares, is believed for " +
               std::to_string(note.seconds) + ")";
  }
  const std::string until = SftpDeclaredUntil(held.ends.latest);
  // Without the server's clock nothing tells whether the end the notes declare is still ahead.
  const bool unknownPassed = !until.empty() && !held.clockRead;
  std::string text = SftpQuoted(remoteFile) + " is not on the server: " +
                     (several ? "other transfers' replaces set " : "another transfer's replace set ") +
                     (copies ? "earlier files of it aside as " : "the earlier file aside as ") +
                     SftpQuotedList(seen.keptCopies) +
                     (held.ended ? " and could run " : unknownPassed ? " and may have run " : " and may run ");
  text += until.empty() ? std::string("for a time that the server, which does not date ") +
                              (several ? "their notes" : "its note") + ", does not tell"
                        : until + (held.ended ? ", which has passed"
                                   : unknownPassed ? ", which this transfer could not read to tell whether that has passed"
                                                   : "");
  text += std::string(", as ") + (several ? "their notes " : "its note ") + SftpQuotedList(named) + " beside " +
          (several ? "their new files " : "its new file ") + SftpQuotedList(fresh) + (several ? " declare" : " declares") +
          beyond + SftpNotesAhead(held.ends);
  text += held.ended ? std::string(".")
                     : std::string("; this transfer waited for ") + (several ? "them" : "it") + " for " +
                           SftpSeconds(held.waited) + ", its time-out.";
  const std::string copy = copies ? std::string("the copy that belongs under the name") : SftpQuoted(seen.keptCopies.front());
  if (held.folderRefused)
    return text + SftpFolderRefusedWayOut(remoteFile, held.user, copy, seen, held.ends.records,
                                          !copies && held.moved == "downloaded" ? seen.keptCopies.front() : "");
  // A transfer waiting longer than a note counted anew declares puts the copy back; none waits
  // longer than the longest time-out.
  const long long unrecorded = SftpLongestUnrecordedSeconds(notes, held.ends);
  if (unrecorded > 0 && unrecorded + 2 <= kSftpLongestTimeoutSeconds)
    text += " A later transfer counts that end again from when it sees the note, and one whose time-out is longer than " +
            SftpSeconds(unrecorded + 2) + " puts the earlier file back itself.";
  else if (unrecorded == 0 && !until.empty() && held.clockRead)
    text += " After that time the next transfer of " + SftpQuoted(remoteFile) + " puts the earlier file back itself.";
  return text + SftpWayOut(remoteFile, copy, seen, held.ends.records).substr(1);
}

}  // namespace

std::vector<std::string> SftpRemovableBeside(const SftpRemoteEntry& seen, const std::vector<std::string>& records) {
  std::vector<std::string> removable;
  const auto add = [&removable](const std::string& name) {
    if (!name.empty() && std::find(removable.begin(), removable.end(), name) == removable.end()) removable.push_back(name);
  };
  for (const SftpRemoteEntry::Note& note : seen.notes) {
    add(note.name);
    add(note.firstSeen);
  }
  for (const std::string& record : records) add(record);
  for (const std::string& note : seen.malformedNotes) add(note);
  for (const std::string& probe : seen.clockProbes) add(probe);
  return removable;
}

std::string SftpWayOut(const std::string& remoteFile, const std::string& copy, const SftpRemoteEntry& seen,
                       const std::vector<std::string>& records) {
  const std::vector<std::string> removable = SftpRemovableBeside(seen, records);
  return ". Once no transfer of " + SftpQuoted(remoteFile) + " is running, rename " + copy + " to " +
         SftpQuoted(remoteFile) + (removable.empty() ? "" : " and remove " + SftpQuotedList(removable)) +
         SftpFreshFilesText(seen.temporaries);
}

std::string SftpFolderRefusedWayOut(const std::string& remoteFile, const std::string& user, const std::string& copy,
                                    const SftpRemoteEntry& seen, const std::vector<std::string>& records,
                                    const std::string& downloadable) {
  const std::vector<std::string> removable = SftpRemovableBeside(seen, records);
  std::string text = " The server does not let " + SftpQuoted(user) + " make files in the folder " +
                     SftpQuoted(SftpFolderOf(remoteFile)) + ", so no transfer of " + SftpQuoted(user) +
                     " can put the earlier file back: once no transfer of " + SftpQuoted(remoteFile) +
                     " is running, someone who may change the folder renames " + copy + " to " + SftpQuoted(remoteFile) +
                     (removable.empty() ? "" : " and removes " + SftpQuotedList(removable)) +
                     SftpFreshFilesText(seen.temporaries);
  if (!downloadable.empty()) text += "; meanwhile the earlier file can be downloaded as " + SftpQuoted(downloadable);
  return text;
}

std::string SftpFreshFilesText(const std::vector<std::string>& fresh) {
  if (fresh.empty()) return "";
  if (fresh.size() == 1) return "; the new file " + SftpQuoted(fresh.front()) + ", which then belongs to no transfer, can be removed too";
  return "; the new files " + SftpQuotedList(fresh) + ", which then belong to no transfer, can be removed too";
}

std::vector<std::string> SftpUndeclaredFiles(const SftpRemoteEntry& absent) {
  std::vector<std::string> undeclared;
  for (const std::string& temporary : absent.temporaries) {
    const auto declared = [&](const SftpRemoteEntry::Note& note) { return note.temporary == temporary; };
    if (std::none_of(absent.notes.begin(), absent.notes.end(), declared)) undeclared.push_back(temporary);
  }
  return undeclared;
}

std::string SftpClockProbeLeftText(const SftpReplacesAwaited& awaited) {
  if (awaited.clockFileLeft.empty()) return "";
  return std::string("; the empty folder made to read the server's clock stays ") +
         (awaited.clockLeftBeside ? "beside it" : "on the server") + " as " + SftpQuoted(awaited.clockFileLeft);
}

void ReadSftpClockOnce(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                       const std::string& remoteFile, SftpReplacesAwaited& awaited) {
  if (awaited.clockAsked) return;
  SftpServerClock::Reading reading = SftpServerClock::Read(curl, connection, state, remoteFile);
  awaited.clock = reading.clock;
  awaited.clockFileLeft = reading.left;
  awaited.clockLeftBeside = reading.leftBeside;
  awaited.folderRefused = reading.folderRefused;
  awaited.clockAsked = true;
}

namespace {

std::chrono::seconds SftpReplaceTimeOut(const SftpConnection& connection) {
  return std::chrono::seconds(connection.timeoutSeconds > 0 ? connection.timeoutSeconds : kDefaultSftpTimeoutSeconds);
}

}  // namespace

Clock::time_point SftpReplaceWaitDeadline(const SftpConnection& connection) {
  return Clock::now() + SftpReplaceTimeOut(connection);
}

SftpReplacesAwaited AwaitDeclaredSftpReplaces(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                              const std::string& remoteFile, SftpRemoteEntry seen, int code,
                                              const char* moved, Clock::time_point deadline) {
  const std::chrono::seconds timeOut = SftpReplaceTimeOut(connection);
  SftpReplacesAwaited awaited;
  std::map<std::string, SftpNoteSeen> notesSeen;
  SftpWaitTeller teller(state);
  SftpHeldSituation held;
  held.user = connection.user;
  held.moved = moved;
  const auto refuse = [&](const std::vector<SftpRemoteEntry::Note>& live) {
    std::string text = SftpStillHeldText(remoteFile, seen, live, held) + SftpClockProbeLeftText(awaited);
    throw SftpError(code, text + "; nothing was " + moved);
  };
  for (;;) {
    const std::vector<SftpRemoteEntry::Note> live = SftpLiveNotes(seen);
    if (seen.kind != SftpRemoteEntry::Kind::Absent || seen.keptCopies.empty() || !SftpUndeclaredFiles(seen).empty() ||
        live.empty()) {
      awaited.seen = std::move(seen);
      return awaited;
    }
    ReadSftpClockOnce(curl, connection, state, remoteFile, awaited);
    held.folderRefused = awaited.folderRefused;
    held.clockRead = awaited.clock.has_value();
    held.ends = SftpLatestDeclaredEnd(curl, connection, live, awaited.clock, notesSeen);
    const std::optional<long long>& end = held.ends.latest;
    awaited.records = held.ends.records;
    if (end && awaited.clock && awaited.clock->Now() >= *end) {
      // Nothing this user may do in the folder puts the earlier file back: waiting longer gains
      // nothing, and nobody's declared replace is running any more.
      if (held.folderRefused) {
        held.ended = true;
        refuse(live);
      }
      awaited.seen = std::move(seen);
      return awaited;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      held.waited = timeOut.count();
      refuse(live);
    }
    const Clock::time_point until =
        end && awaited.clock ? std::min(deadline, awaited.clock->Steady(*end)) : deadline;
    teller.Tell(until);
    // A look comes every second at most, and not at once again where the end is due.
    std::this_thread::sleep_for(
        std::clamp<Clock::duration>(until - now, std::chrono::milliseconds(100), std::chrono::seconds(1)));
    seen = InspectSftpPath(curl, connection, state, remoteFile);
  }
}

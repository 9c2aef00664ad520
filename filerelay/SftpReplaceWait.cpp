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

// The ends the notes declare, on the server's clock: the latest, none where the server does not
// date a note, and the notes dated ahead of the server's clock with their dates.
struct SftpDeclaredEnds {
  std::optional<long long> latest;
  std::vector<std::pair<std::string, long long>> ahead;
};

// What the wait keeps of each note, as a note's date does not change: the date the server gave it
// (none where it gave none), and the server's present when this transfer first saw it.
struct SftpNoteSeen {
  std::optional<long long> date;
  std::optional<long long> firstSeen;
};

// SFTP dates a file to the whole second, so a note may have been made up to a second after its
// date: its end is counted from the second after, never before the writer's own count has run out.
// A writer makes its note at the server's present, and so before this transfer saw it: a date
// ahead of that was set, not written (or the server's clock was put back since), and the end counts
// from when this transfer saw the note. No note holds the name longer than it declares, however it
// is dated.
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
      at = seen.emplace(note.name, SftpNoteSeen{stamp ? std::optional<long long>(stamp->modified) : std::nullopt,
                                                clock ? std::optional<long long>(clock->Now()) : std::nullopt})
               .first;
    }
    const SftpNoteSeen& known = at->second;
    if (!known.date) {
      undated = true;
      continue;
    }
    long long from = *known.date;
    // The clock read may lag the server's by the second it dates in.
    if (known.firstSeen && *known.date > *known.firstSeen + 1) {
      ends.ahead.emplace_back(note.name, *known.date);
      from = *known.firstSeen + 1;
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
  long long waited = 0;
  std::string user;
  std::string moved;
};

// The notes dated ahead, each with its date.
std::string SftpNotesAhead(const SftpDeclaredEnds& ends) {
  std::string text;
  for (const auto& [name, date] : ends.ahead)
    text += " (" + SftpQuoted(name) + " is dated " + SftpUtcTime(date) +
            ", ahead of the server's clock, as a date set or a clock put back leaves it: its end counts from when this "
            "transfer saw it)";
  return text;
}

// The longest of the ends that notes dated ahead declare, which every transfer counts anew.
long long SftpLongestAheadSeconds(const std::vector<SftpRemoteEntry::Note>& notes, const SftpDeclaredEnds& ends) {
  long long longest = 0;
  for (const SftpRemoteEntry::Note& note : notes)
    for (const auto& ahead : ends.ahead)
      if (ahead.first == note.name) longest = std::max(longest, note.seconds);
  return longest;
}

// The refusal where the name is still held once the transfer's time-out is up, or where the user
// may not change the folder once the declared end has passed: until when the replaces may run,
// their notes and the copies, and what to do.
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
  // Whoever puts the earlier file back removes what declares nothing too.
  std::vector<std::string> removed = named;
  removed.insert(removed.end(), seen.malformedNotes.begin(), seen.malformedNotes.end());
  removed.insert(removed.end(), seen.clockProbes.begin(), seen.clockProbes.end());
  const std::string until = SftpDeclaredUntil(held.ends.latest);
  std::string text = SftpQuoted(remoteFile) + " is not on the server: " +
                     (several ? "other transfers' replaces set " : "another transfer's replace set ") +
                     (copies ? "earlier files of it aside as " : "the earlier file aside as ") +
                     SftpQuotedList(seen.keptCopies) + (held.ended ? " and could run " : " and may run ");
  text += until.empty() ? std::string("for a time that the server, which does not date ") +
                              (several ? "their notes" : "its note") + ", does not tell"
                        : until + (held.ended ? ", which has passed" : "");
  text += std::string(", as ") + (several ? "their notes " : "its note ") + SftpQuotedList(named) + " beside " +
          (several ? "their new files " : "its new file ") + SftpQuotedList(fresh) + (several ? " declare" : " declares") +
          beyond + SftpNotesAhead(held.ends);
  text += held.ended ? std::string(".")
                     : std::string("; this transfer waited for ") + (several ? "them" : "it") + " for " +
                           SftpSeconds(held.waited) + ", its time-out.";
  const std::string copy = copies ? std::string("the copy that belongs under the name") : SftpQuoted(seen.keptCopies.front());
  if (held.folderRefused) {
    text += " The server does not let " + SftpQuoted(held.user) + " make files in the folder " +
            SftpQuoted(SftpFolderOf(remoteFile)) + ", so no transfer of " + SftpQuoted(held.user) +
            " can put the earlier file back: once no transfer of " + SftpQuoted(remoteFile) +
            " is running, someone who may change the folder renames " + copy + " to " + SftpQuoted(remoteFile) +
            " and removes " + SftpQuotedList(removed);
    if (!copies && held.moved == "downloaded")
      text += "; meanwhile the earlier file can be downloaded as " + SftpQuoted(seen.keptCopies.front());
    return text;
  }
  if (!held.ends.ahead.empty())
    text += " A later transfer counts that end again from when it sees the note, and one whose time-out is longer than " +
            SftpSeconds(SftpLongestAheadSeconds(notes, held.ends) + 2) + " puts the earlier file back itself.";
  else if (!until.empty())
    text += " After that time the next transfer of " + SftpQuoted(remoteFile) + " puts the earlier file back itself.";
  return text + " Once no transfer of " + SftpQuoted(remoteFile) + " is running, rename " + copy + " to " +
         SftpQuoted(remoteFile) + " and remove " + SftpQuotedList(removed);
}

}  // namespace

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

SftpReplacesAwaited AwaitDeclaredSftpReplaces(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                              const std::string& remoteFile, SftpRemoteEntry seen, int code,
                                              const char* moved) {
  const std::chrono::seconds timeOut(connection.timeoutSeconds > 0 ? connection.timeoutSeconds
                                                                   : kDefaultSftpTimeoutSeconds);
  const Clock::time_point from = Clock::now(), deadline = from + timeOut;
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
    held.ends = SftpLatestDeclaredEnd(curl, connection, live, awaited.clock, notesSeen);
    const std::optional<long long>& end = held.ends.latest;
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

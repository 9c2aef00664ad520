#include "filerelay/SftpReplaceWait.h"

#include "filerelay/SftpTexts.h"

#include <algorithm>
#include <chrono>
#include <ctime>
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

// The latest end the notes declare, on the server's clock: none where the server does not date a
// note. `dated` keeps the dates read, as a note's date does not change. SFTP dates a file to the
// whole second, so a note may have been made up to a second after its date: its end is counted
// from the second after, never before the writer's own count has run out.
std::optional<long long> SftpLatestDeclaredEnd(CURL* curl, const SftpConnection& connection,
                                               const std::vector<SftpRemoteEntry::Note>& notes,
                                               std::map<std::string, std::optional<long long>>& dated) {
  long long latest = 0;
  for (const SftpRemoteEntry::Note& note : notes) {
    auto at = dated.find(note.name);
    if (at == dated.end()) {
      const std::optional<SftpFileStamp> stamp = StampSftpFile(curl, connection, note.name);
      at = dated.emplace(note.name, stamp ? std::optional<long long>(stamp->modified) : std::nullopt).first;
    }
    if (!at->second) return std::nullopt;
    latest = std::max(latest, *at->second + 1 + note.seconds);
  }
  return latest;
}

// "until …" of the latest declared end, on this computer's clock where the server's was read,
// else by the server's; empty where the server does not date the notes.
std::string SftpDeclaredUntil(const std::optional<long long>& end, const std::optional<SftpServerClock>& clock) {
  if (!end) return "";
  if (!clock) return "until " + SftpUtcTime(*end) + " by the server's clock";
  return "until " + SftpUtcTime(std::time(nullptr) + (*end - clock->Now()));
}

// The refusal where the name is still held once the transfer's time-out is up: until when the
// replaces may run, their notes and the copies, and what to do.
std::string SftpStillHeldText(const std::string& remoteFile, const SftpRemoteEntry& seen,
                              const std::vector<SftpRemoteEntry::Note>& notes, const std::string& until,
                              long long waited) {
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
  std::string text = SftpQuoted(remoteFile) + " is not on the server: " +
                     (several ? "other transfers' replaces set " : "another transfer's replace set ") +
                     (copies ? "earlier files of it aside as " : "the earlier file aside as ") +
                     SftpQuotedList(seen.keptCopies) + " and may run ";
  text += until.empty() ? std::string("for a time that the server, which does not date ") +
                              (several ? "their notes" : "its note") + ", does not tell"
                        : until;
  text += std::string(", as ") + (several ? "their notes " : "its note ") + SftpQuotedList(named) + " beside " +
          (several ? "their new files " : "its new file ") + SftpQuotedList(fresh) + (several ? " declare" : " declares") +
          beyond + "; this transfer waited for " + (several ? "them" : "it") + " for " + std::to_string(waited) +
          " seconds, its time-out.";
  if (!until.empty())
    text += " After that time the next transfer of " + SftpQuoted(remoteFile) + " puts the earlier file back itself.";
  return text + " Once no transfer of " + SftpQuoted(remoteFile) + " is running, rename " +
         (copies ? std::string("the copy that belongs under the name") : SftpQuoted(seen.keptCopies.front())) + " to " +
         SftpQuoted(remoteFile) + " and remove " + SftpQuotedList(named);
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

SftpReplacesAwaited AwaitDeclaredSftpReplaces(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                              const std::string& remoteFile, SftpRemoteEntry seen, int code,
                                              const char* moved) {
  const std::chrono::seconds timeOut(connection.timeoutSeconds > 0 ? connection.timeoutSeconds
                                                                   : kDefaultSftpTimeoutSeconds);
  const Clock::time_point from = Clock::now(), deadline = from + timeOut;
  SftpReplacesAwaited awaited;
  bool clockAsked = false;
  std::map<std::string, std::optional<long long>> dated;
  SftpWaitTeller teller(state);
  for (;;) {
    const std::vector<SftpRemoteEntry::Note> live = SftpLiveNotes(seen);
    if (seen.kind != SftpRemoteEntry::Kind::Absent || seen.keptCopies.empty() || !SftpUndeclaredFiles(seen).empty() ||
        live.empty()) {
      awaited.seen = std::move(seen);
      return awaited;
    }
    if (!clockAsked) {
      awaited.clock = SftpServerClock::Read(curl, connection, remoteFile, awaited.clockFileLeft);
      clockAsked = true;
    }
    const std::optional<long long> end = SftpLatestDeclaredEnd(curl, connection, live, dated);
    if (end && awaited.clock && awaited.clock->Now() >= *end) {
      awaited.seen = std::move(seen);
      return awaited;
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      std::string text = SftpStillHeldText(remoteFile, seen, live, SftpDeclaredUntil(end, awaited.clock),
                                           timeOut.count());
      if (!awaited.clockFileLeft.empty())
        text += "; the empty file made to read the server's clock stays beside it as " +
                SftpQuoted(awaited.clockFileLeft);
      throw SftpError(code, text + "; nothing was " + moved);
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

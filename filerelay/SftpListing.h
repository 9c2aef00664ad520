#pragma once

#include "filerelay/FileRelay.h"

#include <optional>
#include <string>
#include <vector>

// What stands on the server under the name a transfer is about to use.
struct SftpRemoteEntry {
  enum class Kind { Absent, File, Folder, Link, Other, Unknown };
  Kind kind = Kind::Unknown;
  // The permission bits (rwx for owner, group and others) of a file, where the listing told them.
  std::optional<unsigned> mode;
  // The listing's own spelling of them ("r--r--r--"), for messages.
  std::string modeText;
  // The group as the listing names it: its name, or its number where the server knows no name.
  std::string group;
  // The names the file has (its link count): more than one where a rename that links the new
  // name before it removes the old one stopped between the two.
  unsigned links = 0;
  // Where nothing stands under the name: the files beside it named "NAME.previous-" and eight
  // letters, under which a replace that did not finish left the earlier file aside.
  std::vector<std::string> keptCopies;
  // Likewise the files named "NAME.partial-" and eight letters: the new file of a replace that
  // may still be running, or of an upload that broke off.
  std::vector<std::string> temporaries;
  // What the listing tells of each of them (its size and date), in their order: a change shows
  // that something wrote it.
  std::vector<std::string> temporariesListed;
  // A replace that sets the earlier file aside first makes a note beside its new file,
  // "NAME.partial-…" and ".ends-within-" N "s": it ends within N seconds of making it. No writer
  // declares more than kSftpLongestDeclaredSeconds; a note that names more (`named`, its digits) is
  // believed that far only.
  struct Note {
    std::string temporary;
    std::string name;
    long long seconds = 0;
    std::string named;
    bool beyondAnyWriter = false;
    // The empty folder beside a note dated ahead of the server's clock, made by the first
    // transfer that saw the note so (SftpNoteFirstSeenName): its date is the moment the note's end
    // counts from for every transfer. Empty where none is listed.
    std::string firstSeen;
  };
  std::vector<Note> notes;
  // Empty files named as notes beside one of the name's new files whose seconds are no number
  // ("NAME.partial-…" and ".ends-within-" and anything else): they declare nothing and hold the
  // name for no time, and go where a note would.
  std::vector<std::string> malformedNotes;
  // The empty folders "NAME.clock-" and eight letters by which a transfer read the server's clock
  // and that it could not remove, its connection cut: they go where a note would.
  std::vector<std::string> clockProbes;
};

// The longest end a replace declares: that of a writer at the longest time-out FileRelay's program
// takes (a day), whose sending took a day too.
constexpr long long kSftpLongestTimeoutSeconds = FILERELAY_LONGEST_SERVER_TIMEOUT;
constexpr long long kSftpLongestDeclaredSeconds = 12 * kSftpLongestTimeoutSeconds + 2 * 86400 + 5;

// The name of a replace's note beside its new file `temporary`: the replace ends within `seconds`
// of making it.
std::string SftpReplaceNoteName(const std::string& temporary, long long seconds);
// The empty folder that records when a note dated ahead of the server's clock was first seen: the
// note's name and ".first-seen".
std::string SftpNoteFirstSeenName(const std::string& note);

// The entry named `name` in a folder listing as the server writes it, one "ls -l" line an entry
// ("-rw-r--r--    1 user group  14 Dec 17 05:40 name", a link with " -> target"). Absent when
// no line names it, with the earlier copies left aside beside it.
SftpRemoteEntry FindSftpListingEntry(const std::string& listing, const std::string& name);

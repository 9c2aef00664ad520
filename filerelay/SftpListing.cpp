#include "filerelay/SftpListing.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

bool IsSftpModeText(const std::string& text) {
  if (text.size() != 10 || std::string("-dlpscb").find(text[0]) == std::string::npos) return false;
  for (std::size_t at = 1; at < 10; ++at)
    if (std::string("rwxsStT-").find(text[at]) == std::string::npos) return false;
  return true;
}

// rwx for owner, group and others; a set-id or sticky letter stands for the x beneath it.
unsigned SftpModeBits(const std::string& text) {
  unsigned bits = 0;
  for (std::size_t at = 1; at < 10; ++at) {
    const char c = text[at];
    const bool set = c == 'r' || c == 'w' || c == 'x' || c == 's' || c == 't';
    bits = bits << 1 | (set ? 1u : 0u);
  }
  return bits;
}

SftpRemoteEntry SftpEntryOfLine(const std::string& mode) {
  SftpRemoteEntry entry;
  entry.modeText = mode.substr(1);
  switch (mode[0]) {
    case '-':
      entry.kind = SftpRemoteEntry::Kind::File;
      entry.mode = SftpModeBits(mode);
      break;
    case 'd':
      entry.kind = SftpRemoteEntry::Kind::Folder;
      break;
    case 'l':
      entry.kind = SftpRemoteEntry::Kind::Link;
      break;
    default:
      entry.kind = SftpRemoteEntry::Kind::Other;
  }
  return entry;
}

// The name of a listing line: what follows its eighth field (mode, links, owner, group, size and
// the three of the date) and the one blank after it.
std::optional<std::string> SftpLineName(const std::string& line, std::string& mode, std::string& links,
                                        std::string& group, std::string& size) {
  std::size_t at = 0;
  for (int field = 0; field < 8; ++field) {
    while (at < line.size() && line[at] == ' ') ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ') ++at;
    if (start == at) return std::nullopt;
    if (field == 0) mode = line.substr(start, at - start);
    if (field == 1) links = line.substr(start, at - start);
    if (field == 3) group = line.substr(start, at - start);
    if (field == 4) size = line.substr(start, at - start);
  }
  if (at >= line.size()) return std::nullopt;
  return line.substr(at + 1);
}

// "NAME.WORD-" and eight letters or digits, as a replace names the earlier file it sets aside
// ("previous") and an upload its new file until it is complete ("partial").
bool IsSftpNameBeside(const std::string& candidate, const std::string& name, const char* word) {
  const std::string prefix = name + "." + word + "-";
  if (candidate.size() != prefix.size() + 8 || candidate.compare(0, prefix.size(), prefix) != 0) return false;
  return candidate.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789", prefix.size()) == std::string::npos;
}

constexpr char kSftpNoteWord[] = ".ends-within-";

// Named as a note beside one of the name's new files: "NAME.partial-…" and ".ends-within-".
bool IsSftpNoteName(const std::string& candidate, const std::string& name) {
  const std::size_t partial = name.size() + std::string(".partial-").size() + 8;
  const std::size_t word = sizeof kSftpNoteWord - 1;
  return candidate.size() > partial + word && IsSftpNameBeside(candidate.substr(0, partial), name, "partial") &&
         candidate.compare(partial, word, kSftpNoteWord) == 0;
}

// A note beside one of the name's new files, with the seconds it gives; none for another name, and
// none where its seconds are no number.
std::optional<SftpRemoteEntry::Note> SftpNoteBeside(const std::string& candidate, const std::string& name) {
  const std::size_t partial = name.size() + std::string(".partial-").size() + 8;
  const std::size_t word = sizeof kSftpNoteWord - 1;
  if (!IsSftpNoteName(candidate, name) || candidate.size() < partial + word + 2 || candidate.back() != 's')
    return std::nullopt;
  const std::string digits = candidate.substr(partial + word, candidate.size() - partial - word - 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  // Whoever made a note that names more than a writer declares (a broken client, or anyone who may
  // write the folder) cannot hold the name longer than a writer could.
  const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size());
  const bool beyond = digits.size() - significant > 9 || std::stoll(digits) > kSftpLongestDeclaredSeconds;
  return SftpRemoteEntry::Note{candidate.substr(0, partial), candidate,
                               beyond ? kSftpLongestDeclaredSeconds : std::stoll(digits), digits, beyond, ""};
}

// A listing line without its links and its name: what changes as something writes the file.
std::string SftpLineListed(const std::string& line, const std::string& name) {
  std::istringstream fields(line.substr(0, line.size() - name.size()));
  std::string mode, links, field, listed;
  fields >> mode >> links;
  while (fields >> field) listed += field + " ";
  return listed;
}

}  // namespace

std::string SftpReplaceNoteName(const std::string& temporary, long long seconds) {
  return temporary + kSftpNoteWord + std::to_string(seconds) + "s";
}

std::string SftpNoteFirstSeenName(const std::string& note) { return note + ".first-seen"; }

SftpRemoteEntry FindSftpListingEntry(const std::string& listing, const std::string& name) {
  SftpRemoteEntry absent;
  absent.kind = SftpRemoteEntry::Kind::Absent;
  std::vector<std::pair<std::string, std::string>> temporaries;
  std::vector<std::string> folders;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string mode, links, group, size;
    const std::optional<std::string> named = SftpLineName(line, mode, links, group, size);
    if (!named || !IsSftpModeText(mode)) continue;
    if (*named == name || (mode[0] == 'l' && named->rfind(name + " -> ", 0) == 0)) {
      SftpRemoteEntry entry = SftpEntryOfLine(mode);
      entry.group = group;
      entry.links = unsigned(std::strtoul(links.c_str(), nullptr, 10));
      return entry;
    }
    if (mode[0] == '-' && IsSftpNameBeside(*named, name, "previous")) absent.keptCopies.push_back(*named);
    if (mode[0] == '-' && IsSftpNameBeside(*named, name, "partial"))
      temporaries.emplace_back(*named, SftpLineListed(line, *named));
    if (mode[0] == 'd' && IsSftpNameBeside(*named, name, "clock")) absent.clockProbes.push_back(*named);
    if (mode[0] == 'd') folders.push_back(*named);
    if (mode[0] != '-') continue;
    if (std::optional<SftpRemoteEntry::Note> note = SftpNoteBeside(*named, name))
      absent.notes.push_back(*note);
    else if (IsSftpNoteName(*named, name) && size == "0")
      absent.malformedNotes.push_back(*named);
  }
  for (SftpRemoteEntry::Note& note : absent.notes)
    if (std::find(folders.begin(), folders.end(), SftpNoteFirstSeenName(note.name)) != folders.end())
      note.firstSeen = SftpNoteFirstSeenName(note.name);
  std::sort(absent.malformedNotes.begin(), absent.malformedNotes.end());
  std::sort(absent.clockProbes.begin(), absent.clockProbes.end());
  // In an order of their own, not the server's.
  std::sort(absent.keptCopies.begin(), absent.keptCopies.end());
  std::sort(temporaries.begin(), temporaries.end());
  for (auto& [temporary, listed] : temporaries) {
    absent.temporaries.push_back(temporary);
    absent.temporariesListed.push_back(listed);
  }
  return absent;
}

// Folder listings an SFTP server sends FileRelay, as "ls -l" lines: the first line of the input
// is the name looked for, the rest the listing. A file found has its permission bits and no
// more; nothing else found has any. Earlier copies are named beside a free name only, each by
// the name and its ".previous-" ending; a replace's note names one of the name's new files, and
// the record of when a note was first seen is the folder named after that note.
#include "FuzzInput.h"

#include "filerelay/SftpListing.h"

namespace sftplistingfuzz {

TAXARO_FUZZ_ENTRY(sftp_listing) {
  const std::string_view bytes = BytesOf(data, size);
  const std::size_t end = bytes.find('\n');
  const std::string name(bytes.substr(0, end));
  const std::string listing(end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1));
  const SftpRemoteEntry entry = FindSftpListingEntry(listing, name);
  if (entry.kind == SftpRemoteEntry::Kind::Unknown) Broken("a listing read gave no answer");
  if ((entry.kind == SftpRemoteEntry::Kind::File) != entry.mode.has_value()) Broken("permission bits of no file");
  if (entry.mode && *entry.mode > 0777) Broken("more than the permission bits");
  if (entry.kind != SftpRemoteEntry::Kind::Absent && entry.modeText.size() != 9) Broken("a mode text of another length");
  if (entry.kind != SftpRemoteEntry::Kind::Absent && !entry.keptCopies.empty()) Broken("earlier copies beside a taken name");
  for (const std::string& copy : entry.keptCopies)
    if (copy.size() != name.size() + 18 || copy.compare(0, name.size() + 10, name + ".previous-") != 0)
      Broken("an earlier copy of another name");
  if (entry.temporariesListed.size() != entry.temporaries.size()) Broken("a new file without its listing");
  for (const SftpRemoteEntry::Note& note : entry.notes)
    if (note.temporary.size() != name.size() + 17 || note.name.compare(0, note.temporary.size(), note.temporary) != 0 ||
        note.seconds < 0)
      Broken("a note of another name");
  for (const SftpRemoteEntry::Note& note : entry.notes)
    if (!note.firstSeen.empty() && note.firstSeen != SftpNoteFirstSeenName(note.name))
      Broken("a record of a first sight of another note");
  for (const std::string& note : entry.malformedNotes)
    if (note.compare(0, name.size() + 9, name + ".partial-") != 0) Broken("an empty note of another name");
  for (const std::string& probe : entry.clockProbes)
    if (probe.size() != name.size() + 15 || probe.compare(0, name.size() + 7, name + ".clock-") != 0)
      Broken("a clock's folder of another name");
  return 0;
}

}  // namespace sftplistingfuzz

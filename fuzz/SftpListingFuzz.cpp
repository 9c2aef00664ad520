// Folder listings an SFTP server sends FileRelay, as "ls -l" lines: the first line of the input
// is the name looked for, the rest the listing. A file found has its permission bits and no
// more; nothing else found has any.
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
  return 0;
}

}  // namespace sftplistingfuzz

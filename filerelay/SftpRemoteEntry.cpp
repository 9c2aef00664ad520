/*
 * Asks the server about remote paths, and makes empty files there, over one prepared handle that
 * the caller supplies. The handle keeps its options from one exchange to the next, so each
 * function sets what its request depends on, runs PerformSftp and then puts back what would change
 * a later request. The path inspections and the write probe throw an SftpError when an exchange
 * fails in a way they have no answer for; the others report failure through their return value.
 */
#include "filerelay/SftpRemoteEntry.h"

#include "filerelay/SftpDigest.h"
#include "filerelay/SftpRemoteFiles.h"
#include "filerelay/SftpUrl.h"

namespace {

// Beyond this a listing is not read to its end, and the entry counts as unknown.
constexpr std::size_t kSftpListingLimit = 32u << 20;

// Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, which
// InspectSftpPaths takes as unknown. The limit is 33,554,432 bytes: with 33,554,000 kept, a block
// of 432 still fits and one of 500 ends the listing.
std::size_t KeepSftpListing(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto& listing = *static_cast<std::string*>(data);
  if (listing.size() + size * count > kSftpListingLimit) return 0;
  listing.append(buffer, size * count);
  return size * count;
}

std::size_t DiscardSftpBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

std::size_t DigestSftpBody(char* buffer, std::size_t size, std::size_t count, void* data) {
  static_cast<SftpDigest*>(data)->Add(buffer, size * count);
  return size * count;
}

// Reads what lies at the URL through `write`; the connection's later commands discard their
// bodies again.
CURLcode ReadSftpBody(CURL* curl, const std::string& url, curl_write_callback write, void* data) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, data);
  const CURLcode code = PerformSftp(curl);
  // The data pointer leads to a local of the caller, the listing or the digest, which is gone by
  // the next exchange, so it must not stay on the handle.
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardSftpBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
  return code;
}

// Stops a listing at its first bytes: that it began is all that is asked.
std::size_t StopAtFirstSftpBytes(char*, std::size_t, std::size_t, void*) { return 0; }

// Zero from a read callback tells libcurl that the upload has no more data.
std::size_t NothingToSendOverSftp(char*, std::size_t, std::size_t, void*) { return 0; }

// Before a resumed upload libcurl asks the source to skip what was already sent. There is no
// source here, so the skip simply counts as done.
int SeekSftpNowhere(void*, curl_off_t, int) { return CURL_SEEKFUNC_OK; }

}  // namespace

// One listing answers for all the paths, so they must lie in the same folder, that of the first,
// and there must be at least one. The entries come back in the order of the paths.
std::vector<SftpRemoteEntry> InspectSftpPaths(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                              const std::vector<std::string>& remotePaths) {
  const std::string folder = SftpFolderOf(remotePaths.front());
  const std::string url = SftpFileUrl(connection.host, connection.port, folder);
  std::string listing;
  // The long form is needed: FindSftpListingEntry reads mode, links, group and size from each
  // line, which a listing of bare names lacks.
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
  const CURLcode code = ReadSftpBody(curl, url, KeepSftpListing, &listing);
  // Default entries have the kind Unknown, which keeps a folder that may not be listed, or is too
  // long to read, apart from one where the name is Absent.
  if (code == CURLE_REMOTE_ACCESS_DENIED || code == CURLE_WRITE_ERROR)
    return std::vector<SftpRemoteEntry>(remotePaths.size());
  if (code == CURLE_REMOTE_FILE_NOT_FOUND)
    throw SftpError(code, "the folder \"" + folder + "\" is not on the server: No such file or directory");
  if (code != CURLE_OK) {
    // Set before SftpFailure is called, which reads it from the state to say what a time-out
    // waited for.
    state.awaiting = "the folder \"" + folder + "\" was being listed for \"" + remotePaths.front() + "\"";
    throw SftpFailure(code, connection, state);
  }
  std::vector<SftpRemoteEntry> entries;
  for (const std::string& path : remotePaths) {
    const std::string name = SftpBaseName(path);
    SftpRemoteEntry entry = FindSftpListingEntry(listing, name);
    // A copy is named as the caller names the path it belongs to.
    for (std::string& copy : entry.keptCopies) copy = path + copy.substr(name.size());
    // For the path "in/a.txt" with the name "a.txt", "a.txt.partial-abcd1234" loses its first 5
    // characters and becomes "in/a.txt.partial-abcd1234". temporariesListed needs no such change,
    // as its texts leave the name out.
    for (std::string& copy : entry.temporaries) copy = path + copy.substr(name.size());
    for (std::string& left : entry.malformedNotes) left = path + left.substr(name.size());
    for (std::string& left : entry.clockProbes) left = path + left.substr(name.size());
    for (SftpRemoteEntry::Note& note : entry.notes) {
      note.temporary = path + note.temporary.substr(name.size());
      note.name = path + note.name.substr(name.size());
      // Empty means that no such folder was listed. It must stay so, and substr would throw on an
      // empty text, the offset being past its end.
      if (!note.firstSeen.empty()) note.firstSeen = path + note.firstSeen.substr(name.size());
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

SftpRemoteEntry InspectSftpPath(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                const std::string& remotePath) {
  return InspectSftpPaths(curl, connection, state, {remotePath}).front();
}

std::optional<SftpFileStamp> StampSftpFile(CURL* curl, const SftpConnection& connection, const std::string& remoteFile) {
  // libcurl asks the server for the file's attributes (its modification time, then its size as
  // it opens it for reading) and, without a body, reads nothing.
  const std::string url = SftpFileUrl(connection.host, connection.port, remoteFile);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_FILETIME, 1L);
  const CURLcode code = PerformSftp(curl);
  // Both options go back, or later reads would ask for the time again and bring no body.
  curl_easy_setopt(curl, CURLOPT_FILETIME, 0L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  SftpFileStamp stamp;
  curl_easy_getinfo(curl, CURLINFO_FILETIME_T, &stamp.modified);
  curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &stamp.size);
  // libcurl gives -1 where it knows no modification time, so even a successful exchange may yield
  // no stamp. A time of 0 is a valid one.
  if (code != CURLE_OK || stamp.modified < 0) return std::nullopt;
  return stamp;
}

// The body runs through the digest block by block and is never held whole. Where given, `failure`
// receives the code in every case, CURLE_OK included, so a caller can tell why there is no digest.
std::optional<std::string> SftpFileSha256(CURL* curl, const SftpConnection& connection, const std::string& remoteFile,
                                          CURLcode* failure) {
  SftpDigest digest;
  const std::string url = SftpFileUrl(connection.host, connection.port, remoteFile);
  const CURLcode code = ReadSftpBody(curl, url, DigestSftpBody, &digest);
  if (failure) *failure = code;
  std::string sha256 = digest.Finish();
  if (code != CURLE_OK || sha256.empty()) return std::nullopt;
  return sha256;
}

CURLcode MakeSftpEmptyFile(CURL* curl, const SftpConnection& connection, const std::string& remoteFile) {
  const std::string url = SftpFileUrl(connection.host, connection.port, remoteFile);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  // A size of 0 and a callback that sends nothing leave only the opening of the file, which
  // creates it.
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(0));
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, NothingToSendOverSftp);
  const CURLcode code = PerformSftp(curl);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  return code;
}

// True and false say whether the server let the file be opened for writing; no value means that it
// is not there. Any other failure throws.
std::optional<bool> SftpFileWritable(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                     const std::string& remoteFile) {
  // A resumed upload opens the file for writing as it stands, neither made nor cut; with
  // nothing left to send, nothing is written.
  const std::string url = SftpFileUrl(connection.host, connection.port, remoteFile);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  // A size of 1 resumed at offset 1 leaves 1 - 1 = 0 bytes to send. The offset must be above 0, or
  // libcurl would open the file as a new upload and cut it.
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(1));
  curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(1));
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, NothingToSendOverSftp);
  curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, SeekSftpNowhere);
  state.percentMuted = true;
  const CURLcode code = PerformSftp(curl);
  state.percentMuted = false;
  // An offset left on the handle would turn the next upload into a resumed one, which does not
  // create its file.
  curl_easy_setopt(curl, CURLOPT_RESUME_FROM_LARGE, curl_off_t(0));
  curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, nullptr);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  if (code == CURLE_OK) return true;
  if (code == CURLE_REMOTE_ACCESS_DENIED) return false;
  if (code == CURLE_REMOTE_FILE_NOT_FOUND) return std::nullopt;
  state.awaiting = "\"" + remoteFile + "\" was being opened to learn whether it may be written";
  throw SftpFailure(code, connection, state);
}

bool SftpPathIsFolder(CURL* curl, const SftpConnection& connection, const std::string& remotePath) {
  // The slash at the end makes libcurl list the path as a folder instead of reading it as a file.
  const std::string url = SftpFileUrl(connection.host, connection.port, remotePath + "/");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, StopAtFirstSftpBytes);
  const CURLcode code = PerformSftp(curl);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardSftpBody);
  curl_easy_setopt(curl, CURLOPT_DIRLISTONLY, 0L);
  // CURLE_WRITE_ERROR is the expected end of a listing that StopAtFirstSftpBytes cut short, and
  // CURLE_OK that of one without any bytes. Every other code gives false, a lost connection too,
  // so false does not prove that the path is no folder.
  return code == CURLE_OK || code == CURLE_WRITE_ERROR;
}

#include "filerelay/SftpTransfer.h"

#include "filerelay/SftpDigest.h"
#include "filerelay/SftpError.h"
#include "filerelay/SftpHandle.h"
#include "filerelay/SftpRemoteEntry.h"
#include "filerelay/SftpRemoteFiles.h"
#include "filerelay/SftpReplace.h"
#include "filerelay/SftpUrl.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::size_t ReadSftpUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto& state = *static_cast<SftpTransferState*>(data);
  state.fileOpened = true;
  const std::size_t got = std::fread(buffer, 1, size * count, state.file);
  if (got == 0 && std::ferror(state.file)) return CURL_READFUNC_ABORT;
  if (state.sentDigest) state.sentDigest->Add(buffer, got);
  return got;
}

std::size_t WriteSftpDownload(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto& state = *static_cast<SftpTransferState*>(data);
  const std::size_t written = std::fwrite(buffer, 1, size * count, state.file);
  if (written != size * count) state.writeFailed = true;
  return written;
}

std::size_t DiscardSftpListing(char*, std::size_t size, std::size_t count, void*) { return size * count; }

std::string SftpLocalFailure(const std::string& what, const std::string& path) {
  return what + " \"" + path + "\": " + std::strerror(errno);
}

// What an upload that broke off before its file took the name left under that name. Once its
// file was opened on the server (`started`), part of it may have been sent: of a free name, it
// is the name that stays as it was.
std::string SftpUploadUntouched(const std::string& remoteFile, bool nameWasFree, bool started) {
  if (!nameWasFree) return "; \"" + remoteFile + "\" on the server is unchanged";
  return started ? "; no file was made under the name \"" + remoteFile + "\" on the server" : "; nothing was uploaded";
}

// A time-out says what became of the files, which its own text does not (`outcome`, such as
// "; nothing was uploaded").
SftpError SftpTimeOutOutcome(const SftpError& error, const std::string& outcome) {
  if (error.Code() != CURLE_OPERATION_TIMEDOUT || error.Text().ends_with(outcome)) return error;
  return SftpError(error.Code(), error.Text() + outcome);
}

// A time-out before the file was sent says so: nothing reached the server, whatever stood under
// the name (`moved` "uploaded" or "downloaded").
SftpError SftpNothingMoved(const SftpError& error, const char* moved) {
  return SftpTimeOutOutcome(error, std::string("; nothing was ") + moved);
}

// Whatever the server said about a full disk, a write it refused while less space was left
// than the rest of the file (or than a mebibyte, as its buffers may have held the rest) was
// refused for want of space.
bool SftpDiskWasFull(const std::optional<unsigned long long>& freeBytes, curl_off_t size, curl_off_t sent) {
  if (!freeBytes) return false;
  const curl_off_t rest = std::max<curl_off_t>(size - sent, 1 << 20);
  return *freeBytes < static_cast<unsigned long long>(rest);
}

// An upload that broke off after the temporary file was opened: a new connection reads the
// disk's free space and removes the fragment; the cause follows from what it found.
[[noreturn]] void FailStartedSftpUpload(CURLcode code, const SftpConnection& connection, const SftpTransferState& state,
                                        curl_off_t size, const std::string& temporary, const std::string& remoteFile,
                                        bool nameWasFree) {
  SftpTransferState cleanupState;
  SftpCurlHandle cleanup = PrepareSftpHandle(connection, temporary, cleanupState);
  curl_easy_setopt(cleanup.get(), CURLOPT_CONNECTTIMEOUT, long(std::min(connection.timeoutSeconds, 10)));
  curl_easy_setopt(cleanup.get(), CURLOPT_WRITEFUNCTION, DiscardSftpListing);
  const CURLcode cleaned = RunSftpCommands(cleanup.get(), connection, temporary,
                                           {"*statvfs " + SftpCommandPath(temporary), "rm " + SftpCommandPath(temporary)});
  std::string unchanged = SftpUploadUntouched(remoteFile, nameWasFree, true);
  if (cleaned != CURLE_OK) unchanged += "; the incomplete upload stays beside it as \"" + temporary + "\"";
  if (!IsSftpConnectionFailure(code)) {
    const SftpError failure = SftpFailure(code, connection, state);
    throw SftpError(failure.Code(), failure.Text() + unchanged);
  }
  if (SftpDiskWasFull(SftpFreeBytes(cleanupState.replies), size, state.sent))
    throw SftpError(CURLE_REMOTE_DISK_FULL, "no space left on the server's disk for \"" + remoteFile + "\"" + unchanged);
  if (state.peerClosed || (cleaned != CURLE_OK && cleaned != CURLE_QUOTE_ERROR))
    throw SftpError(CURLE_RECV_ERROR, "connection lost: " + connection.host +
                                          " went silent or closed the connection during the transfer" + unchanged);
  throw SftpError(code, "the server failed to write \"" + temporary + "\" (SFTP failure)" + unchanged);
}

// An upload lost before its first byte was asked for: the server may have made the temporary
// file all the same, and a new connection removes it, or the error names it.
[[noreturn]] void FailUnstartedSftpUpload(CURLcode code, const SftpConnection& connection,
                                          const SftpTransferState& state, const std::string& temporary,
                                          const std::string& remoteFile, bool nameWasFree) {
  SftpTransferState cleanupState;
  SftpCurlHandle cleanup = PrepareSftpHandle(connection, temporary, cleanupState);
  const CURLcode cleaned = RunSftpCommands(cleanup.get(), connection, temporary, {"*rm " + SftpCommandPath(temporary)});
  const SftpError failure = SftpFailure(code, connection, state);
  throw SftpError(failure.Code(), failure.Text() + SftpUploadUntouched(remoteFile, nameWasFree, false) +
                                      (cleaned == CURLE_OK ? std::string()
                                                           : "; an incomplete upload may stay beside it as \"" + temporary + "\""));
}

// The server's listing of a folder gives an entry a line: a name that holds a line break cannot be
// found in it, so its replace could never be told from what is left beside it. It is refused
// before anything is written.
void RefuseSftpUnlistableName(const std::string& remoteFile) {
  const std::string name = SftpBaseName(remoteFile);
  if (name.find_first_of("\r\n") == std::string::npos) return;
  std::string shown;
  for (const char c : remoteFile) shown += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  throw SftpError(CURLE_URL_MALFORMAT, "\"" + shown + "\" holds a line break in its name, which the server's listing "
                                       "of the folder cannot carry: an upload could not find the file there again to "
                                       "replace it safely; nothing was uploaded");
}

// The new file belongs to the group the server gives a new file, which may not be the group of
// the file it replaces. SFTP sets a group by its number alone, and a listing names it by its
// number only where the server knows no name for it: the group is then given; otherwise, or
// where the server refuses it, the file is not replaced.
void KeepSftpGroup(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                   const std::string& temporary, const std::string& remoteFile, const std::string& group) {
  SftpRemoteEntry made;
  try {
    made = InspectSftpPath(curl, connection, state, temporary);
  } catch (const SftpError& error) {
    throw SftpError(error.Code(), error.Text() + "; \"" + remoteFile + "\" on the server is unchanged" +
                                      RemoveSftpTemporary(curl, connection, temporary, remoteFile));
  }
  if (made.group.empty() || made.group == group) return;
  const bool numbered = group.find_first_not_of("0123456789") == std::string::npos;
  const CURLcode given =
      numbered ? RunSftpCommands(curl, connection, remoteFile, {"chgrp " + group + " " + SftpCommandPath(temporary)})
               : CURLE_QUOTE_ERROR;
  if (given == CURLE_OK) return;
  if (given == CURLE_OPERATION_TIMEDOUT)
    throw SftpError(given, SftpStepCause(given, state, "the new file could not be given the group of \"" + remoteFile + "\"",
                                         "the new file was being given the group of \"" + remoteFile + "\"") +
                               "; the file on the server is unchanged" +
                               RemoveSftpTemporary(curl, connection, temporary, remoteFile));
  const std::string why = numbered ? "which the server does not let \"" + connection.user + "\" give it"
                                   : "and SFTP gives a group by its number only, which the server does not tell";
  throw SftpError(CURLE_QUOTE_ERROR, "the new file would belong to the group \"" + made.group + "\" where \"" + remoteFile +
                                         "\" belongs to \"" + group + "\", " + why + "; the file on the server is unchanged" +
                                         RemoveSftpTemporary(curl, connection, temporary, remoteFile));
}

// The complete temporary file takes the target's name, with the mode of the file it replaces.
// Where the server cannot replace a file by renaming, and the target is a file known from the
// listing, it is replaced step by step; anything else there stays as it is. A rename the server
// did not answer is settled by what a new connection finds.
void PutSftpUploadInPlace(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                          const std::string& temporary, const std::string& remoteFile, const SftpRemoteEntry& target,
                          SftpSentFile sent) {
  state.percentMuted = true;
  if (target.kind == SftpRemoteEntry::Kind::File && !target.group.empty())
    KeepSftpGroup(curl, connection, state, temporary, remoteFile, target.group);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardSftpListing);
  if (target.kind == SftpRemoteEntry::Kind::File && target.mode) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%03o", *target.mode);
    const CURLcode code = RunSftpCommands(curl, connection, remoteFile, {std::string("chmod ") + mode + " " + SftpCommandPath(temporary)});
    if (code != CURLE_OK) {
      const std::string permissions = "the permissions of \"" + remoteFile + "\"";
      throw SftpError(code, SftpStepCause(code, state, "the new file could not be given " + permissions,
                                          "the new file was being given " + permissions) +
                                "; the file on the server is unchanged" +
                                RemoveSftpTemporary(curl, connection, temporary, remoteFile));
    }
  }
  // Where a rename goes unanswered, the file sent is known again under the name, which another
  // transfer may fill meanwhile, by its stamp or its bytes.
  sent.stamp = StampSftpFile(curl, connection, temporary);
  const CURLcode code = RunSftpCommands(
      curl, connection, remoteFile, {"rename " + SftpCommandPath(temporary) + " " + SftpCommandPath(remoteFile)});
  if (code == CURLE_OK) return;
  if (code == CURLE_QUOTE_ERROR && target.kind == SftpRemoteEntry::Kind::File)
    return ReplaceSftpFileStepwise(curl, connection, state, temporary, remoteFile, sent);
  // Onto a free name, a refusal and a connection lost during the rename read alike: a look decides.
  if (code != CURLE_QUOTE_ERROR || target.kind == SftpRemoteEntry::Kind::Absent)
    return SettleUnansweredSftpRename(connection, state, code, temporary, remoteFile,
                                      target.kind == SftpRemoteEntry::Kind::Absent, sent);
  const std::string cause = SftpCurlText(code, state);
  throw SftpError(code, "the new file could not take the place of \"" + remoteFile + "\": " + cause +
                            "; the file on the server is unchanged" +
                            RemoveSftpTemporary(curl, connection, temporary, remoteFile));
}

// What the upload will replace, asked before a byte is sent: a folder under the name, or a file
// the user may not write, refuses the upload as a plain "put" would; a file that vanished
// meanwhile counts as none.
SftpRemoteEntry CheckSftpUploadTarget(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                                      const std::string& remoteFile) {
  SftpRemoteEntry target = InspectSftpPath(curl, connection, state, remoteFile);
  if (target.kind == SftpRemoteEntry::Kind::Folder)
    throw SftpError(CURLE_REMOTE_FILE_EXISTS, "\"" + remoteFile + "\" on the server is a folder; nothing was uploaded");
  // The new file would take the link's own name, which a server renaming onto free names only
  // refuses, and a link to a folder cannot be written at all.
  if (target.kind == SftpRemoteEntry::Kind::Link)
    throw SftpError(CURLE_REMOTE_FILE_EXISTS,
                    "\"" + remoteFile + "\" on the server is a symbolic link, which an upload does not replace; nothing was uploaded");
  if (target.kind == SftpRemoteEntry::Kind::Absent) return target;
  const std::optional<bool> writable = SftpFileWritable(curl, connection, state, remoteFile);
  if (!writable) {
    target.kind = SftpRemoteEntry::Kind::Absent;
    target.mode.reset();
  } else if (*writable && target.kind == SftpRemoteEntry::Kind::Unknown) {
    // Neither the mode nor the group of the file can be learned: the new file would have 0600.
    throw SftpError(CURLE_QUOTE_ERROR, "\"" + remoteFile + "\" on the server cannot be replaced: its folder cannot be "
                                       "listed, so its permissions and group are not known and the new file would have "
                                       "0600 (rw-------); it is unchanged and nothing was uploaded");
  } else if (!*writable) {
    const std::string mode = target.modeText.empty() ? "" : " (" + target.modeText + ")";
    throw SftpError(CURLE_REMOTE_ACCESS_DENIED, "permission denied: \"" + remoteFile + "\" on the server is " +
                                                    "write-protected" + mode + " against \"" + connection.user +
                                                    "\"; it is unchanged");
  }
  return target;
}

// A folder asked for by its name as a file: OpenSSH's server opens it and fails at the first
// read ("Error in the SSH layer"); a server that gives its size as 0 sends nothing and reports
// success. Either way a listing of it opens. Whether the server had closed its end once libcurl
// gave the failed read up is no sign of a lost connection here: libcurl says goodbye after the
// error and the server may well have closed first, so the listing decides.
bool SftpDownloadWasFolder(CURL* curl, const SftpConnection& connection, const SftpTransferState& state, CURLcode code,
                           const std::string& remoteFile) {
  curl_off_t received = 0;
  curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &received);
  const bool answered = !state.keyRejected && state.recordError.empty();
  const bool mayBeFolder = code == CURLE_OK ? received == 0 : code == CURLE_SSH && answered;
  return mayBeFolder && SftpPathIsFolder(curl, connection, remoteFile);
}

// A download that finds no file under the name looks beside it for the earlier file that a
// replace that did not finish left aside: put back under its name, it is downloaded.
// Where the name stays empty without such a copy, the download fails as it did (`failure`).
CURLcode DownloadSftpKeptCopy(CURL* curl, const SftpConnection& connection, SftpTransferState& state,
                              const std::string& remoteFile, const SftpError& failure) {
  SftpRemoteEntry entry;
  try {
    entry = InspectSftpPath(curl, connection, state, remoteFile);
  } catch (const std::exception&) {
    throw failure;
  }
  // Another transfer may have put the earlier file back since the name was found empty: the
  // download goes on with the file that holds the name. A listing read while that put-back renamed
  // may show neither the name nor the copy, so a name seen empty without copies is tried again.
  const bool heldAgain = entry.kind == SftpRemoteEntry::Kind::File;
  if (!heldAgain && entry.kind != SftpRemoteEntry::Kind::Absent) throw failure;
  if (!heldAgain && !entry.keptCopies.empty())
    PutBackSftpKeptCopy(curl, connection, state, remoteFile, entry, CURLE_REMOTE_FILE_NOT_FOUND, "downloaded");
  const std::string url = SftpFileUrl(connection.host, connection.port, remoteFile);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteSftpDownload);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  const CURLcode code = PerformSftp(curl);
  if (code == CURLE_REMOTE_FILE_NOT_FOUND && !heldAgain && entry.keptCopies.empty()) throw failure;
  return code;
}

// A download holds a lock on its temporary file while it lasts: one nobody holds was left by a
// download that was killed, and the next download of the same file removes it.
void RemoveLeftDownloads(const std::string& localFile) {
  const std::size_t slash = localFile.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : localFile.substr(0, slash + 1);
  const std::string prefix = localFile.substr(slash == std::string::npos ? 0 : slash + 1) + ".partial-";
  std::unique_ptr<DIR, decltype(&::closedir)> entries(::opendir(folder.c_str()), ::closedir);
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries.get())) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
  }
}

}  // namespace

void SftpUploadFile(const SftpConnection& connection, const std::string& localFile, const std::string& remoteFile,
                    const SftpProgress& progress, const SftpWaitNotice& waitNotice) {
  SftpTransferState state;
  state.progress = &progress;
  state.waitNotice = &waitNotice;
  // Opened before the connection: a missing file must not reach the server at all.
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(localFile.c_str(), "rbe"), std::fclose);
  struct stat info {};
  if (!file || ::fstat(fileno(file.get()), &info) != 0)
    throw SftpError(CURLE_READ_ERROR, SftpLocalFailure("cannot read the local file", localFile));
  if (!S_ISREG(info.st_mode)) throw SftpError(CURLE_READ_ERROR, "the local file \"" + localFile + "\" is not a file");
  state.file = file.get();
  if (remoteFile.empty()) throw SftpError(CURLE_URL_MALFORMAT, "no remote file is named");
  if (remoteFile.back() == '/')
    throw SftpError(CURLE_URL_MALFORMAT, "\"" + remoteFile + "\" names a folder, not a file; nothing was uploaded");
  RefuseSftpUnlistableName(remoteFile);
  const std::string temporary = SftpTemporaryName(remoteFile);
  SftpCurlHandle handle = PrepareSftpHandle(connection, remoteFile, state);
  SftpRemoteEntry target;
  try {
    target = CheckSftpUploadTarget(handle.get(), connection, state, remoteFile);
    // The earlier file a replace that did not finish left aside goes back under its name,
    // and the upload replaces it as any file.
    if (target.kind == SftpRemoteEntry::Kind::Absent && !target.keptCopies.empty()) {
      PutBackSftpKeptCopy(handle.get(), connection, state, remoteFile, target, CURLE_QUOTE_ERROR, "uploaded");
      target = CheckSftpUploadTarget(handle.get(), connection, state, remoteFile);
    }
  } catch (const SftpError& error) {
    throw SftpNothingMoved(error, "uploaded");
  }
  const std::string url = SftpFileUrl(connection.host, connection.port, temporary);
  curl_easy_setopt(handle.get(), CURLOPT_URL, url.c_str());
  // The new file of a file that exists stays the user's own until it takes that file's mode.
  if (target.kind != SftpRemoteEntry::Kind::Absent) curl_easy_setopt(handle.get(), CURLOPT_NEW_FILE_PERMS, 0600L);
  curl_easy_setopt(handle.get(), CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle.get(), CURLOPT_READFUNCTION, ReadSftpUpload);
  curl_easy_setopt(handle.get(), CURLOPT_READDATA, &state);
  curl_easy_setopt(handle.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(info.st_size));
  SftpDigest digest;
  state.sentDigest = &digest;
  const auto sendingFrom = std::chrono::steady_clock::now();
  const CURLcode code = PerformSftp(handle.get());
  state.sentDigest = nullptr;
  if (code != CURLE_OK) {
    const bool nameWasFree = target.kind == SftpRemoteEntry::Kind::Absent;
    if (state.fileOpened) {
      state.awaiting = "\"" + remoteFile + "\" was being uploaded (" + std::to_string(state.sent) + " of " +
                       std::to_string(info.st_size) + " bytes had been sent)";
      FailStartedSftpUpload(code, connection, state, info.st_size, temporary, remoteFile, nameWasFree);
    }
    state.awaiting = "\"" + temporary + "\" was being opened for the upload";
    if (code == CURLE_OPERATION_TIMEDOUT || (IsSftpConnectionFailure(code) && !SftpServerAnswered(state)))
      FailUnstartedSftpUpload(code, connection, state, temporary, remoteFile, nameWasFree);
    throw SftpFailure(code, connection, state);
  }
  SftpSentFile sent;
  sent.size = info.st_size;
  sent.sha256 = digest.Finish();
  sent.sendingSeconds =
      std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - sendingFrom).count();
  PutSftpUploadInPlace(handle.get(), connection, state, temporary, remoteFile, target, sent);
  ReportSftpPercent(state, 100);
}

void SftpDownloadFile(const SftpConnection& connection, const std::string& remoteFile, const std::string& localFile,
                      const SftpProgress& progress, const SftpWaitNotice& waitNotice) {
  SftpTransferState state;
  state.progress = &progress;
  state.waitNotice = &waitNotice;
  if (localFile.empty()) throw SftpError(CURLE_WRITE_ERROR, "no local file is named");
  // Asked for a folder, the server would answer its listing.
  if (!remoteFile.empty() && remoteFile.back() == '/')
    throw SftpError(CURLE_URL_MALFORMAT, "\"" + remoteFile + "\" names a folder on the server, not a file; nothing was downloaded");
  RemoveLeftDownloads(localFile);
  std::string temporary = localFile + ".partial-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot write beside the local file", localFile));
  ::flock(fd, LOCK_EX);
  // The finished file gets the permissions a newly made file would have.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(::fdopen(fd, "wb"), std::fclose);
  struct TemporaryRemover {
    std::string* path;
    ~TemporaryRemover() {
      if (!path->empty()) ::unlink(path->c_str());
    }
  } remover{&temporary};
  if (!file) {
    ::close(fd);
    throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot write beside the local file", localFile));
  }
  state.file = file.get();
  SftpCurlHandle handle = PrepareSftpHandle(connection, remoteFile, state);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, WriteSftpDownload);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &state);
  CURLcode code = PerformSftp(handle.get());
  if (SftpDownloadWasFolder(handle.get(), connection, state, code, remoteFile))
    throw SftpError(CURLE_REMOTE_FILE_NOT_FOUND,
                    "\"" + remoteFile + "\" on the server is a folder, not a file; nothing was downloaded");
  curl_off_t arrived = 0;
  try {
    if (code == CURLE_REMOTE_FILE_NOT_FOUND)
      code = DownloadSftpKeptCopy(handle.get(), connection, state, remoteFile, SftpFailure(code, connection, state));
    if (code != CURLE_OK) {
      curl_easy_getinfo(handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &arrived);
      state.awaiting = "\"" + remoteFile + "\" was being downloaded (" + std::to_string(arrived) + " bytes of it had arrived)";
      throw SftpFailure(code, connection, state);
    }
  } catch (const SftpError& error) {
    // What arrived went only into the temporary file, which goes with the failure.
    if (arrived > 0) throw SftpTimeOutOutcome(error, "; what arrived was discarded and the local file is unchanged");
    throw SftpNothingMoved(error, "downloaded");
  }
  ReportSftpPercent(state, 100);
  const bool flushed = std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
  const bool closed = std::fclose(file.release()) == 0;
  if (state.writeFailed || !flushed || !closed)
    throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot write the local file", localFile));
  if (::rename(temporary.c_str(), localFile.c_str()) != 0)
    throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot put the downloaded file in place of", localFile));
  temporary.clear();
}

#include "filerelay/SftpTransfer.h"

#include "filerelay/KnownHostsFile.h"
#include "filerelay/SecretText.h"
#include "filerelay/SftpError.h"
#include "filerelay/SftpUrl.h"
#include "platform/net/CurlGlobal.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SftpTransferState {
  const SftpProgress* progress = nullptr;
  int reported = -1;
  bool keyRejected = false;
  std::string knownHostsFile;
  std::string host;
  int port = 22;
  std::string recordError;
  std::FILE* file = nullptr;
  bool writeFailed = false;
};

void ReportSftpPercent(SftpTransferState& state, int percent) {
  if (percent <= state.reported || !*state.progress) return;
  state.reported = percent;
  (*state.progress)(percent);
}

int SftpTransferProgress(void* data, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
  auto& state = *static_cast<SftpTransferState*>(data);
  const curl_off_t total = upTotal > 0 ? upTotal : downTotal;
  const curl_off_t now = upTotal > 0 ? upNow : downNow;
  if (total > 0) ReportSftpPercent(state, int(now * 100 / total));
  return 0;
}

// The server's key against the known-hosts file: a known key passes, a new server's key is
// recorded with its port, and a key that differs from the recorded one ends the connection
// before log-on.
int CheckSftpHostKey(CURL*, const curl_khkey*, const curl_khkey* found, enum curl_khmatch match, void* data) {
  auto& state = *static_cast<SftpTransferState*>(data);
  switch (match) {
    case CURLKHMATCH_OK:
      return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING:
      try {
        RecordKnownHost(state.knownHostsFile, state.host, state.port, reinterpret_cast<const unsigned char*>(found->key),
                        found->len);
        return CURLKHSTAT_FINE;
      } catch (const std::exception& error) {
        state.recordError = error.what();
        return CURLKHSTAT_REJECT;
      }
    default:
      state.keyRejected = true;
      return CURLKHSTAT_REJECT;
  }
}

std::size_t ReadSftpUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto& state = *static_cast<SftpTransferState*>(data);
  const std::size_t got = std::fread(buffer, 1, size * count, state.file);
  if (got == 0 && std::ferror(state.file)) return CURL_READFUNC_ABORT;
  return got;
}

std::size_t WriteSftpDownload(char* buffer, std::size_t size, std::size_t count, void* data) {
  auto& state = *static_cast<SftpTransferState*>(data);
  const std::size_t written = std::fwrite(buffer, 1, size * count, state.file);
  if (written != size * count) state.writeFailed = true;
  return written;
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

CurlHandle PrepareSftpHandle(const SftpConnection& connection, const std::string& remoteFile, SftpTransferState& state,
                             char* errorText) {
  EnsureCurlGlobalInit();
  const std::string url = SftpFileUrl(connection.host, connection.port, remoteFile);
  const std::string knownHosts = connection.pinnedHostKeySha256.empty() ? PrepareKnownHostsFile() : std::string();
  CurlHandle handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) throw SftpError(CURLE_FAILED_INIT, "the transfer cannot be prepared");
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "sftp");
  curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD));
  curl_easy_setopt(curl, CURLOPT_USERNAME, connection.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, connection.password ? connection.password->c_str() : "");
  if (connection.pinnedHostKeySha256.empty()) {
    state.knownHostsFile = knownHosts;
    state.host = connection.host;
    state.port = connection.port == 0 ? 22 : connection.port;
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, CheckSftpHostKey);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, &state);
  } else {
    curl_easy_setopt(curl, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, connection.pinnedHostKeySha256.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  // A stalled server must not hold the caller for ever: under 1 byte/s for a minute ends it.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, SftpTransferProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  return handle;
}

void PerformSftpTransfer(CURL* curl, const SftpConnection& connection, SftpTransferState& state, const char* errorText) {
  const CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK) {
    ReportSftpPercent(state, 100);
    return;
  }
  if (!state.recordError.empty()) throw std::runtime_error(state.recordError);
  if (state.keyRejected)
    throw SftpError(code, "the host key of " + connection.host +
                              " differs from the key recorded in FileRelay's known hosts; nothing was sent");
  throw SftpError(code, errorText[0] ? errorText : curl_easy_strerror(code));
}

std::string SftpLocalFailure(const std::string& what, const std::string& path) {
  return what + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

void SftpUploadFile(const SftpConnection& connection, const std::string& localFile, const std::string& remoteFile,
                    const SftpProgress& progress) {
  SftpTransferState state;
  state.progress = &progress;
  // Opened before the connection: a missing file must not truncate the remote one.
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(localFile.c_str(), "rbe"), std::fclose);
  struct stat info {};
  if (!file || ::fstat(fileno(file.get()), &info) != 0)
    throw SftpError(CURLE_READ_ERROR, SftpLocalFailure("cannot read the local file", localFile));
  if (!S_ISREG(info.st_mode)) throw SftpError(CURLE_READ_ERROR, "the local file \"" + localFile + "\" is not a file");
  state.file = file.get();
  char errorText[CURL_ERROR_SIZE] = {};
  CurlHandle handle = PrepareSftpHandle(connection, remoteFile, state, errorText);
  curl_easy_setopt(handle.get(), CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(handle.get(), CURLOPT_READFUNCTION, ReadSftpUpload);
  curl_easy_setopt(handle.get(), CURLOPT_READDATA, &state);
  curl_easy_setopt(handle.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(info.st_size));
  PerformSftpTransfer(handle.get(), connection, state, errorText);
}

void SftpDownloadFile(const SftpConnection& connection, const std::string& remoteFile, const std::string& localFile,
                      const SftpProgress& progress) {
  SftpTransferState state;
  state.progress = &progress;
  if (localFile.empty()) throw SftpError(CURLE_WRITE_ERROR, "no local file is named");
  std::string temporary = localFile + ".partial-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot write beside the local file", localFile));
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
  char errorText[CURL_ERROR_SIZE] = {};
  CurlHandle handle = PrepareSftpHandle(connection, remoteFile, state, errorText);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, WriteSftpDownload);
  curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &state);
  PerformSftpTransfer(handle.get(), connection, state, errorText);
  const bool flushed = std::fflush(file.get()) == 0 && ::fsync(fileno(file.get())) == 0;
  const bool closed = std::fclose(file.release()) == 0;
  if (state.writeFailed || !flushed || !closed)
    throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot write the local file", localFile));
  if (::rename(temporary.c_str(), localFile.c_str()) != 0)
    throw SftpError(CURLE_WRITE_ERROR, SftpLocalFailure("cannot put the downloaded file in place of", localFile));
  temporary.clear();
}

#include "filerelay/SftpHandle.h"

#include "filerelay/KnownHostsFile.h"
#include "filerelay/SecretText.h"
#include "filerelay/SftpTexts.h"
#include "filerelay/SftpUrl.h"
#include "platform/net/CurlGlobal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// What the exchange waits for now: before the log-on, the connection, the key exchange or the
// log-on itself; once logged on, the file's data where a file moves, else a command's answer.
SftpStep SftpStepNow(const SftpTransferState& state, curl_off_t downTotal, curl_off_t upTotal) {
  if (!state.loggedOn) {
    curl_off_t connected = 0;
    curl_easy_getinfo(state.performing, CURLINFO_CONNECT_TIME_T, &connected);
    if (connected <= 0) return SftpStep::Connect;
    return state.keysExchanged ? SftpStep::LogOn : SftpStep::KeyExchange;
  }
  return downTotal > 0 || (upTotal > 0 && state.fileOpened) ? SftpStep::Data : SftpStep::Answer;
}

// Tells the step at once when it changes, and otherwise about once a second: since when it waits
// and until when the time-out lets it, on the wall clock.
void TellSftpStep(SftpTransferState& state, SftpStep step) {
  if (!state.stepTold || !*state.stepTold) return;
  using std::chrono::system_clock;
  const auto now = std::chrono::steady_clock::now();
  if (step != state.step) {
    state.step = step;
    state.stepFrom = now;
  } else if (now - state.stepToldAt < std::chrono::seconds(1)) {
    return;
  }
  state.stepToldAt = now;
  if (step == SftpStep::None) return (*state.stepTold)(step, {}, {});
  const auto wall = system_clock::now();
  const auto since = std::max(state.stepFrom, state.lastMove);
  (*state.stepTold)(step, wall - std::chrono::duration_cast<system_clock::duration>(now - since),
                    wall + std::chrono::duration_cast<system_clock::duration>(state.lastMove + state.patience - now));
}

// libcurl calls it about once a second whatever it waits for (the log-on, a command's answer, a
// listing, data): a server silent for longer than the time-out ends the exchange.
int SftpTransferProgress(void* data, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
  auto& state = *static_cast<SftpTransferState*>(data);
  const auto now = std::chrono::steady_clock::now();
  if (downNow != state.movedDown || upNow != state.movedUp) {
    state.movedDown = downNow;
    state.movedUp = upNow;
    state.lastMove = now;
  } else if (now - state.lastMove > state.patience) {
    state.timedOut = true;
    return 1;
  }
  if (upNow > state.sent) state.sent = upNow;
  TellSftpStep(state, SftpStepNow(state, downTotal, upTotal));
  if (state.percentMuted) return 0;
  const curl_off_t total = upTotal > 0 ? upTotal : downTotal;
  const curl_off_t done = upTotal > 0 ? upNow : downNow;
  if (total > 0) ReportSftpPercent(state, int(done * 100 / total));
  return 0;
}

// A key other than the recorded one, kept by its SHA-256 so that the user can compare it with the
// key the server's administrator gives.
int RejectSftpHostKey(SftpTransferState& state, const curl_khkey* found) {
  state.keyRejected = true;
  if (found && found->len > 0)
    state.offeredKeySha256 = HostKeySha256(reinterpret_cast<const unsigned char*>(found->key), found->len);
  return CURLKHSTAT_REJECT;
}

// The server's key against the known-hosts file: a known key passes, a new server's key is
// recorded with its port, and a key that differs from the recorded one ends the connection
// before log-on. A key of another type than the recorded one counts as missing to libssh2; it
// is no new server, and it differs all the same. A check that failed in itself (libssh2's
// "failure", passed on as CURLKHMATCH_LAST) compared nothing: refused, but no key differs.
int CheckSftpHostKey(CURL*, const curl_khkey*, const curl_khkey* found, enum curl_khmatch match, void* data) {
  auto& state = *static_cast<SftpTransferState*>(data);
  switch (match) {
    case CURLKHMATCH_OK:
      return CURLKHSTAT_FINE;
    case CURLKHMATCH_MISSING:
      try {
        const auto* key = reinterpret_cast<const unsigned char*>(found->key);
        const KnownHostRecording recording =
            RecordKnownHost(state.knownHostsFile, state.host, state.port, key, found->len);
        // Another transfer recorded this very key since this connection read the file.
        if (recording.found == KnownHostRecording::sameKey) return CURLKHSTAT_FINE;
        if (recording.found == KnownHostRecording::otherKeys) {
          // A key of the type offered, recorded meanwhile, differs as a key, not by its type.
          if (!recording.offeredTypeRecorded) state.recordedKeyTypes = recording.types;
          return RejectSftpHostKey(state, found);
        }
        if (state.hostKeyRecorded && *state.hostKeyRecorded) (*state.hostKeyRecorded)(HostKeySha256(key, found->len));
        return CURLKHSTAT_FINE;
      } catch (const std::exception& error) {
        state.recordError = error.what();
        return CURLKHSTAT_REJECT;
      }
    case CURLKHMATCH_MISMATCH:
      return RejectSftpHostKey(state, found);
    default:
      return CURLKHSTAT_REJECT;
  }
}

// libcurl closes the socket only once it has given the connection up; whether the server had
// closed its end by then tells a lost connection from a refusal the server answered. The state of
// the connection tells it even where bytes the client never read are still waiting before the
// close (a reset felt by a write, before the server's offer was read).
int CloseSftpSocket(void* data, curl_socket_t socket) {
  auto& state = *static_cast<SftpTransferState*>(data);
  tcp_info info{};
  socklen_t length = sizeof info;
  if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0) {
    state.peerClosed = info.tcpi_state != TCP_ESTABLISHED && info.tcpi_state != TCP_FIN_WAIT1 &&
                       info.tcpi_state != TCP_FIN_WAIT2;
  } else {
    char byte = 0;
    const ssize_t got = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) state.peerClosed = true;
  }
  return ::close(socket);
}

// libcurl tells the steps of a connection as texts for whoever follows it: the key exchange is
// through and the server's key taken once it names the server's ways to log on, and the log-on
// went through once it says "Authentication complete", before the SFTP session opens anything.
int WatchSftpSteps(CURL*, curl_infotype type, char* text, std::size_t size, void* data) {
  static constexpr std::string_view kKeysExchanged = "SSH authentication methods available";
  static constexpr std::string_view kLoggedOn = "Authentication complete";
  if (type != CURLINFO_TEXT) return 0;
  auto& state = *static_cast<SftpTransferState*>(data);
  const std::string_view line(text, size);
  if (line.starts_with(kKeysExchanged)) state.keysExchanged = true;
  if (line.starts_with(kLoggedOn)) state.loggedOn = true;
  return 0;
}

// The answers of commands come as header lines.
std::size_t KeepSftpReplies(char* buffer, std::size_t size, std::size_t count, void* data) {
  static_cast<SftpTransferState*>(data)->replies.append(buffer, size * count);
  return size * count;
}

// libcurl reports a session that could not start as "Failure establishing ssh session: CODE,
// TEXT", CODE being libssh2's; none when the text is another.
std::optional<int> SftpSessionStartError(const SftpTransferState& state) {
  static constexpr char kPrefix[] = "Failure establishing ssh session: ";
  const char* at = std::strstr(state.errorText, kPrefix);
  if (!at) return std::nullopt;
  char* end = nullptr;
  const long code = std::strtol(at + sizeof kPrefix - 1, &end, 10);
  if (end == at + sizeof kPrefix - 1 || *end != ',') return std::nullopt;
  return int(code);
}

// libssh2's LIBSSH2_ERROR_KEX_FAILURE: the server's offer of methods (its KEXINIT) came whole
// and had nothing in common with the client's. A connection lost before that offer came
// (LIBSSH2_ERROR_SOCKET_NONE, -1) or during the exchange that follows it
// (LIBSSH2_ERROR_KEY_EXCHANGE_FAILURE, -8) fails with the same text and another code.
constexpr int kLibssh2KexFailure = -5;

// libcurl asks the server for the type of key recorded for it: a server that has none of that
// type any more offers no method in common, before any key is shown. The types recorded then.
std::vector<std::string> SftpKeyTypesRefused(CURLcode code, const SftpTransferState& state) {
  // libcurl reports it as a failed start of the session ("2: Failure establishing ssh session").
  if ((code != CURLE_FAILED_INIT && code != CURLE_SSH) || state.knownHostsFile.empty() ||
      SftpSessionStartError(state) != kLibssh2KexFailure)
    return {};
  try {
    return RecordedHostKeyTypes(state.knownHostsFile, state.host, state.port);
  } catch (const std::exception&) {
    return {};
  }
}

// Where the server went while the session was starting: during the key exchange, or before it.
// Its key is checked once the exchange is through: a server lost during it may have sent its key
// already, and nobody looked at it.
std::string SftpSessionStartLost(const SftpConnection& connection, const SftpTransferState& state) {
  if (!std::strstr(state.errorText, "Unable to exchange encryption keys"))
    return "connection lost: " + connection.host + " closed the connection while the SSH session was starting";
  // Only a key recorded before can be said to stay; a new server's key was never recorded.
  const bool recorded = !state.knownHostsFile.empty() &&
                        !RecordedHostKeyTypes(state.knownHostsFile, state.host, state.port).empty();
  return "connection lost: " + connection.host +
         " closed the connection during the key exchange, before its key was checked; nothing was sent" +
         (recorded ? "; the key recorded for it stays" : "");
}

// What a time-out waited for: the log-on, or once logged on what the exchange was doing.
std::string SftpAwaited(const SftpTransferState& state) {
  if (!state.loggedOn) return " while connecting and logging on";
  return state.awaiting.empty() ? std::string() : " while " + state.awaiting;
}

// libcurl refuses a key whose SHA-256 is not the pinned one with "... mismatch sha256
// fingerprint. Remote KEY is not equal to PIN": the server's key, Base64 as libcurl writes it.
std::optional<std::string> SftpPinnedKeyMismatch(const SftpTransferState& state) {
  static constexpr std::string_view kMismatch = "mismatch sha256 fingerprint. Remote ";
  const std::string_view text(state.errorText);
  const std::size_t at = text.find(kMismatch);
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view rest = text.substr(at + kMismatch.size());
  std::string key(rest.substr(0, rest.find(' ')));
  while (!key.empty() && key.back() == '=') key.pop_back();
  return key;
}

std::string SftpJoinedTypes(const std::vector<std::string>& types) {
  std::string joined;
  for (const std::string& type : types) joined += (joined.empty() ? "" : ", ") + type;
  return joined;
}

}  // namespace

std::string SftpCurlText(CURLcode code, const SftpTransferState& state) {
  return state.errorText[0] ? state.errorText : curl_easy_strerror(code);
}

std::string SftpStepCause(CURLcode code, const SftpTransferState& state, const std::string& failed,
                          const std::string& during) {
  if (code == CURLE_OPERATION_TIMEDOUT) return "time-out: " + SftpCurlText(code, state) + " while " + during;
  return failed + ": " + SftpCurlText(code, state);
}

void ReportSftpPercent(SftpTransferState& state, int percent) {
  if (percent <= state.reported || !state.progress || !*state.progress) return;
  state.reported = percent;
  (*state.progress)(percent);
}

bool SftpServerAnswered(const SftpTransferState& state) { return std::strstr(state.errorText, "/-31)") != nullptr; }

bool IsSftpConnectionFailure(CURLcode code) {
  return code == CURLE_SSH || code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING;
}

void CloseSftpHandle(CURL* curl) {
  if (!curl) return;
  // libssh2 waits for the server to close the channel: a connection closed for reading ends that
  // wait, while the goodbye still goes out.
  curl_socket_t socket = CURL_SOCKET_BAD;
  if (curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &socket) == CURLE_OK && socket != CURL_SOCKET_BAD)
    ::shutdown(socket, SHUT_RD);
  curl_easy_cleanup(curl);
}

CURLcode PerformSftp(CURL* curl) {
  SftpTransferState* state = nullptr;
  curl_easy_getinfo(curl, CURLINFO_PRIVATE, &state);
  state->timedOut = false;
  state->movedDown = state->movedUp = 0;
  state->lastMove = std::chrono::steady_clock::now();
  state->performing = curl;
  TellSftpStep(*state, state->loggedOn ? SftpStep::Answer : SftpStep::Connect);
  const CURLcode code = curl_easy_perform(curl);
  TellSftpStep(*state, SftpStep::None);
  state->performing = nullptr;
  // libcurl stamps the start of the transfer proper only once the log-on went through, and the
  // folder or file was opened; the log-on alone it tells in its own words (WatchSftpSteps).
  curl_off_t transferAt = 0;
  if (curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &transferAt) == CURLE_OK && transferAt > 0)
    state->loggedOn = true;
  // libcurl's own limits are the same time-out: whichever ended the wait, it is told alike.
  if (!state->timedOut && code != CURLE_OPERATION_TIMEDOUT) return code;
  std::snprintf(state->errorText, sizeof state->errorText, "%s did not answer within %s", state->host.c_str(),
                SftpSeconds(state->patience.count()).c_str());
  return CURLE_OPERATION_TIMEDOUT;
}

SftpCurlHandle PrepareSftpHandle(const SftpConnection& connection, const std::string& remotePath,
                                 SftpTransferState& state) {
  EnsureCurlGlobalInit();
  const std::string url = SftpFileUrl(connection.host, connection.port, remotePath);
  const std::string knownHosts = connection.pinnedHostKeySha256.empty() ? PrepareKnownHostsFile() : std::string();
  SftpCurlHandle handle(curl_easy_init(), CloseSftpHandle);
  if (!handle) throw SftpError(CURLE_FAILED_INIT, "the transfer cannot be prepared");
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, state.errorText);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "sftp");
  curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD));
  curl_easy_setopt(curl, CURLOPT_USERNAME, connection.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, connection.password ? connection.password->c_str() : "");
  state.host = connection.host;
  state.stepTold = &connection.stepTold;
  state.remotePath = remotePath;
  state.port = connection.port == 0 ? 22 : connection.port;
  if (connection.pinnedHostKeySha256.empty()) {
    state.knownHostsFile = knownHosts;
    state.hostKeyRecorded = &connection.hostKeyRecorded;
    curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.c_str());
    curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, CheckSftpHostKey);
    curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, &state);
  } else {
    curl_easy_setopt(curl, CURLOPT_SSH_HOST_PUBLIC_KEY_SHA256, connection.pinnedHostKeySha256.c_str());
  }
  // A stalled server must not hold the caller for ever: besides the watch on every wait in the
  // progress callback, libcurl's own limits for the connection and for data standing still.
  const int32_t timeout = connection.timeoutSeconds > 0 ? connection.timeoutSeconds : kDefaultSftpTimeoutSeconds;
  state.patience = std::chrono::seconds(timeout);
  curl_easy_setopt(curl, CURLOPT_PRIVATE, &state);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(timeout));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(timeout));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, SftpTransferProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, CloseSftpSocket);
  curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &state);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepSftpReplies);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, WatchSftpSteps);
  curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &state);
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
  return handle;
}

namespace {

// The failure's cause, as SftpFailure tells it before it says what became of the files.
SftpError SftpFailureCause(CURLcode code, const SftpConnection& connection, const SftpTransferState& state) {
  if (!state.recordError.empty()) throw std::runtime_error(state.recordError);
  const std::vector<std::string> otherType = state.keyRejected ? state.recordedKeyTypes : SftpKeyTypesRefused(code, state);
  const std::string offered = state.offeredKeySha256.empty() ? "" : ", SHA256:" + state.offeredKeySha256 + ",";
  if (state.keyRejected || !otherType.empty())
    return SftpError(CURLE_PEER_FAILED_VERIFICATION,
                     "the host key of " + connection.host + offered + " differs from the key recorded in \"" +
                         state.knownHostsFile + "\"" +
                         (otherType.empty() ? "" : " (the server offers another type of key than the recorded " +
                                                       SftpJoinedTypes(otherType) + ": its key has changed)") +
                         "; nothing was sent. If the server's key was changed on purpose, remove its line from that file");
  if (const std::optional<std::string> key = SftpPinnedKeyMismatch(state))
    return SftpError(CURLE_PEER_FAILED_VERIFICATION, "the host key of " + connection.host + ", SHA256:" + *key +
                                                         ", is not the pinned key SHA256:" +
                                                         connection.pinnedHostKeySha256 + "; nothing was sent");
  if (code == CURLE_OPERATION_TIMEDOUT)
    return SftpError(code, "time-out: " + SftpCurlText(code, state) + SftpAwaited(state));
  const std::string path = "\"" + state.remotePath + "\"";
  if (code == CURLE_REMOTE_ACCESS_DENIED)
    return SftpError(code, "permission denied: " + path + " on the server: " + SftpCurlText(code, state));
  if (code == CURLE_SSH && SftpServerAnswered(state))
    return SftpError(CURLE_UPLOAD_FAILED, "the server refused " + path + " without naming the cause (a read-only file "
                                          "system, say): " + SftpCurlText(code, state));
  if ((code == CURLE_LOGIN_DENIED || IsSftpConnectionFailure(code)) && state.peerClosed && !state.loggedOn)
    return SftpError(CURLE_RECV_ERROR, "connection lost: " + connection.host + " closed the connection during the log-on");
  // A server whose offer of methods came and matched nothing refused; it did not go.
  if (code == CURLE_FAILED_INIT && state.peerClosed && SftpSessionStartError(state) != kLibssh2KexFailure)
    return SftpError(CURLE_RECV_ERROR, SftpSessionStartLost(connection, state));
  if (code == CURLE_FAILED_INIT)
    return SftpError(code, "the SSH session could not be started: " + connection.host + ": " + SftpCurlText(code, state));
  if (code == CURLE_REMOTE_DISK_FULL) return SftpError(code, "no space left on the server: " + SftpCurlText(code, state));
  if (IsSftpConnectionFailure(code) && state.peerClosed)
    return SftpError(CURLE_RECV_ERROR, "connection lost: " + connection.host + " closed the connection during the transfer");
  return SftpError(code, SftpCurlText(code, state));
}

}  // namespace

SftpError SftpFailure(CURLcode code, const SftpConnection& connection, const SftpTransferState& state) {
  const SftpError failure = SftpFailureCause(code, connection, state);
  // A failure before the log-on went through touched no file; a time-out says so in the words of
  // its transfer, and a refused or lost key exchange says that nothing at all was sent.
  if (state.loggedOn || failure.Code() == CURLE_OPERATION_TIMEDOUT ||
      failure.Text().find("; nothing was sent") != std::string::npos)
    return failure;
  return SftpError(failure.Code(), failure.Text() + "; no file was transferred");
}

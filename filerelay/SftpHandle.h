#pragma once

#include "filerelay/SftpError.h"
#include "filerelay/SftpTransfer.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SftpDigest;

// What the callbacks of one connection share with the transfer that runs on it.
struct SftpTransferState {
  const SftpProgress* progress = nullptr;
  // Hears of a wait for another client's replace, as the bar hears of the percentage.
  const SftpWaitNotice* waitNotice = nullptr;
  // The bar follows data transfers only, not the bytes of listings and commands.
  bool percentMuted = false;
  int reported = -1;
  // The longest wait for the server, and when it last moved a byte or the wait began; set when
  // a wait outlasted it.
  std::chrono::seconds patience{kDefaultSftpTimeoutSeconds};
  std::chrono::steady_clock::time_point lastMove;
  curl_off_t movedDown = 0;
  curl_off_t movedUp = 0;
  bool timedOut = false;
  // Bytes handed to the connection so far, and whether the server let the file be opened.
  curl_off_t sent = 0;
  bool fileOpened = false;
  bool keyRejected = false;
  // The key types recorded for the server, when it offered another one.
  std::vector<std::string> recordedKeyTypes;
  // The SHA-256 (Base64) of a key that differs from the recorded one, for the refusal to name.
  std::string offeredKeySha256;
  std::string knownHostsFile;
  std::string host;
  int port = 22;
  // The remote path the transfer is about, as the caller named it, for messages.
  std::string remotePath;
  // What the failed exchange was doing once logged on, as a time-out names it ("the folder
  // \"x/\" was being listed ..."); set where a failure is reported.
  std::string awaiting;
  std::string recordError;
  const std::function<void(const std::string&)>* hostKeyRecorded = nullptr;
  std::FILE* file = nullptr;
  // Takes in the bytes an upload sends, where set.
  SftpDigest* sentDigest = nullptr;
  bool writeFailed = false;
  // The server had already closed the connection when libcurl let it go.
  bool peerClosed = false;
  // A log-on on this handle went through.
  bool loggedOn = false;
  // The server's key was taken and the log-on began.
  bool keysExchanged = false;
  // The handle of the exchange under way, and what it was last told to wait for: the step, when
  // the step began, and when it was told.
  CURL* performing = nullptr;
  const SftpStepNotice* stepTold = nullptr;
  SftpStep step = SftpStep::None;
  std::chrono::steady_clock::time_point stepFrom;
  std::chrono::steady_clock::time_point stepToldAt;
  // What the server's answers to commands said (statvfs), as libcurl passes them on.
  std::string replies;
  char errorText[CURL_ERROR_SIZE] = {};
};

// Ends the handle without waiting for a server that no longer answers to say goodbye.
void CloseSftpHandle(CURL* curl);
using SftpCurlHandle = std::unique_ptr<CURL, decltype(&CloseSftpHandle)>;

// A handle for one remote path: log-on, the host-key check against the known hosts or the pin,
// the time limits and the progress callback, all reporting into the state (which must stay put).
SftpCurlHandle PrepareSftpHandle(const SftpConnection& connection, const std::string& remotePath,
                                 SftpTransferState& state);

// One exchange with the server over a prepared handle: a wait longer than the connection's
// time-out, whatever the server was asked, ends it with CURLE_OPERATION_TIMEDOUT and the text
// "HOST did not answer within N seconds".
CURLcode PerformSftp(CURL* curl);

void ReportSftpPercent(SftpTransferState& state, int percent);

// The error for a failed perform: a refused host key first, then the cause in the words of
// FileRelay where libcurl's own would say less ("code: text"); a time-out says what it waited
// for. Throws a host key that could not be recorded as its own error.
SftpError SftpFailure(CURLcode code, const SftpConnection& connection, const SftpTransferState& state);

// libcurl's words for a failure: its error text, or the code's general text.
std::string SftpCurlText(CURLcode code, const SftpTransferState& state);

// The cause of a failed step (`failed` what could not be done, `during` what was going on): a
// wait that outlasted the time-out says what it waited for, any other failure what failed.
std::string SftpStepCause(CURLcode code, const SftpTransferState& state, const std::string& failed,
                          const std::string& during);

// A failure of the connection itself rather than of the server's answer.
bool IsSftpConnectionFailure(CURLcode code);

// libcurl writes an SFTP status the server answered as "(status/-31)", -31 being libssh2's
// LIBSSH2_ERROR_SFTP_PROTOCOL: the server refused, and the connection stands.
bool SftpServerAnswered(const SftpTransferState& state);

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class SecretText;

constexpr int32_t kDefaultSftpTimeoutSeconds = 60;

// What a transfer waits for on the server, from the connection to the file's data.
enum class SftpStep { None = 0, Connect, KeyExchange, LogOn, Answer, Data };

// Told the step a transfer waits for, since when (the step's start or the last byte of the file
// the server moved) and until when at the latest; SftpStep::None once it no longer waits.
using SftpStepNotice = std::function<void(SftpStep step, std::chrono::system_clock::time_point since,
                                          std::chrono::system_clock::time_point until)>;

// Where and as whom a transfer logs on; read afresh by every transfer.
struct SftpConnection {
  std::string host;
  int32_t port = 0;
  std::string user;
  const SecretText* password = nullptr;
  // Base64 SHA-256 of the one host key to accept in place of the known-hosts file; empty: none.
  std::string pinnedHostKeySha256;
  // Told the SHA-256 (Base64) of a new server's key when it is recorded at first contact.
  std::function<void(const std::string& sha256)> hostKeyRecorded;
  // Told what a transfer did with the copies that a replace that did not finish left
  // beside the name, where it went on with them.
  std::function<void(const std::string& text)> copiesSettled;
  // Told about every second what each exchange with the server waits for.
  SftpStepNotice stepTold;
  // The longest wait for the server: to connect and log on, for each command's answer, and with
  // data standing still.
  int32_t timeoutSeconds = kDefaultSftpTimeoutSeconds;
};

// Receives the percentage done, 0 to 100, rising.
using SftpProgress = std::function<void(int percent)>;
// Told, every second while a transfer waits for another client's replace of its file to end,
// until when it may wait at the longest; told nothing (nullopt) once the wait is over, however it
// ended.
using SftpWaitNotice = std::function<void(std::optional<std::chrono::system_clock::time_point> until)>;

// One connection for one file, closed before the call returns; password log-in only. The
// server's key must match the one recorded in FileRelay's known-hosts file (a new server's is
// recorded) or the pinned SHA-256. Throws SftpError ("code: text") on any failure.
//
// The file goes to a temporary name beside the target and replaces it only when complete, so a
// failed upload leaves the earlier remote file as it was; the temporary file is removed when the
// server can still be reached.
void SftpUploadFile(const SftpConnection& connection, const std::string& localFile, const std::string& remoteFile,
                    const SftpProgress& progress, const SftpWaitNotice& waitNotice);
// Likewise the download arrives under a temporary name beside the local target.
void SftpDownloadFile(const SftpConnection& connection, const std::string& remoteFile, const std::string& localFile,
                      const SftpProgress& progress, const SftpWaitNotice& waitNotice);

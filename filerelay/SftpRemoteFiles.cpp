/*
 * Builds rename and removal targets and sends quoted commands to the server as a request that
 * carries no file data. A caller escapes each path with SftpCommandPath, joins it into a command
 * and passes the list to RunSftpCommands, which works on a handle lent by the caller. Free space
 * is parsed from reply text that the caller has collected.
 */
#include "filerelay/SftpRemoteFiles.h"

#include "filerelay/SftpUrl.h"

#include <memory>
#include <random>

namespace {

// Needs a line break before the name, so a longer name ending the same way cannot match. The 3
// skips that break, the colon and the space: "\nf_bavail: 1200" gives 1200.
std::optional<unsigned long long> SftpReplyNumber(const std::string& replies, const std::string& name) {
  const std::size_t at = replies.find("\n" + name + ": ");
  if (at == std::string::npos) return std::nullopt;
  try {
    return std::stoull(replies.substr(at + name.size() + 3));
  } catch (const std::exception&) {
    // No digits, or a number too large for the type.
    return std::nullopt;
  }
}

// A name beside a remote file: the file's name, a point, the word and eight letters no other
// transfer picks.
std::string SftpNameBeside(const std::string& remoteFile, const char* word) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string suffix;
  // The 1 taken off leaves out the terminating null, so 36 characters can be drawn.
  for (int at = 0; at < 8; ++at) suffix += letters[random() % (sizeof letters - 1)];
  return remoteFile + "." + word + "-" + suffix;
}

}  // namespace

std::string SftpFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "./";
  return path.substr(0, slash + 1);
}

std::string SftpBaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string SftpCommandPath(const std::string& path) {
  std::string quoted = "\"";
  for (char c : path) {
    // Inside the quotes, a"b is sent as a\"b.
    if (c == '"' || c == '\\' || c == '\'') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

CURLcode RunSftpCommands(CURL* curl, const SftpConnection& connection, const std::string& besidePath,
                         const std::vector<std::string>& commands) {
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list(nullptr, curl_slist_free_all);
  for (const std::string& command : commands) {
    curl_slist* longer = curl_slist_append(list.get(), command.c_str());
    if (!longer) return CURLE_OUT_OF_MEMORY;
    // Appending to a non-empty list returns the same head, so reset without release would free the
    // list just extended.
    list.release();
    list.reset(longer);
  }
  const std::string url = SftpFileUrl(connection.host, connection.port, SftpFolderOf(besidePath));
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl, CURLOPT_QUOTE, list.get());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(connection.timeoutSeconds));
  const CURLcode code = PerformSftp(curl);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 0L);
  // libcurl keeps only the pointer, and the list is freed on return.
  curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
  return code;
}

std::optional<unsigned long long> SftpFreeBytes(const std::string& replies) {
  const auto available = SftpReplyNumber(replies, "f_bavail");
  const auto fragment = SftpReplyNumber(replies, "f_frsize");
  if (!available || !fragment) return std::nullopt;
  // Blocks times block size: 1000 blocks of 4096 give 4096000 bytes.
  return *available * *fragment;
}

std::string SftpTemporaryName(const std::string& remoteFile) { return SftpNameBeside(remoteFile, "partial"); }

std::string SftpKeptName(const std::string& remoteFile) { return SftpNameBeside(remoteFile, "previous"); }

std::string SftpClockProbeName(const std::string& remoteFile) { return SftpNameBeside(remoteFile, "clock"); }

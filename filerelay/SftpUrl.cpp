#include "filerelay/SftpUrl.h"

#include "filerelay/SftpError.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

bool KeptInSftpPath(unsigned char c) {
  // The slash stays so that folders remain separate, the tilde so that the home prefix "~/"
  // survives encoding.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

std::string PercentEncodedSftpPath(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string encoded;
  // Bytes are taken unsigned: a negative char would make c >> 4 a negative index. A space (0x20)
  // becomes "%20".
  for (unsigned char c : path) {
    if (KeptInSftpPath(c)) {
      encoded += char(c);
    } else {
      encoded += '%';
      encoded += hex[c >> 4];
      encoded += hex[c & 15];
    }
  }
  return encoded;
}

}  // namespace

std::string SftpFileUrl(const std::string& host, int32_t port, const std::string& remotePath) {
  if (host.empty()) throw SftpError(CURLE_URL_MALFORMAT, "no SFTP host is set");
  // Any of these would end the host early or turn part of it into a log-in name.
  if (host.find_first_of("/@?#\\%") != std::string::npos ||
      std::any_of(host.begin(), host.end(), [](unsigned char c) { return c <= ' '; }))
    throw SftpError(CURLE_URL_MALFORMAT, "the SFTP host \"" + host + "\" is not a host name");
  if (remotePath.empty()) throw SftpError(CURLE_URL_MALFORMAT, "no remote file is named");
  if (port < 0 || port > 65535) throw SftpError(CURLE_URL_MALFORMAT, "the SFTP port " + std::to_string(port) + " is not a port");
  // An IPv6 address goes in brackets, or its colons would read as the port.
  const std::string hostPart = host.find(':') != std::string::npos && host.front() != '[' ? "[" + host + "]" : host;
  // The leading slash is dropped because the return adds one: "/srv/a" gives "/srv/a", "a" gives
  // "/~/a".
  const std::string path = remotePath.front() == '/' ? remotePath.substr(1) : "~/" + remotePath;
  return "sftp://" + hostPart + ":" + std::to_string(port == 0 ? 22 : port) + "/" + PercentEncodedSftpPath(path);
}

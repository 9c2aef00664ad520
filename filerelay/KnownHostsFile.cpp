/*
 * Keeps the user's list of SFTP host keys and tells whether a server's key is already recorded,
 * differs from the recorded ones or is new. PrepareKnownHostsFile must come first, as
 * RecordKnownHost opens the file without creating it. Each entry is a line of server name, key
 * type and Base64 key, and both readers look a server up by the spelling KnownHostName gives it.
 * HostKeySha256 and ReadHostKeySha256 give the same unpadded Base64 form, so a key's digest and a
 * pin can be compared as texts.
 */
#include "filerelay/KnownHostsFile.h"

#include "filerelay/SftpError.h"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string_view>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only absolute paths count: an empty or relative XDG_CONFIG_HOME falls through to HOME, and that
// to the user's passwd entry.
std::string UserConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.config";
  if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
    return std::string(user->pw_dir) + "/.config";
  throw SftpError(CURLE_FAILED_INIT, "the user has no configuration folder for the known hosts");
}

void MakeKnownHostsFolder(const std::string& folder) {
  // Makes the parents in turn: "/home/a/.config" gives "/home", "/home/a" and, once no slash is
  // left, the whole path. The search starts at 1 to pass over the root's slash. A part that exists
  // already is no error.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
      throw SftpError(CURLE_FAILED_INIT, "cannot make the folder \"" + part + "\": " + std::strerror(errno));
    if (slash == std::string::npos) return;
  }
}

std::string KnownHostBase64(const unsigned char* data, std::size_t length) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t at = 0; at < length; at += 3) {
    // Three bytes form 24 bits, cut into four 6-bit indexes; missing bytes count as zero and show
    // as '='. The single byte 0x4D gives 0x4D0000, indexes 19 and 16, hence "TQ==".
    const unsigned value = unsigned(data[at]) << 16 | (at + 1 < length ? unsigned(data[at + 1]) << 8 : 0u) |
                           (at + 2 < length ? unsigned(data[at + 2]) : 0u);
    text += alphabet[value >> 18 & 63];
    text += alphabet[value >> 12 & 63];
    text += at + 1 < length ? alphabet[value >> 6 & 63] : '=';
    text += at + 2 < length ? alphabet[value & 63] : '=';
  }
  return text;
}

// A key blob begins with its type's name ("ssh-ed25519", "ecdsa-sha2-nistp384" ...).
std::string KnownHostKeyType(const unsigned char* key, std::size_t length) {
  if (length < 4) return std::string();
  // The length is a big-endian 32-bit number: 0, 0, 0, 11 announces the 11 characters of
  // "ssh-ed25519". The test for 4 bytes above also keeps length - 4 from wrapping round.
  const std::size_t nameLength = std::size_t(key[0]) << 24 | std::size_t(key[1]) << 16 | std::size_t(key[2]) << 8 | key[3];
  if (nameLength == 0 || nameLength > 64 || nameLength > length - 4) return std::string();
  const std::string name(reinterpret_cast<const char*>(key + 4), nameLength);
  // The type becomes one field of a blank-separated line, so a blank or line break inside it would
  // spoil the entry.
  for (unsigned char c : name)
    if (c <= ' ' || c > '~') return std::string();
  return name;
}

// Whether the file is empty or its last byte ends a line.
bool EndsWithLineBreak(int fd) {
  struct stat status;
  if (::fstat(fd, &status) != 0 || status.st_size == 0) return true;
  char last = 0;
  return ::pread(fd, &last, 1, status.st_size - 1) == 1 && last == '\n';
}

// A server's name in the file: the host alone on SSH's own port, "[host]:port" on another.
std::string KnownHostName(const std::string& host, int port) {
  return port == 22 ? host : "[" + host + "]:" + std::to_string(port);
}

// The file opened for appending and locked by this transfer while it looks for a server's keys
// and records one. The lock is held only for that: one not had within five seconds is held by a
// process that hangs.
class LockedKnownHostsFile {
 public:
  // Without O_CREAT a missing file is an error here. O_NOFOLLOW refuses a symbolic link as the
  // file itself, and O_APPEND puts the new entry at the end wherever the reads stood.
  explicit LockedKnownHostsFile(const std::string& file) : fd_(::open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW)) {
    if (fd_ < 0) throw SftpError(CURLE_WRITE_ERROR, "cannot record the host key in \"" + file + "\": " + std::strerror(errno));
    // LOCK_NB makes each try answer at once, so the waiting can be bounded: 100 pauses of 50 ms
    // make the five seconds, and the 101st refusal gives up. An error other than a held lock or an
    // interrupting signal ends it at once.
    for (int tries = 0; ::flock(fd_, LOCK_EX | LOCK_NB) != 0; ++tries) {
      if ((errno != EWOULDBLOCK && errno != EINTR) || tries == 100) {
        // The cause is taken before close, which may change errno. The close is needed because a
        // constructor that throws gets no destructor call.
        const std::string cause = tries == 100 ? std::string("another process holds it") : std::strerror(errno);
        ::close(fd_);
        throw SftpError(CURLE_WRITE_ERROR, "cannot lock the known hosts \"" + file + "\" to record the host key: " + cause);
      }
      ::usleep(50'000);
    }
  }
  // Closing the descriptor also drops the lock; a copied object would close it twice, hence no
  // copying.
  ~LockedKnownHostsFile() { ::close(fd_); }
  LockedKnownHostsFile(const LockedKnownHostsFile&) = delete;
  LockedKnownHostsFile& operator=(const LockedKnownHostsFile&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

// The whole file as it stands under the lock.
std::string KnownHostsText(int fd, const std::string& file) {
  std::string text;
  char buffer[8192];
  for (off_t at = 0;;) {
    // pread may return fewer bytes than asked, so the offset moves by what came, and only 0 means
    // the end.
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0) throw SftpError(CURLE_READ_ERROR, "cannot read the known hosts \"" + file + "\": " + std::strerror(errno));
    if (got == 0) return text;
    text.append(buffer, std::size_t(got));
    at += got;
  }
}

}  // namespace

std::string PrepareKnownHostsFile() {
  const std::string folder = UserConfigFolder() + "/Taxaro";
  MakeKnownHostsFolder(folder);
  const std::string file = folder + "/filerelay_known_hosts";
  // The mode counts only when open creates the file; one that stood there already needs the fchmod
  // below.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw SftpError(CURLE_FAILED_INIT, "cannot open the known hosts \"" + file + "\": " + std::strerror(errno));
  // The file may come from elsewhere; a key list others could change would decide nothing.
  const int changed = ::fchmod(fd, 0600);
  ::close(fd);
  if (changed != 0) throw SftpError(CURLE_FAILED_INIT, "cannot protect the known hosts \"" + file + "\"");
  return file;
}

KnownHostRecording RecordKnownHost(const std::string& file, const std::string& host, int port, const unsigned char* key,
                                   std::size_t length) {
  const std::string type = KnownHostKeyType(key, length);
  if (type.empty()) throw SftpError(CURLE_PEER_FAILED_VERIFICATION, "the server's host key cannot be read");
  const std::string name = KnownHostName(host, port);
  const std::string blob = KnownHostBase64(key, length);
  // Held from the reading to the writing, until the function returns. Otherwise two transfers
  // meeting the same new server could both find it missing and both append it.
  const LockedKnownHostsFile locked(file);
  const int fd = locked.fd();
  KnownHostRecording recording;
  std::istringstream lines(KnownHostsText(fd, file));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string named, recordedType, recordedBlob;
    // Names are compared as exact text: an entry for "[host]:2222" does not answer for "host" on
    // port 22. Lines with fewer than two fields are passed over.
    if (!(fields >> named >> recordedType) || named != name) continue;
    fields >> recordedBlob;
    recording.types.push_back(recordedType);
    if (recordedType == type) recording.offeredTypeRecorded = true;
    // The order of the lines does not matter: a differing key only replaces none, so sameKey is
    // reached from otherKeys but never undone. The loop runs on after a match to collect all the
    // server's types.
    if (recordedType == type && recordedBlob == blob) recording.found = KnownHostRecording::sameKey;
    else if (recording.found == KnownHostRecording::none) recording.found = KnownHostRecording::otherKeys;
  }
  // A server with any entry gets no new one, even when it offers a key of another type; the caller
  // decides from found, types and offeredTypeRecorded.
  if (recording.found != KnownHostRecording::none) return recording;
  std::string line = name + " " + type + " " + blob + "\n";
  // A file edited by hand may end without its line break: appended to that line, the key would
  // never be found again and every later connection would take the server for a new one.
  if (!EndsWithLineBreak(fd)) line.insert(0, "\n");
  if (::write(fd, line.data(), line.size()) != ssize_t(line.size()))
    throw SftpError(CURLE_WRITE_ERROR, "cannot record the host key in \"" + file + "\"");
  return recording;
}

std::vector<std::string> RecordedHostKeyTypes(const std::string& file, const std::string& host, int port) {
  const std::string name = KnownHostName(host, port);
  std::vector<std::string> types;
  // Reads without the lock. A file that cannot be opened gives an empty list, just as a server
  // without entries does.
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string named, type;
    if (fields >> named >> type && named == name) types.push_back(type);
  }
  return types;
}

std::string HostKeySha256(const unsigned char* key, std::size_t length) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (EVP_Digest(key, length, digest, &digestLength, EVP_sha256(), nullptr) != 1)
    throw SftpError(CURLE_PEER_FAILED_VERIFICATION, "the server's host key cannot be summed up");
  // The 32 bytes of a SHA-256 give 44 characters ending in one '='; without it 43 remain, the
  // length ReadHostKeySha256 accepts.
  std::string text = KnownHostBase64(digest, digestLength);
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

std::string ReadHostKeySha256(const std::string& text) {
  static constexpr std::string_view kPrefix = "sha256:";
  std::string key = text;
  // The size is tested first because equal reads as many characters of key as the prefix has. Only
  // the key's side is lowered, so "SHA256:" and "Sha256:" both match.
  if (key.size() >= kPrefix.size() &&
      std::equal(kPrefix.begin(), kPrefix.end(), key.begin(), [](char a, char b) { return a == std::tolower(b); }))
    key.erase(0, kPrefix.size());
  // 32 bytes take 43 characters of Base64 without its padding.
  const bool base64 = key.size() == 43 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                        return std::isalnum(c) || c == '+' || c == '/';
                      });
  // Empty stands for an empty input as well as for a text of the wrong form, so a caller must tell
  // these apart by its input.
  return base64 ? key : std::string();
}

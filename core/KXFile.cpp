/*
 * Holds one file in memory, as a name and its bytes, and moves it between disk and streams.
 * LoadFile and Read clear the object before filling it, so a failure does not leave the old file
 * behind. Saving goes through a temporary file and a rename. The stream form is a 4-byte name
 * length, the name, a 4-byte content size and the content; a name length of 0 ends it at once.
 */
#include "core/KXFile.h"

#include "core/KXFiles.h"
#include "core/SHA1.h"
#include "platform/rtl/Cp1250Literal.h"
#include "platform/rtl/NativePath.h"
#include "platform/rtl/Stream.h"
#include "platform/rtl/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Refuses a length that the stream cannot hold before anything is allocated for it.
void CheckRemaining(TStream* stream, std::uint32_t length) {
  // Compared in 64 bits, so that a length of 2 GB or more does not turn negative.
  if (std::int64_t(length) > stream->Remaining())
    throw EReadError("Chyba čtení proudu: neplatná délka vloženého souboru"_cp);
}

// Creates a file of a fresh name in the target's folder; the mode is the usual one for a
// new file, or the target's own when it exists.
int CreateTemporary(const std::string& target, std::string& temporary) {
  // The slash stays with the folder, and a target without one gets a temporary in the current
  // directory. Both files must share a folder because rename cannot cross file systems.
  const std::string::size_type slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  struct stat existing {};
  const bool replacing = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);

  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::minstd_rand generator(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + ".taxaro-";
    for (int i = 0; i < 8; ++i) temporary += kLetters[generator() % (sizeof kLetters - 1)];
    temporary += ".tmp";
    // O_EXCL makes the call fail on an existing name instead of opening that file; only this
    // failure leads to another attempt.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // The mode given to open is reduced by the umask, so the target's permission bits are set
      // explicitly.
      if (replacing) ::fchmod(fd, existing.st_mode & 07777);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// One write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno holds the reason for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no errno, so one is supplied.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

// Writes the bytes to a temporary file beside the target and renames it over the target,
// so the target is either the old file or the whole new one.
void ReplaceFile(const AnsiString& path, const char* data, std::size_t size) {
  const std::string target = NativePath(path);
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) throw EFCreateError(FileErrorMessage("Soubor \"%s\" nelze vytvořit. "_cp, path, errno));
  int error = 0;
  // The data is forced to disk before the rename; otherwise a crash could leave the target's name
  // on an incomplete file. The first error is kept, since the later calls may change errno.
  if (!WriteAll(fd, data, size) || ::fsync(fd) != 0) error = errno;
  // Closed even after a failed write, to release the descriptor; an error reported only here still
  // prevents the rename.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error == 0) return;
  ::unlink(temporary.c_str());
  throw EWriteError(FileErrorMessage("Do souboru \"%s\" nelze zapsat. "_cp, path, error));
}

}  // namespace

TKXFile::TKXFile() : content_(std::make_unique<TMemoryStream>()) {}

TKXFile::TKXFile(const AnsiString& path) : TKXFile() { LoadFile(path); }

TKXFile::TKXFile(const TKXFile& other) : TKXFile() { CopyFrom(other); }

TKXFile::~TKXFile() = default;

TKXFile& TKXFile::operator=(const TKXFile& other) {
  // Assigning to itself would otherwise clear the content before it is copied.
  if (this != &other) {
    Clear();
    CopyFrom(other);
  }
  return *this;
}

void TKXFile::CopyFrom(const TKXFile& other) {
  name_ = other.name_;
  const std::int64_t size = other.content_->GetSize();
  content_->SetSize(size);
  if (size > 0) std::memcpy(content_->Memory(), other.content_->Memory(), std::size_t(size));
  content_->SetPosition(0);
}

void TKXFile::Clear() {
  name_.clear();
  content_->Clear();
}

void TKXFile::ClearContents() { content_->Clear(); }

// A path where no file exists leaves the object empty without an error. The name is set last, so a
// load that throws leaves none.
void TKXFile::LoadFile(const AnsiString& path) {
  Clear();
  if (!FileExist(path.c_str())) return;
  content_->LoadFromFile(path);
  name_ = AnsiString(GetName(path.c_str()));
}

void TKXFile::SaveFile(const AnsiString& path) const {
  // Empty content writes nothing, and a file already at the path stays as it is.
  if (IsEmpty()) return;
  ReplaceFile(path, content_->Memory(), std::size_t(content_->GetSize()));
}

// The stream remains owned by this object and is rewound, so the caller reads from the first byte.
TMemoryStream* TKXFile::GetFile() {
  content_->SetPosition(0);
  return content_.get();
}

// Replaces only the content; the name stays.
void TKXFile::SetStream(TMemoryStream* stream) {
  if (stream)
    content_->LoadFromStream(*stream);
  else
    content_->Clear();
}

bool TKXFile::IsEmpty() const { return content_->GetSize() == 0; }

TKXString TKXFile::GetSHA1Hash() const {
  CSHA1 sha;
  const auto* data = reinterpret_cast<const std::uint8_t*>(content_->Memory());
  std::uint64_t left = std::uint64_t(content_->GetSize());
  for (; left > 0;) {
    // Update is given a 32-bit length, so content of 4 GB or more is hashed in several pieces.
    const std::uint32_t piece = std::uint32_t(std::min<std::uint64_t>(left, std::numeric_limits<std::uint32_t>::max()));
    sha.Update(data, piece);
    data += piece;
    left -= piece;
  }
  sha.Final();
  char report[SHA1_REPORT_SIZE] = {};
  sha.ReportHash(report, sizeof report, SHA1_REPORT_PLAIN);
  return TKXString(report);
}

void TKXFile::ChangeName(const AnsiString& name) { name_ = name; }

void TKXFile::Write(TStream* stream) const {
  const std::int64_t size = content_->GetSize();
  constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
  // Both lengths are checked before the first byte goes out, so a refused file leaves nothing in
  // the stream.
  if (name_.size() > kMax || size > std::int64_t(kMax))
    throw EWriteError("Chyba zápisu do proudu: vložený soubor je příliš velký"_cp);
  const std::uint32_t nameLength = std::uint32_t(name_.size());
  stream->WriteBuffer(&nameLength, sizeof nameLength);
  if (nameLength == 0) return;
  stream->WriteBuffer(name_.data(), nameLength);
  const std::uint32_t contentSize = std::uint32_t(size);
  stream->WriteBuffer(&contentSize, sizeof contentSize);
  content_->SaveToStream(*stream);
}

void TKXFile::Read(TStream* stream) {
  Clear();
  std::uint32_t nameLength = 0;
  stream->ReadBuffer(&nameLength, sizeof nameLength);
  if (nameLength == 0) return;
  CheckRemaining(stream, nameLength);
  // Kept in a local until the content has been read, so a failed read leaves the object without a
  // name.
  AnsiString name(nameLength, '\0');
  stream->ReadBuffer(name.data(), nameLength);
  std::uint32_t contentSize = 0;
  stream->ReadBuffer(&contentSize, sizeof contentSize);
  if (contentSize != 0) {
    CheckRemaining(stream, contentSize);
    content_->SetSize(contentSize);
    try {
      stream->ReadBuffer(content_->Memory(), contentSize);
    } catch (...) {
      // Drops the partly filled buffer, so that the object is empty when the error reaches the
      // caller.
      content_->Clear();
      throw;
    }
    content_->SetPosition(0);
  }
  // A stored name carries no folder; one that does is reduced to its last part, so it can
  // never lead a later save outside the folder chosen for it.
  name_ = AnsiString(GetName(TKXString(name)));
}

/*
 * Moves bytes between callers, memory and files through one stream interface. The base class
 * builds its checked transfers, size query and copying on the virtual Read, Write and Seek, so
 * they work the same over a vector and over a descriptor. Read and Write report trouble only as a
 * short count; the checked calls turn that into an exception. Loading a file goes through a file
 * stream into memory, while saving memory to a file bypasses streams and uses the durable save.
 */
#include "platform/rtl/files/Stream.h"

#include "platform/rtl/files/NativePath.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/system/SystemError.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::int64_t TStream::GetSize() {
  // The position is noted first and restored last, so a caller in the middle of reading loses
  // nothing.
  const std::int64_t position = Seek(0, soCurrent);
  const std::int64_t size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Chyba čtení proudu"_cp);
}

void TStream::WriteBuffer(const void* buffer, std::size_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Chyba zápisu do proudu"_cp);
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count) {
  // With 0 the count becomes the source's size, which is also what is returned.
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  char buffer[65536];
  std::int64_t left = count;
  while (left > 0) {
    // 150000 bytes go as 65536, 65536 and 18928. If the source runs short, ReadBuffer raises
    // before that chunk is written, but earlier chunks stay in the target.
    const std::size_t chunk = std::size_t(std::min<std::int64_t>(left, sizeof buffer));
    source.ReadBuffer(buffer, chunk);
    WriteBuffer(buffer, chunk);
    left -= std::int64_t(chunk);
  }
  return count;
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // Seek allows a position past the end; without this test the subtraction below would wrap
  // around.
  if (position_ >= data_.size()) return 0;
  const std::size_t n = std::min(count, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

// What lands past the end is appended, not first filled with zeros and then overwritten: a
// stream written from its start would otherwise clear every byte it then writes.
std::size_t TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return 0;
  const char* bytes = static_cast<const char*>(buffer);
  // Only a gap left by seeking past the end is zeroed: with 4 bytes held and position 6, bytes 4
  // and 5 become 0.
  if (position_ > data_.size()) data_.resize(position_, 0);
  // With 10 bytes held, position 8 and count 5, 2 bytes are overwritten and 3 appended, leaving
  // size and position at 13.
  const std::size_t inside = std::min(count, data_.size() - position_);
  if (inside > 0) std::memcpy(data_.data() + position_, bytes, inside);
  data_.insert(data_.end(), bytes + inside, bytes + count);
  position_ += count;
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  std::int64_t base = 0;
  if (origin == soCurrent) base = std::int64_t(position_);
  if (origin == soEnd) base = std::int64_t(data_.size());
  // A target before the start is clamped to 0; one past the end is kept, and the content grows
  // only at the next Write.
  position_ = std::size_t(std::max<std::int64_t>(0, base + offset));
  return std::int64_t(position_);
}

void TMemoryStream::SetSize(std::int64_t size) {
  data_.resize(std::size_t(std::max<std::int64_t>(0, size)), 0);
  position_ = std::min(position_, data_.size());
}

void TMemoryStream::Reserve(std::size_t capacity) { data_.reserve(capacity); }

void TMemoryStream::Clear() {
  data_.clear();
  position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  source.SetPosition(0);
  LoadRestOf(source);
}

// The bytes are read into a buffer of their size that nothing clears first; the content stays
// as it was when the source cannot give them all.
void TMemoryStream::LoadRestOf(TStream& source) {
  decltype(data_) data;
  // A source positioned past its end has a negative remainder and loads as empty content.
  data.resize(std::size_t(std::max<std::int64_t>(0, source.Remaining())));
  source.ReadBuffer(data.data(), data.size());
  data_ = std::move(data);
  position_ = 0;
}

void TMemoryStream::SaveToStream(TStream& target) const { target.WriteBuffer(data_.data(), data_.size()); }

void TMemoryStream::LoadFromFile(const AnsiString& path) {
  TFileStream file(path, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const AnsiString& path) const {
  SaveFileReplacing(path, data_.data(), data_.size());
}

namespace {

// The sharing modes become an advisory lock on the open file: a holder that writes and
// denies writing to others takes the file's exclusive lock, which refuses a second such
// holder (another program or another stream of this one) for as long as the first keeps
// the file open. Readers take no lock and are never refused.
bool TakesWriteLock(unsigned mode) {
  const unsigned access = mode & 0x3;
  const unsigned share = mode & 0xF0;
  if (share == fmShareExclusive) return true;
  // fmOpenReadWrite | fmShareDenyWrite is 0x22: access 2, share 0x20, so it locks. fmOpenRead with
  // the same sharing, as LoadFromFile opens, does not.
  return share == fmShareDenyWrite && access != fmOpenRead;
}

}  // namespace

TFileStream::TFileStream(const AnsiString& path, unsigned mode) : path_(path) {
  const std::string native = NativePath(path);
  // Compared whole, before the mode is split: the access bits of 0xFF00 are 0 and would pass for
  // fmOpenRead.
  if (mode == fmCreate) {
    fd_ = ::open(native.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError(FileErrorMessage("Soubor \"%s\" nelze vytvořit. "_cp, path, errno));
    return;
  }
  const unsigned access = mode & 0x3;
  const int flags = access == fmOpenWrite ? O_WRONLY : access == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  fd_ = ::open(native.c_str(), flags | O_CLOEXEC);
  if (fd_ >= 0) {
    struct stat info {};
    // open(2) accepts a directory for reading, so it is turned away here with the errno that the
    // throw below reports.
    if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd_);
      fd_ = -1;
      errno = EISDIR;
    }
  }
  if (fd_ < 0) throw EFOpenError(FileErrorMessage("Soubor \"%s\" nelze otevřít. "_cp, path, errno));
  if (TakesWriteLock(mode) && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because close may change errno. The descriptor is closed by hand, since the
    // destructor does not run when a constructor throws.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error != EWOULDBLOCK) throw EFOpenError(FileErrorMessage("Soubor \"%s\" nelze otevřít. "_cp, path, error));
    AnsiString text = "Soubor \"%s\" nelze otevřít. Soubor je otevřen pro zápis jiným programem."_cp;
    throw EFOpenError(text.replace(text.find("%s"), 2, path));
  }
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t THandleStream::Read(void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error both end the loop; the caller sees only the shorter count.
    if (n <= 0) break;
    done += std::size_t(n);
  }
  return done;
}

std::size_t THandleStream::Write(const void* buffer, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += std::size_t(n);
  }
  return done;
}

std::int64_t THandleStream::Seek(std::int64_t offset, TSeekOrigin origin) {
  const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
  return ::lseek(fd_, off_t(offset), whence);
}

void THandleStream::SetSize(std::int64_t size) {
  if (::ftruncate(fd_, off_t(size)) != 0) throw EWriteError(SystemErrorMessage(errno));
  // ftruncate leaves the file offset alone, so a position past the new end is pulled back, as
  // TMemoryStream does.
  if (GetPosition() > size) SetPosition(size);
}

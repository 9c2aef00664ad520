#pragma once

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/text/AnsiString.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position. Read and Write move as far as they can and say how
// far; ReadBuffer and WriteBuffer move all the way or raise.
class TStream {
 public:
  virtual ~TStream() = default;

  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
  virtual void SetSize(std::int64_t size) = 0;

  std::int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t position) { Seek(position, soBeginning); }
  // Seeks to the end and back; a stream that knows its size answers without moving.
  virtual std::int64_t GetSize();
  // Bytes between the position and the end.
  std::int64_t Remaining() { return GetSize() - GetPosition(); }

  // Raises EReadError when fewer than count bytes remain.
  void ReadBuffer(void* buffer, std::size_t count);
  // Raises EWriteError when not all bytes could be written.
  void WriteBuffer(const void* buffer, std::size_t count);
  // Copies count bytes from the source's position; 0 copies the whole source from its start.
  std::int64_t CopyFrom(TStream& source, std::int64_t count);
};

// Bytes grown by a resize without a value are left as they are, not zeroed: such a resize makes
// room for bytes that are then read into it whole. A resize that leaves bytes to be seen gives
// them a value of its own.
template <class T>
struct UnclearedGrowthAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnclearedGrowthAllocator<U>;
  };
  UnclearedGrowthAllocator() = default;
  template <class U>
  UnclearedGrowthAllocator(const UnclearedGrowthAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }
};

// A stream in memory that grows as it is written.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;

  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;
  // A record's reading asks for the bytes left before each of many small reads.
  std::int64_t GetSize() override { return std::int64_t(data_.size()); }

  // Room for so many bytes, so that writes up to there never move the content; neither the
  // size nor the position changes.
  void Reserve(std::size_t capacity);

  const char* Memory() const { return data_.data(); }
  char* Memory() { return data_.data(); }
  void Clear();
  // Replaces the content with the whole source and rewinds.
  void LoadFromStream(TStream& source);
  // Replaces the content with the source's bytes from its position to its end and rewinds.
  void LoadRestOf(TStream& source);
  void SaveToStream(TStream& target) const;
  void LoadFromFile(const AnsiString& path);
  // Through SaveFileReplacing: the old file stays until the new one is complete.
  void SaveToFile(const AnsiString& path) const;
  // The content as bytes, for tests and hashing.
  AnsiString Bytes() const { return AnsiString(data_.begin(), data_.end()); }

 private:
  std::vector<char, UnclearedGrowthAllocator<char>> data_;
  std::size_t position_ = 0;
};

// Open modes of TFileStream, with the platform's values: one access mode or'ed with one
// sharing mode, or fmCreate.
enum TFileMode : unsigned {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

// A stream over a file descriptor that the derived class opens and closes.
class THandleStream : public TStream {
 public:
  std::size_t Read(void* buffer, std::size_t count) override;
  std::size_t Write(const void* buffer, std::size_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;

 protected:
  THandleStream() = default;
  int fd_ = -1;
};

// A file opened as a stream. Opening raises EFOpenError, creating EFCreateError, with the
// system's reason. Opening for writing with fmShareDenyWrite or fmShareExclusive (or any
// access with fmShareExclusive) locks the file against every other such opener until the
// stream is closed; a locked file raises EFOpenError. Readers are never refused.
class TFileStream : public THandleStream {
 public:
  TFileStream(const AnsiString& path, unsigned mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  const AnsiString& FileName() const { return path_; }

 private:
  AnsiString path_;
};

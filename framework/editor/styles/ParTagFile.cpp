/*
 * Converts lists of paragraph tags to and from the bytes of the tags file. The stream functions
 * raise exceptions on bad data, and the file functions around them turn these into an empty list
 * or false. Counts and lengths are checked against the bytes left before memory is set aside for
 * them. A save builds the whole image in memory first, so the file is not touched until encoding
 * has succeeded.
 */
#include "ParTagFile.h"

#include "platform/rtl/system/Exception.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Stream.h"

#include <algorithm>

namespace partags {

namespace {

// The tag number and the name length, four bytes each; a record with an empty name is exactly this
// long.
constexpr std::int64_t kRecordHeadSize = 8;

std::int32_t ReadInt(TStream& stream) {
  unsigned char bytes[4];
  stream.ReadBuffer(bytes, sizeof bytes);
  // Puts the value together byte by byte, so the result does not depend on the machine's byte
  // order: 2C 01 00 00 reads as 300. The shifts are done unsigned to keep the top byte out of the
  // sign bit.
  return std::int32_t(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
                      std::uint32_t(bytes[3]) << 24);
}

void WriteInt(TStream& stream, std::int32_t value) {
  const auto bits = std::uint32_t(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                  static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  stream.WriteBuffer(bytes, sizeof bytes);
}

}  // namespace

std::vector<TParTagDesc> ReadParTags(TStream& stream) {
  if (stream.Remaining() < std::int64_t(kHeaderSize)) throw EReadError("partags: short header");
  stream.Seek(std::int64_t(kHeaderSize), soCurrent);
  const std::int32_t count = ReadInt(stream);
  // With 80 bytes left there can be at most 10 records, so a larger count is refused before
  // reserve acts on it.
  if (count < 0 || count > stream.Remaining() / kRecordHeadSize) throw EReadError("partags: bad record count");
  std::vector<TParTagDesc> tags;
  tags.reserve(std::size_t(count));
  for (std::int32_t i = 0; i < count; ++i) {
    TParTagDesc tag;
    tag.Tag = ReadInt(stream);
    const std::int32_t length = ReadInt(stream);
    if (length < 0 || length > kMaxNameLength || length > stream.Remaining())
      throw EReadError("partags: bad name length");
    tag.Name.resize(std::size_t(length));
    stream.ReadBuffer(tag.Name.data(), tag.Name.size());
    tags.push_back(std::move(tag));
  }
  return tags;
}

void WriteParTags(TStream& stream, const std::vector<TParTagDesc>& tags) {
  stream.WriteBuffer(kHeader, kHeaderSize);
  WriteInt(stream, std::int32_t(tags.size()));
  for (const TParTagDesc& tag : tags) {
    // A longer name would not read back; the file keeps what the reader accepts.
    const std::size_t length = std::min(tag.Name.size(), std::size_t(kMaxNameLength));
    WriteInt(stream, tag.Tag);
    WriteInt(stream, std::int32_t(length));
    stream.WriteBuffer(tag.Name.data(), length);
  }
}

std::vector<TParTagDesc> LoadParTagsFile(const AnsiString& fileName) {
  try {
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    return ReadParTags(file);
  } catch (const Exception&) {
    return {};
  }
}

bool SaveParTagsFile(const AnsiString& fileName, const std::vector<TParTagDesc>& tags) {
  try {
    TMemoryStream image;
    WriteParTags(image, tags);
    SaveFileReplacing(fileName, image.Bytes());
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace partags

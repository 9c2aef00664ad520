#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <vector>

class TStream;

// A paragraph tag the user named: its number (never 0, which means no tag) and its name in
// code page 1250.
struct TParTagDesc {
  std::int32_t Tag = 0;
  AnsiString Name;
  bool operator==(const TParTagDesc&) const = default;
};

// The tags file "partags.dat", little-endian: a 28-byte header text, the number of records
// (signed 32-bit) and the records, each the tag number, the name's length (both signed
// 32-bit) and the name without a terminator.
namespace partags {

inline constexpr char kHeader[] = "Taxaro - Paragraph Tags File";
inline constexpr std::size_t kHeaderSize = sizeof kHeader - 1;
inline constexpr std::int32_t kMaxNameLength = 511;

// Reads the tags; the header is skipped unread. A count or length that is negative, a name
// longer than kMaxNameLength or more records than the stream can hold raise EReadError.
std::vector<TParTagDesc> ReadParTags(TStream& stream);
void WriteParTags(TStream& stream, const std::vector<TParTagDesc>& tags);

// The file's tags; an empty list when the file is missing or damaged.
std::vector<TParTagDesc> LoadParTagsFile(const AnsiString& fileName);
// Replaces the file in one step, so a failed save leaves the old file whole; false on failure.
bool SaveParTagsFile(const AnsiString& fileName, const std::vector<TParTagDesc>& tags);

}  // namespace partags

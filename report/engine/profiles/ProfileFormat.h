#pragma once

#include <cstdint>

class TStream;
class TKXString;

// The primitives of the profile files: 32-bit little-endian integers and texts of a 32-bit
// byte length followed by the bytes.
namespace profile_format {

// The first 32 bits of a profile file. Files below the oldest mark have profile records
// without ids and are not read.
constexpr std::int32_t kZnackaNejstarsi = 0x1000000;
// From here on the version text and the part byte follow the mark.
constexpr std::int32_t kZnackaSVerzi = 0x1000001;
// From here on the variant records hold the version and the editable flag. Written.
constexpr std::int32_t kZnackaAktualni = 0x1000002;

// User variants and profiles are numbered above the system ones.
constexpr std::int32_t kPrvniUzivatelskeId = 1000000;

std::int32_t ReadInt(TStream& stream);
void WriteInt(TStream& stream, std::int32_t value);
// A record count: a negative one marks a damaged file.
std::int32_t ReadCount(TStream& stream);
void ReadText(TStream& stream, TKXString& text);
void WriteText(TStream& stream, const TKXString& text);
bool AtEnd(TStream& stream);

// Raises EKXException with the Czech reason why a profile file is refused.
[[noreturn]] void Damaged(const char* reason);

}  // namespace profile_format
